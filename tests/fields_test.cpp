// The field table of the record, and the four readers that take every field from it: the save
// file, chapter scripts, the story checker's messages and scripted play.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "chapters/script_parser.hpp"
#include "harness.hpp"
#include "platform/ini_file.hpp"
#include "state/fields.hpp"
#include "state/save_file.hpp"

namespace mw::test {
namespace {

// The rows are checked one by one, while two sets gather the names and save orders seen so far. A
// set's insert reports false for a value it already holds, which is how a duplicate shows.
TEST(FieldTable, EveryFieldOnceWithOneKindAndASaveOrderWithoutGaps) {
    std::set<std::string_view> names;
    std::set<int> save_orders;
    const auto fields = store_fields();
    for (const FieldInfo& f : fields) {
        SCOPED_TRACE(std::string(f.name));
        EXPECT_TRUE(names.insert(f.name).second) << "named twice";
        // Comparing the two null tests asks for exactly one member pointer: both set or both null
        // makes the sides equal and fails.
        EXPECT_NE(f.number == nullptr, f.text == nullptr) << "exactly one kind";
        // Compares only the kind of pointer that f has. A row of the other kind holds null there
        // and cannot match, so a count of 1 means that f alone names its member of Store.
        const auto same_field = [&](const FieldInfo& g) {
            return f.number ? g.number == f.number : g.text == f.text;
        };
        EXPECT_EQ(std::count_if(fields.begin(), fields.end(), same_field), 1) << "two rows";
        EXPECT_LE(f.minimum, f.maximum);
        EXPECT_FALSE(f.in_scripts && f.kind() == FieldKind::text) << "scripts only count";
        if (f.saved()) {
            EXPECT_TRUE(save_orders.insert(f.save_order).second);
        }
        // Compares addresses, not contents: both lookups must lead back to this very row of the
        // table.
        EXPECT_EQ(store_field(f.name), &f);
        if (f.number) {
            EXPECT_EQ(&store_field(f.number), &f);
        }
    }
    // Eleven different orders with 1 as the lowest and 11 as the highest leave no room for a gap,
    // so the three checks together prove the run 1 to 11.
    ASSERT_EQ(save_orders.size(), 11u) << "the save file holds eleven keys";
    EXPECT_EQ(*save_orders.begin(), 1);
    EXPECT_EQ(*save_orders.rbegin(), 11);
    EXPECT_EQ(store_field("charm"), nullptr);
}

TEST(FieldTable, TheSaveFileHoldsTheSavedFieldsInOrderAndReadsThemWithinTheirRanges) {
    MemoryFileStore files;
    ASSERT_TRUE(save_game(Store{}, files));
    std::vector<std::string_view> keys, expected(11);
    const std::string& text = files.files["savegame.ini"];
    // Each key is taken from just after a line end up to the next '=', so the section header on
    // the first line is passed over. The last line end finds no '=' and adds nothing. The keys are
    // views into text, which stays unchanged until they are compared.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        const std::size_t eq = text.find('=', at);
        if (eq != std::string::npos)
            keys.push_back(std::string_view(text).substr(at + 1, eq - at - 1));
    }
    for (const FieldInfo& f : store_fields()) {
        // Save orders count from 1 and the vector from 0. A slot that no field fills stays an
        // empty name and fails the comparison below.
        if (f.saved()) expected[static_cast<std::size_t>(f.save_order - 1)] = f.name;
    }
    EXPECT_EQ(keys, expected);

    for (const FieldInfo& f : store_fields()) {
        if (!f.saved() || f.kind() != FieldKind::number) continue;
        SCOPED_TRACE(std::string(f.name));
        // The values are long long so that one step past a bound cannot overflow: a maximum of
        // 2147483647 gives 2147483648 here, which an int could not hold.
        const struct {
            long long value;
            bool read;
        } cases[] = {{f.minimum, true},
                     {f.maximum, true},
                     {static_cast<long long>(f.minimum) - 1, false},
                     {static_cast<long long>(f.maximum) + 1, false}};
        for (const auto& c : cases) {
            MemoryFileStore one;
            one.files["savegame.ini"] =
                "[save1]\n" + std::string(f.name) + "=" + std::to_string(c.value) + "\n";
            Store s;
            s.*f.number = f.minimum == 5 ? 6 : 5;  // a value no case writes
            const int before = s.*f.number;
            load_game(s, one);
            // A value outside the range must leave the field as it was before the load, not be
            // pulled to the nearest bound. Both bounds themselves must be read.
            EXPECT_EQ(s.*f.number, c.read ? c.value : before) << c.value;
        }
    }
}

TEST(FieldTable, ScriptsNameTheFieldsTheTableOpensToThemAndNoOthers) {
    for (const FieldInfo& f : store_fields()) {
        SCOPED_TRACE(std::string(f.name));
        const std::string name(f.name);
        // One script tries both uses of a field: frame 0 tests it in two conditions and frame 1
        // adds to it. It must parse without a fault exactly when the table opens the field to
        // scripts.
        const std::string script = "chapter 1\n@0\nif " + name + " > 0\nstory: Yes.\nif " + name +
                                   " = 0\nstory: No.\n@1\nadd " + name + " 2\nstory: Up.\n";
        std::vector<Fault> faults;
        const ChapterScript parsed = parse_script("fields.story", script, faults);
        EXPECT_EQ(faults.empty(), f.in_scripts);
        if (!f.in_scripts) continue;
        ASSERT_EQ(parsed.frames.size(), 2u);
        ASSERT_EQ(parsed.frames[0].versions.size(), 2u);
        Store store;
        // With the field at 1, "> 0" must hold and "= 0" must not, which shows that the condition
        // reads this field and tells its two versions apart.
        store.*f.number = 1;
        EXPECT_TRUE(holds(parsed.frames[0].versions[0].when, {store, std::nullopt}));
        EXPECT_FALSE(holds(parsed.frames[0].versions[1].when, {store, std::nullopt}));
        EXPECT_EQ(parsed.frames[1].common[0].score, f.number);
    }
}

TEST(FieldTable, ScriptedPlaySetsAndShowsEveryField) {
    for (const FieldInfo& f : store_fields()) {
        SCOPED_TRACE(std::string(f.name));
        TestGame t;
        const bool number = f.kind() == FieldKind::number;
        // A text value carries its quotes, so the same string serves as the argument of set and as
        // the value looked for in the output of state.
        const std::string value = number ? std::to_string(f.minimum + 1) : "\"Zoë\"";
        const std::string out = t.run("set " + std::string(f.name) + " " + value + "\nstate\n");
        EXPECT_NE(out.find("\"" + std::string(f.name) + "\": " + value), std::string::npos) << out;
        if (number) {
            EXPECT_EQ(t.store().*f.number, f.minimum + 1);
            // The wrong kind of value must be answered with an error: quoted text for a number
            // here, a bare word for a text below.
            EXPECT_NE(t.run("set " + std::string(f.name) + " \"x\"\n").find("error"),
                      std::string::npos);
        } else {
            EXPECT_EQ(t.store().*f.text, "Zoë");
            EXPECT_NE(t.run("set " + std::string(f.name) + " Zoë\n").find("error"),
                      std::string::npos);
        }
    }
}

}  // namespace
}  // namespace mw::test
