#include "fuzz/targets.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "chapters/story_checker.hpp"
#include "chapters/writer_warnings.hpp"
#include "embedded.hpp"
#include "platform/headless/recording.hpp"
#include "platform/ini_file.hpp"
#include "platform/sprites.hpp"
#include "platform/text_layout.hpp"
#include "start_up.hpp"
#include "state/fields.hpp"
#include "state/save_file.hpp"

namespace mw::fuzz {

namespace {

// A broken property ends the run with a report, as a sanitizer would; libFuzzer keeps the input.
void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz property broken: %s\n", what);
    std::abort();
}

Store loaded_from(std::string_view text) {
    MemoryFileStore files;
    files.files[std::string(save_file_name)] = std::string(text);
    Store store;
    load_game(store, files);
    return store;
}

std::string saved(const Store& store) {
    MemoryFileStore files;
    save_game(store, files);
    return files.files[std::string(save_file_name)];
}

}  // namespace

void save_input(std::string_view data) {
    const Store store = loaded_from(data);
    for (const FieldInfo& f : store_fields()) {
        if (f.kind() == FieldKind::number) {
            require(store.*f.number >= f.minimum && store.*f.number <= f.maximum,
                    "a loaded number lies outside its field's range");
        } else {
            require(is_utf8(store.*f.text), "a loaded text is not UTF-8");
        }
    }
    require(loaded_from(saved(store)) == store, "a loaded save does not save and load back");

    // Any text read by the INI reader directly, under any key it names.
    const IniFile ini = IniFile::parse(data);
    (void)ini.number("save1", "followers");
    (void)ini.text("save1", "player_name");
    require(IniFile::parse(ini.serialise()).serialise() == ini.serialise(),
            "a parsed file does not write back the same");

    // The input as a name, which the prompt hands over as UTF-8.
    Store named;
    named.player_name = utf8_repaired(data);
    require(loaded_from(saved(named)).player_name == named.player_name,
            "a name does not save and load back exactly");
}

void story_input(std::string_view data) {
    static const TextFit fit =
        story_text_fit(SpriteTable::parse(embedded_file("pictures/manifest.txt")));
    std::size_t lines = 1;
    for (char c : data) lines += c == '\n';
    // The catalogue row comes from the script's own "chapter N" line, whatever the file's name.
    const CheckedStory story = load_story({{"chapter_01.story", std::string(data)}}, fit);
    require(story.faults.size() <= 4 * lines + 64, "more faults than a damaged file explains");
    for (const Fault& f : story.faults) {
        require(!f.message.empty(), "a fault without a message");
        require(f.line >= 0 && static_cast<std::size_t>(f.line) <= lines,
                "a fault outside the file");
    }
}

}  // namespace mw::fuzz
