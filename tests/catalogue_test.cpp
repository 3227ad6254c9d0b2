/*
 * Holds the chapter catalogue, the shipped scripts and a table written out by hand against one
 * another. Each row of the table states what one chapter should contain; one test compares it with
 * the catalogue's entry and the next derives the same facts from the parsed script, so a change to
 * a chapter has to be made in all three places. The remaining tests fix the accepted backdrop,
 * track and speaker ids, and the chapter and frame at which backdrops, music and sounds are set.
 * Those places are written as short strings and turned into sets of pairs, so the order in which
 * the catalogue lists them does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>

#include "chapters/catalogue.hpp"
#include "chapters/embedded_story.hpp"
#include "chapters/story_checker.hpp"

namespace mw::test {
namespace {

// The expected facts of one chapter. Frames count from 0 and `closing` is the number of the
// closing frame, which the exit frame follows directly. `blanks` is the number of spaces that lead
// the chapter's title, and `gains` lists the frames that can add followers.
struct Row {
    int number;
    std::string label;
    int blanks;
    std::string music;
    int backdrop;
    std::vector<std::pair<int, int>> choices;  // frame, options
    std::vector<int> gains;
    int closing;
    std::string next;
    bool temp_love;
    // Frames with a line of "player", "player_chris", "Sophia", "Chris", "Anna", "Lily", "Adam",
    // "groundskeeper", "withers" and narration.
    std::array<int, 10> speakers;
};

// Rows must stay in chapter order from 1 without a gap, because the script test finds its row as
// rows[number - 1]. The speaker counts normally add up to `closing`: chapter 1 has 11 + 14 + 14 =
// 39, for frames 0 to 38. Chapter 3 adds up to 53 with a closing frame of 51, because frames 8 and
// 9 have a different speaker for each option and so count for two speakers each.
const Row rows[] = {
    {1,
     "Chapter 01",
     1,
     "bgm_possible",
     0,
     {{12, 2}},
     {33},
     39,
     "myroom_chapter_02",
     false,
     {11, 0, 14, 0, 0, 0, 0, 0, 0, 14}},
    {2,
     "Chapter 02",
     0,
     "bgm_calm_night",
     0,
     {{2, 3}, {12, 2}},
     {4},
     41,
     "myroom_chapter_03",
     false,
     {9, 0, 9, 8, 0, 0, 0, 0, 0, 15}},
    {3,
     "Chapter 03",
     2,
     "bgm_possible",
     0,
     {{6, 2}},
     {9},
     51,
     "myroom_chapter_04",
     false,
     {9, 0, 12, 4, 0, 0, 0, 16, 0, 12}},
    {4,
     "Chapter 04",
     0,
     "bgm_calm_night",
     10,
     {{36, 2}, {39, 2}, {50, 2}},
     {28},
     54,
     "myroom_chapter_05",
     false,
     {10, 0, 7, 7, 6, 5, 5, 0, 0, 14}},
    {5,
     "Chapter 05",
     0,
     "bgm_possible",
     12,
     {{20, 2}, {47, 2}},
     {24},
     51,
     "myroom_chapter_06",
     false,
     {4, 0, 3, 9, 4, 4, 5, 0, 0, 23}},
    {6,
     "Chapter 06",
     3,
     "bgm_haunting",
     14,
     {{23, 2}},
     {},
     49,
     "myroom_chapter_07",
     false,
     {5, 4, 6, 3, 1, 1, 3, 0, 0, 26}},
    {7,
     "Chapter 07",
     2,
     "bgm_calm_night",
     13,
     {},
     {3},
     49,
     "myroom_chapter_08",
     false,
     {10, 0, 10, 5, 3, 4, 4, 0, 0, 13}},
    {8,
     "Chapter 08",
     1,
     "bgm_calm_night",
     12,
     {{4, 2}, {23, 2}, {30, 3}},
     {27, 39},
     44,
     "myroom_chapter_09",
     false,
     {9, 0, 5, 2, 8, 4, 2, 0, 0, 14}},
    {9,
     "Chapter 09",
     2,
     "bgm_party",
     16,
     {{9, 3}, {21, 2}},
     {16},
     47,
     "myroom_chapter_10",
     false,
     {8, 0, 6, 6, 4, 5, 6, 0, 0, 16}},
    {10,
     "Chapter 10",
     2,
     "bgm_calm_night",
     16,
     {{44, 2}},
     {},
     49,
     "myroom_chapter_11",
     true,
     {10, 0, 3, 6, 4, 2, 2, 6, 0, 19}},
    {11,
     "Chapter 11",
     1,
     "bgm_beautiful_mystery",
     14,
     {{22, 3}},
     {32},
     60,
     "myroom_chapter_12",
     false,
     {11, 0, 7, 4, 6, 4, 5, 0, 2, 21}},
    {12,
     "Chapter 12",
     2,
     "bgm_possible",
     13,
     {{28, 2}},
     {},
     42,
     "myroom_chapter_13",
     false,
     {11, 0, 5, 3, 2, 4, 3, 6, 0, 8}},
    {13,
     "Chapter 13",
     2,
     "bgm_possible",
     15,
     {{14, 3}},
     {2},
     46,
     "myroom_chapter_14",
     true,
     {6, 0, 8, 4, 4, 3, 3, 0, 0, 20}},
    {14,
     "Chapter 14",
     3,
     "bgm_beautiful_mystery",
     3,
     {{19, 2}, {42, 2}},
     {17},
     47,
     "myroom_chapter_15",
     false,
     {10, 0, 13, 0, 0, 0, 0, 0, 2, 22}},
    {15,
     "Chapter 15",
     2,
     "bgm_beautiful_mystery",
     14,
     {},
     {},
     59,
     "myroom_chapter_16",
     false,
     {12, 0, 9, 1, 1, 1, 1, 1, 18, 15}},
    {16,
     "Chapter 16",
     2,
     "bgm_possible",
     12,
     {},
     {9},
     36,
     "myroom_staytuned",
     false,
     {8, 0, 5, 2, 4, 4, 2, 0, 0, 11}},
    {17,
     "Bonus Chapter",
     3,
     "bgm_beautiful_mystery",
     14,
     {},
     {},
     38,
     "myroom_mainmenu",
     false,
     {9, 0, 6, 0, 0, 0, 0, 0, 15, 8}},
};

// The order matches the first nine slots of Row::speakers, which are read by the same index.
// Narration has the tenth slot and the id "story", so it is handled apart from this list.
constexpr std::string_view speaker_ids[] = {"player", "player_chris",  "Sophia",
                                            "Chris",  "Anna",          "Lily",
                                            "Adam",   "groundskeeper", "withers"};

// Pads to the two digits used in object and screen names: 7 becomes "07" and 10 stays "10".
std::string two_digits(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// "1: 0, 37; 2: 0" as (chapter, frame) pairs.
std::set<std::pair<int, int>> sites(std::string_view text) {
    std::set<std::pair<int, int>> out;
    std::istringstream in{std::string(text)};
    // Splits first at semicolons, then at the colon, then at commas. "1: 0, 37; 2: 0" becomes (1,
    // 0), (1, 37) and (2, 0). The blanks after the separators need no trimming because std::stoi
    // skips leading white space; a part without a number would make it throw.
    for (std::string part; std::getline(in, part, ';');) {
        const auto colon = part.find(':');
        const int chapter = std::stoi(part.substr(0, colon));
        std::istringstream frames(part.substr(colon + 1));
        for (std::string frame; std::getline(frames, frame, ',');)
            out.insert({chapter, std::stoi(frame)});
    }
    return out;
}

// Brings the catalogue's own list into the same form as the parsed text. As a set it ignores
// order, and a site listed twice counts once.
std::set<std::pair<int, int>> sites(const std::vector<UseSite>& uses) {
    std::set<std::pair<int, int>> out;
    for (const UseSite& u : uses) out.insert({u.chapter, u.frame});
    return out;
}

TEST(Catalogue, EveryChapterEntry) {
    // Equal sizes, together with a successful lookup of every row below, leave no room for a
    // catalogue entry that has no row.
    ASSERT_EQ(catalogue().size(), std::size(rows));
    for (const Row& r : rows) {
        SCOPED_TRACE("chapter " + std::to_string(r.number));
        const CatalogueEntry* e = catalogue_entry(r.number);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->number, r.number);
        EXPECT_EQ(e->label(), r.label);
        EXPECT_EQ(e->object(), "chapter_" + two_digits(r.number));
        EXPECT_EQ(e->screen(), "myroom_chapter_" + two_digits(r.number));
        // Checks the way back as well: the screen name built from the number must lead to the same
        // number again.
        EXPECT_EQ(chapter_of_screen(e->screen()), r.number);
        EXPECT_EQ(e->leading_blanks, r.blanks);
        EXPECT_EQ(e->opening_music, r.music);
        EXPECT_EQ(e->opening_backdrop, r.backdrop);
        std::vector<std::pair<int, int>> choices;
        for (const ChoiceFrame& c : e->choices) choices.push_back({c.frame, c.options});
        EXPECT_EQ(choices, r.choices);
        EXPECT_EQ(e->follower_gains, r.gains);
        EXPECT_EQ(e->closing_frame, r.closing);
        EXPECT_EQ(e->exit_frame(), r.closing + 1);
        EXPECT_EQ(e->next_screen, r.next);
        EXPECT_EQ(e->decides_temp_love, r.temp_love);
        // Only speakers who have a line go into the expected map. The catalogue must therefore
        // leave a silent speaker out, since an entry with a count of zero would make the maps
        // differ.
        std::map<std::string_view, int> speakers;
        for (std::size_t i = 0; i < std::size(speaker_ids); ++i) {
            if (r.speakers[i] > 0) speakers[speaker_ids[i]] = r.speakers[i];
        }
        if (r.speakers[9] > 0) speakers["story"] = r.speakers[9];
        EXPECT_EQ(e->speaker_frames, speakers);
    }
    // The numbers on either side of the valid range, 1 to 17, have no entry. A screen name of the
    // right form but with number 18 is no chapter either.
    EXPECT_EQ(catalogue_entry(0), nullptr);
    EXPECT_EQ(catalogue_entry(18), nullptr);
    EXPECT_EQ(chapter_of_screen("myroom_chapter_18"), std::nullopt);
    EXPECT_EQ(chapter_of_screen("myroom_staytuned"), std::nullopt);
}

// The shipped scripts agree with their chapters' rows.
TEST(Catalogue, ShippedScriptsFollowTheirRows) {
    const CheckedStory story = load_story(embedded_story_sources(), TextFit{});
    // Without this check a story that failed to load would pass, as the loop would have nothing to
    // visit.
    ASSERT_FALSE(story.chapters.empty());
    for (const auto& [number, script] : story.chapters) {
        SCOPED_TRACE("chapter " + std::to_string(number));
        const Row& r = rows[number - 1];
        // The position of the first character that is not a space equals the number of leading
        // blanks. A title that is empty or all blanks has no such position, which the assertion
        // rules out before the conversion.
        const std::size_t blanks = script.title.find_first_not_of(' ');
        ASSERT_NE(blanks, std::string::npos);
        EXPECT_EQ(static_cast<int>(blanks), r.blanks);
        EXPECT_EQ(script.music, r.music);

        // Frames run from 0 to the exit frame at closing + 1, which makes closing + 2 in all:
        // chapter 1 closes at 39 and has 41.
        ASSERT_EQ(script.frames.size(), static_cast<std::size_t>(r.closing + 2));
        std::vector<int> frame0_backdrops;
        for (const Op& op : script.frames[0].common) {
            if (op.kind == OpKind::backdrop) frame0_backdrops.push_back(op.value);
        }
        // Frame 0 may not vary with a choice or score, and must set exactly one backdrop. The
        // vector comparison fails both when there is none and when there are two.
        EXPECT_TRUE(script.frames[0].versions.empty());
        EXPECT_EQ(frame0_backdrops, std::vector<int>{r.backdrop});

        std::vector<std::pair<int, int>> choices;
        std::vector<int> gains;
        for (const Frame& f : script.frames) {
            // Options are gathered as a set of values, so an option that appears in several
            // versions of the frame is counted once.
            std::set<int> options;
            bool gain = false;
            // Runs over the common operations and then over each version's, so a follower gain
            // that only one branch gives still marks the frame. Chapter 3's frame 9 is such a
            // case: the play-through tests expect its gain after option A but not after B.
            auto look = [&](const std::vector<Op>& ops) {
                for (const Op& op : ops) {
                    if (op.kind == OpKind::option) options.insert(op.value);
                    gain = gain || op.kind == OpKind::follower_gain;
                }
            };
            look(f.common);
            for (const Version& v : f.versions) look(v.ops);
            if (f.kind == FrameKind::choice)
                choices.push_back({f.number, static_cast<int>(options.size())});
            if (gain) gains.push_back(f.number);
        }
        EXPECT_EQ(choices, r.choices);
        EXPECT_EQ(gains, r.gains);
        const Frame* closing = script.frame(r.closing);
        const Frame* exit = script.frame(r.closing + 1);
        // Both pointers are checked here because the lines below read through them.
        ASSERT_TRUE(closing && exit);
        EXPECT_EQ(closing->kind, FrameKind::close);
        EXPECT_EQ(exit->kind, FrameKind::exit);
        EXPECT_EQ(exit->next_screen, r.next);
    }
}

TEST(Catalogue, Vocabularies) {
    // Starts one below and ends one above the known indices. The numbers 5 to 7 are a gap inside
    // the range and must be refused as well.
    for (int i = -1; i <= 17; ++i) {
        EXPECT_EQ(is_backdrop(i), (i >= 0 && i <= 4) || (i >= 8 && i <= 16)) << i;
    }
    EXPECT_EQ(closing_backdrop, 4);
    for (std::string_view id : {"bgm_menu", "bgm_possible", "bgm_calm_night", "bgm_party",
                                "bgm_beautiful_mystery", "bgm_haunting"}) {
        EXPECT_TRUE(is_music(id)) << id;
        EXPECT_FALSE(is_sound(id)) << id;
    }
    for (std::string_view id : {"sfx_button", "sfx_whistle", "sfx_thud", "sfx_sirens"}) {
        EXPECT_TRUE(is_sound(id)) << id;
        EXPECT_FALSE(is_music(id)) << id;
    }
    // Ids have to match exactly: an empty id, a different case, a bare prefix, a trailing space
    // and a shortened name are all refused.
    for (std::string_view id : {"", "bgm_Party", "bgm_", "sfx_whistle ", "bgm_mystery"}) {
        EXPECT_FALSE(is_music(id) || is_sound(id)) << id;
    }
    for (std::string_view id : speaker_ids) EXPECT_TRUE(is_speaker(id)) << id;
    EXPECT_TRUE(is_speaker("story"));
    // Case counts here too, and in both directions: "player" is lower-case while "Sophia" is not.
    // Narration is known only as "story".
    for (std::string_view id :
         {"", "Story", "sophia", "Player", "narration", "Groundskeeper", "Withers"}) {
        EXPECT_FALSE(is_speaker(id)) << id;
    }
}

// Where each backdrop, music track and sound is set, chapter by chapter.
TEST(Catalogue, SitesOfBackdropsMusicAndSounds) {
    // Keyed by backdrop index, with the text giving chapter and frames. Backdrop 3, for example,
    // is set in chapter 13 at frame 45 and in chapter 14 at frame 0.
    const std::map<int, std::string_view> backdrops = {
        {0, "1: 0, 37; 2: 0; 3: 0; 7: 32, 37, 42; 17: 37"},
        {1, "1: 8; 2: 6; 7: 36"},
        {2, "2: 5; 3: 2; 7: 35; 16: 31"},
        {3, "13: 45; 14: 0"},
        {8, "3: 10; 5: 17; 6: 21; 11: 36; 13: 8; 16: 28"},
        {9, "3: 14; 8: 17; 10: 1; 13: 44; 15: 40"},
        {10, "4: 0; 10: 32; 13: 41"},
        {11, "4: 4, 45; 5: 2; 8: 7; 10: 33; 11: 10; 13: 21; 16: 1"},
        {12, "4: 34; 5: 0; 7: 30, 43; 8: 0; 10: 38; 11: 7; 13: 35; 16: 0"},
        {13, "5: 33; 6: 27, 46; 7: 0; 11: 48; 12: 0; 13: 12"},
        {14, "6: 0, 29; 7: 38, 48; 11: 0; 14: 23; 15: 0; 16: 35; 17: 0"},
        {15, "6: 10; 7: 15; 8: 29; 11: 21; 12: 4; 13: 0, 19; 15: 42"},
        {16, "9: 0; 10: 0"},
    };
    // The same size, plus every expected key being found, means that the two maps have the same
    // keys. The music and sound checks below work in the same way.
    ASSERT_EQ(backdrop_sites().size(), backdrops.size());
    for (const auto& [index, text] : backdrops) {
        ASSERT_TRUE(backdrop_sites().count(index)) << index;
        EXPECT_EQ(sites(backdrop_sites().at(index)), sites(text)) << "backdrop " << index;
    }
    // Frame 0 of every chapter sets its opening backdrop; nothing sets the closing backdrop.
    for (const Row& r : rows) {
        // Compares two tables of this test with each other. Chapter 6 has opening backdrop 14 in
        // its row, so the text for 14 must contain "6: 0".
        EXPECT_TRUE(sites(backdrops.at(r.backdrop)).count({r.number, 0})) << r.number;
    }
    EXPECT_FALSE(backdrop_sites().count(closing_backdrop));

    // Lists changes of music within a chapter, not the opening tracks, which are in the rows.
    // Chapter 1 opens with "bgm_possible" and yet has no entry here.
    const std::map<std::string_view, std::string_view> music = {
        {"bgm_possible", "2: 6; 11: 7"},
        {"bgm_calm_night", "6: 10; 7: 44; 10: 31"},
        {"bgm_party", "2: 26"},
        {"bgm_beautiful_mystery", "3: 26; 6: 29; 7: 31, 47; 10: 11"},
        {"bgm_haunting", "14: 23"},
    };
    ASSERT_EQ(music_sites().size(), music.size());
    for (const auto& [id, text] : music) {
        ASSERT_TRUE(music_sites().count(id)) << id;
        EXPECT_EQ(sites(music_sites().at(id)), sites(text)) << id;
    }
    // Sounds may also fall on a closing frame: chapter 15 closes at 59 and chapter 17 at 38, and
    // both whistle there.
    const std::map<std::string_view, std::string_view> sounds = {
        {"sfx_whistle", "4: 16; 6: 5; 10: 8; 14: 8; 15: 59; 17: 38"},
        {"sfx_thud", "10: 39"},
        {"sfx_sirens", "15: 40"},
    };
    ASSERT_EQ(sound_sites().size(), sounds.size());
    for (const auto& [id, text] : sounds) {
        ASSERT_TRUE(sound_sites().count(id)) << id;
        EXPECT_EQ(sites(sound_sites().at(id)), sites(text)) << id;
    }
}

}  // namespace
}  // namespace mw::test
