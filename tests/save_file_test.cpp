/*
 * Puts text under "savegame.ini" in a MemoryFileStore, either through save_game or by hand, loads
 * it with load_game and compares the Store that results. Most cases give a field a known value
 * before the load, because the rule under test is that unusable text leaves a field as it was, and
 * only a known value shows that. The later tests also read ini text through IniFile directly, to
 * see which keys and values the parser itself keeps.
 */
#include <gtest/gtest.h>

#include "harness.hpp"
#include "platform/ini_file.hpp"
#include "state/save_file.hpp"

namespace mw::test {
namespace {

using namespace std::string_literals;

TEST(SaveFile, RoundTripsEveryField) {
    MemoryFileStore files;
    Store s;
    // The six friend and love fields hold 1 to 6, all different, so two keys swapped between
    // writer and reader would break the equality below. Chapter 18 is the highest the loader
    // takes; 19 is refused in RangesFollowTheFields.
    s.player_name = "Sam Rivera";
    s.player_look = 3;
    s.followers = 123;
    s.popularity = 6;
    s.current_chapter = 18;
    s.sophia_friend = 1;
    s.sophia_love = 2;
    s.chris_friend = 3;
    s.chris_love = 4;
    s.anna_friend = 5;
    s.anna_love = 6;
    ASSERT_TRUE(save_game(s, files));
    Store loaded;
    load_game(loaded, files);
    EXPECT_EQ(loaded, s);
    EXPECT_NE(files.files["savegame.ini"].find("[save1]"), std::string::npos);
}

TEST(SaveFile, AwkwardNamesReadBackUnchanged) {
    // Written raw, the last name would open a section of its own and set player_look to 9, which
    // is why each case also checks that player_look is still 2. The name with a NUL gives its
    // length, 10, because a string built from a bare literal would stop at the NUL.
    const std::string names[] = {
        "",
        "  two leading and trailing  ",
        "\"quoted\"",
        "a=b;c#d[e]",
        "line\nbreak\r\nand\ttab",
        "back\\slash\\",
        "\\n is not a line break",
        "Zoë 山田 سارة 😀",
        std::string("nul\0inside", 10),
        "[save1]\nplayer_look=9",
    };
    for (const auto& name : names) {
        MemoryFileStore files;
        Store s;
        s.player_name = name;
        s.player_look = 2;
        save_game(s, files);
        Store loaded;
        load_game(loaded, files);
        EXPECT_EQ(loaded.player_name, name);
        EXPECT_EQ(loaded.player_look, 2) << "a name must never leak into another key";
    }
}

struct NumberCase {
    std::string text;
    int expected;  // the field held 7 before the load
};

TEST(SaveFile, NumbersInAnyFormReadBackAndBadOnesKeepTheField) {
    // A value counts only if the whole text is a whole number from 0 to 2147483647; quotes, outer
    // spaces, a plus sign and a zero fraction are allowed. So 3.5 is not rounded, "3 4" is not
    // read as 3, and 4294967296, which is 2 to the power 32, must not wrap round to 0.
    const NumberCase cases[] = {
        {"3", 3},          {"3.000000", 3}, {"\"3\"", 3}, {" 3 ", 3},
        {"+3", 3},         {"0", 0},        {"abc", 7},   {"", 7},
        {"3.5", 7},        {"-1", 7},       {"nan", 7},   {"inf", 7},
        {"4294967296", 7}, {"1e400", 7},    {"3 4", 7},   {"2147483647", 2147483647},
    };
    for (const auto& c : cases) {
        MemoryFileStore files;
        files.files["savegame.ini"] = "[save1]\nfollowers=" + c.text + "\n";
        Store s;
        s.followers = 7;
        load_game(s, files);
        EXPECT_EQ(s.followers, c.expected) << "followers=" << c.text;
    }
}

TEST(SaveFile, RangesFollowTheFields) {
    const struct {
        std::string key, text;
        // A pointer to member lets one table cover several fields. The 5 set before each load lies
        // within each field's range and differs from the texts tried, so an expected 5 means the
        // text was refused.
        int Store::*field;
        int expected;
    } cases[] = {
        {"popularity", "0", &Store::popularity, 5},
        {"popularity", "1", &Store::popularity, 1},
        {"current_chapter", "0", &Store::current_chapter, 5},
        {"current_chapter", "18", &Store::current_chapter, 18},
        {"current_chapter", "19", &Store::current_chapter, 5},
        {"player_look", "-2", &Store::player_look, 5},
    };
    for (const auto& c : cases) {
        MemoryFileStore files;
        files.files["savegame.ini"] = "[save1]\n" + c.key + "=" + c.text + "\n";
        Store s;
        s.*c.field = 5;
        load_game(s, files);
        EXPECT_EQ(s.*c.field, c.expected) << c.key << "=" << c.text;
    }
}

TEST(SaveFile, MissingFileSectionOrKeysLeaveTheFields) {
    Store before;
    before.player_name = "Kept";
    before.followers = 44;
    const std::string files_text[] = {
        "",
        "[other]\nfollowers=3\n",
        "[save1]\ncurrent_chapter=5\n",
    };
    {
        // With no file at all the whole Store can be compared. The texts below may set other
        // fields, as the last one does with current_chapter, so there only the name and the
        // followers are checked.
        MemoryFileStore none;
        Store s = before;
        load_game(s, none);
        EXPECT_EQ(s, before);
    }
    for (const auto& text : files_text) {
        MemoryFileStore files;
        files.files["savegame.ini"] = text;
        Store s = before;
        load_game(s, files);
        EXPECT_EQ(s.player_name, "Kept");
        EXPECT_EQ(s.followers, 44);
    }
}

TEST(SaveFile, DamagedAndTruncatedFilesCostOnlyTheUnreadableKeys) {
    MemoryFileStore files;
    Store s;
    s.player_name = "Ada";
    s.followers = 99;
    s.chris_love = 2;
    save_game(s, files);
    const std::string whole = files.files["savegame.ini"];
    // Every cut of the file loads without harm and keeps all the keys before the cut.
    for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
        MemoryFileStore partial;
        partial.files["savegame.ini"] = whole.substr(0, cut);
        Store loaded;
        load_game(loaded, partial);
        // The name is read whole or not at all: a cut inside it must leave the "Player" of a new
        // Store, never "Ad".
        EXPECT_TRUE(loaded.player_name == "Ada" || loaded.player_name == "Player");
        // The line "followers=99\n" is 13 bytes long, so this holds once the cut lies past its
        // line end. An earlier cut can leave "followers=9", which is a sound number in itself, so
        // nothing is expected of it.
        if (whole.find("followers=99\n") + 13 <= cut) {
            EXPECT_EQ(loaded.followers, 99) << "cut at " << cut;
        }
    }
    MemoryFileStore junk;
    junk.files["savegame.ini"] = std::string("\x00\xff[save1\n=\n==x\n[save1]\nno equals\n", 31) +
                                 "player_name=\"unterminated\nchris_love=3\n" +
                                 std::string(100000, 'z');
    Store loaded;
    // A name other than the default tells a field left alone from one reset to "Player".
    loaded.player_name = "Before";
    load_game(loaded, junk);
    EXPECT_EQ(loaded.player_name, "Before");
    EXPECT_EQ(loaded.chris_love, 3);
}

// However an editor or another system wrote the file, the keys that are sound are read: a
// save that was ignored here would be overwritten by the next chapter end.
TEST(SaveFile, EveryLineEndAByteOrderMarkAndStrayBytesStillRead) {
    const std::string keys[] = {"[save1]", "player_name=\"Ada\"", "followers=12",
                                "current_chapter=5"};
    auto joined = [&](std::string_view end) {
        std::string out;
        for (const auto& k : keys) out += k + std::string(end);
        return out;
    };
    // Each text must give the same three values. In the last, a repeated key takes its latest
    // value (followers 3, then 12), a section that opens again adds to what it held before, so the
    // name stays, and the 9 under [other] is not taken for the chapter.
    const struct {
        std::string name, text;
    } cases[] = {
        {"LF", joined("\n")},
        {"CRLF", joined("\r\n")},
        {"lone CR", joined("\r")},
        {"byte-order mark", "\xEF\xBB\xBF" + joined("\n")},
        {"byte-order mark and CRLF", "\xEF\xBB\xBF" + joined("\r\n")},
        {"no end on the last line",
         "[save1]\rplayer_name=\"Ada\"\r\nfollowers=12\ncurrent_chapter=5"},
        {"NUL bytes on other lines",
         "\0\0\n[save1]\nplayer_name=\"Ada\"\n\0junk=\0\nfollowers=12\ncurrent_chapter=5\n"s},
        {"other sections and repeated keys",
         "[save2]\nfollowers=1\n[save1]\nfollowers=3\nplayer_name=\"Ada\"\n[other]\n"
         "current_chapter=9\n[save1]\nfollowers=12\ncurrent_chapter=5\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryFileStore files;
        files.files["savegame.ini"] = c.text;
        Store s;
        load_game(s, files);
        EXPECT_EQ(s.player_name, "Ada");
        EXPECT_EQ(s.followers, 12);
        EXPECT_EQ(s.current_chapter, 5);
    }
}

TEST(SaveFile, ANameThatIsNotUtf8ReadsBackAsText) {
    MemoryFileStore files;
    // The sound pair C3 AB stays as ë, while each byte of the ill-formed sequences becomes one
    // U+FFFD: two for C0 80, three for the surrogate ED A0 80.
    files.files["savegame.ini"] = "[save1]\nplayer_name=\"Zo\xC3\xAB \xC0\x80 \xED\xA0\x80\"\n";
    Store s;
    load_game(s, files);
    EXPECT_EQ(s.player_name, "Zoë \uFFFD\uFFFD \uFFFD\uFFFD\uFFFD");
}

// A file of a million lines, every one a key the game never wrote, reads in one pass and keeps
// nothing of them: the time and memory a damaged file costs grow with it, never faster.
TEST(SaveFile, AFileOfManyLinesKeepsOnlyTheSavedKeys) {
    std::string text = "[save1]\nfollowers=1\n";
    for (int i = 0; i < 1000000; ++i) {
        text += "k" + std::to_string(i) + "=" + std::to_string(i) + "\n";
        // Ten more followers lines are spread through the text, at i = 0, 100000 and so on to
        // 900000. The last holds 900000 + 2, the value expected below.
        if (i % 100000 == 0) text += "followers=" + std::to_string(i + 2) + "\n";
    }
    MemoryFileStore files;
    files.files["savegame.ini"] = text;
    Store s;
    load_game(s, files);
    EXPECT_EQ(s.followers, 900002);
    // The filter is asked about each key while parsing. Writing the result out again shows that
    // the other keys were dropped and that the repeated one takes a single line.
    const auto ini = IniFile::parse(
        text, [](std::string_view, std::string_view key) { return key == "followers"; });
    EXPECT_EQ(ini.serialise(), "[save1]\nfollowers=900002\n");
}

TEST(IniFile, ReadsHandWrittenFiles) {
    // Spaces around keys and values are trimmed, a line that starts with a semicolon is skipped,
    // and the second followers line wins over the first.
    auto ini = IniFile::parse(
        "; comment\r\n[save1]\r\n  player_name = Sam  \r\nfollowers = 5\r\nfollowers=6\r\n");
    EXPECT_EQ(ini.text("save1", "player_name"), "Sam");
    EXPECT_EQ(ini.number("save1", "followers"), 6.0);
}

}  // namespace
}  // namespace mw::test
