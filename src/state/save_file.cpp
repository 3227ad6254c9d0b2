/*
 * Writes the saved rows of the field table to the save slot and reads them back. Both directions
 * take their rows from saved_fields(), so marking a field with a save order is enough to have it
 * written and read.
 */
#include "state/save_file.hpp"

#include <algorithm>
#include <vector>

#include "platform/ini_file.hpp"
#include "platform/text_layout.hpp"
#include "state/fields.hpp"

namespace mw {

namespace {

// The saved fields in the order the file holds them.
std::vector<const FieldInfo*> saved_fields() {
    std::vector<const FieldInfo*> saved;
    for (const FieldInfo& f : store_fields()) {
        if (f.saved()) saved.push_back(&f);
    }
    // The table is in game start order, not file order: player_name is its thirteenth row but has
    // save order 1, so it moves to the front.
    std::sort(saved.begin(), saved.end(),
              [](const FieldInfo* a, const FieldInfo* b) { return a->save_order < b->save_order; });
    return saved;
}

}  // namespace

bool save_game(const Store& store, FileStore& files) {
    IniFile ini;
    for (const FieldInfo* f : saved_fields()) {
        if (f->kind() == FieldKind::text) {
            ini.set_text(save_section, f->name, store.*f->text);
        } else {
            ini.set_number(save_section, f->name, store.*f->number);
        }
    }
    return files.write(save_file_name, ini.serialise());
}

void load_game(Store& store, FileStore& files) {
    auto contents = files.read(save_file_name);
    // With no file the record is left exactly as it came in.
    if (!contents) return;
    const auto fields = saved_fields();
    const IniFile ini =
        IniFile::parse(*contents, [&](std::string_view section, std::string_view key) {
            return section == save_section &&
                   std::any_of(fields.begin(), fields.end(),
                               [&](const FieldInfo* f) { return f->name == key; });
        });
    for (const FieldInfo* f : fields) {
        if (f->kind() == FieldKind::text) {
            // A text of the record is always UTF-8; a hand-edited file may hold other bytes.
            if (auto text = ini.text(save_section, f->name)) store.*f->text = utf8_repaired(*text);
            continue;
        }
        // The row's range decides what is taken: a popularity of 0 lies below its minimum of 1, so
        // the record keeps the value it had.
        if (auto value = ini.whole(save_section, f->name, f->minimum, f->maximum)) {
            store.*f->number = *value;
        }
    }
}

}  // namespace mw
