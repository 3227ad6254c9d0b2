/*
 * Keeps the fixed facts about the chapters as tables in code and answers look-ups on them. The
 * chapter table and the three maps of use sites are function-local statics: each is built at the
 * first call that asks for it and then handed out by const reference, so no initialising call is
 * needed. A chapter's number ties things together: it gives the position in the table and, padded
 * to two digits, the object and screen names. Nothing here compares the tables with the
 * vocabularies behind is_backdrop, is_music and is_sound, so an id new to a table has to be added
 * to its vocabulary by hand.
 */
#include "chapters/catalogue.hpp"

#include <algorithm>
#include <cstdio>

#include "story/scene.hpp"

namespace mw {

namespace {

// Entries stand in order of number, because catalogue_entry finds a chapter by position. The
// next_screen values chain them: each of chapters 1 to 15 names the screen of the one after it, 16
// leads to the stay-tuned screen and 17 to the main menu. These are literals, so they must keep
// the spelling that chapter_screen builds. The frame that leaves a chapter is derived, not listed:
// chapter 1 closes on frame 39, so exit_frame gives 40.
std::array<CatalogueEntry, chapter_count> make_catalogue() {
    // The outer braces are for std::array and the inner ones for the array inside it. Fields left
    // out take their defaults: chapter 6 has no follower gains, chapter 7 no choices, and
    // decides_temp_love is true just for 10 and 13. An entry too many fails to compile, but one
    // too few would leave a blank entry with number 0 at the end.
    return {{
        {.number = 1,
         .leading_blanks = 1,
         .opening_music = "bgm_possible",
         .opening_backdrop = 0,
         .choices = {{.frame = 12, .options = 2}},
         .follower_gains = {33},
         .closing_frame = 39,
         .next_screen = "myroom_chapter_02",
         .speaker_frames = {{"player", 11}, {"Sophia", 14}, {"story", 14}}},
        {.number = 2,
         .leading_blanks = 0,
         .opening_music = "bgm_calm_night",
         .opening_backdrop = 0,
         .choices = {{.frame = 2, .options = 3}, {.frame = 12, .options = 2}},
         .follower_gains = {4},
         .closing_frame = 41,
         .next_screen = "myroom_chapter_03",
         .speaker_frames = {{"player", 9}, {"Sophia", 9}, {"Chris", 8}, {"story", 15}}},
        {.number = 3,
         .leading_blanks = 2,
         .opening_music = "bgm_possible",
         .opening_backdrop = 0,
         .choices = {{.frame = 6, .options = 2}},
         .follower_gains = {9},
         .closing_frame = 51,
         .next_screen = "myroom_chapter_04",
         .speaker_frames =
             {{"player", 9}, {"Sophia", 12}, {"Chris", 4}, {"groundskeeper", 16}, {"story", 12}}},
        {.number = 4,
         .leading_blanks = 0,
         .opening_music = "bgm_calm_night",
         .opening_backdrop = 10,
         .choices = {{.frame = 36, .options = 2},
                     {.frame = 39, .options = 2},
                     {.frame = 50, .options = 2}},
         .follower_gains = {28},
         .closing_frame = 54,
         .next_screen = "myroom_chapter_05",
         .speaker_frames = {{"player", 10},
                            {"Sophia", 7},
                            {"Chris", 7},
                            {"Anna", 6},
                            {"Lily", 5},
                            {"Adam", 5},
                            {"story", 14}}},
        {.number = 5,
         .leading_blanks = 0,
         .opening_music = "bgm_possible",
         .opening_backdrop = 12,
         .choices = {{.frame = 20, .options = 2}, {.frame = 47, .options = 2}},
         .follower_gains = {24},
         .closing_frame = 51,
         .next_screen = "myroom_chapter_06",
         .speaker_frames = {{"player", 4},
                            {"Sophia", 3},
                            {"Chris", 9},
                            {"Anna", 4},
                            {"Lily", 4},
                            {"Adam", 5},
                            {"story", 23}}},
        {.number = 6,
         .leading_blanks = 3,
         .opening_music = "bgm_haunting",
         .opening_backdrop = 14,
         .choices = {{.frame = 23, .options = 2}},
         .closing_frame = 49,
         .next_screen = "myroom_chapter_07",
         .speaker_frames = {{"player", 5},
                            {"player_chris", 4},
                            {"Sophia", 6},
                            {"Chris", 3},
                            {"Anna", 1},
                            {"Lily", 1},
                            {"Adam", 3},
                            {"story", 26}}},
        {.number = 7,
         .leading_blanks = 2,
         .opening_music = "bgm_calm_night",
         .opening_backdrop = 13,
         .follower_gains = {3},
         .closing_frame = 49,
         .next_screen = "myroom_chapter_08",
         .speaker_frames = {{"player", 10},
                            {"Sophia", 10},
                            {"Chris", 5},
                            {"Anna", 3},
                            {"Lily", 4},
                            {"Adam", 4},
                            {"story", 13}}},
        {.number = 8,
         .leading_blanks = 1,
         .opening_music = "bgm_calm_night",
         .opening_backdrop = 12,
         .choices = {{.frame = 4, .options = 2},
                     {.frame = 23, .options = 2},
                     {.frame = 30, .options = 3}},
         .follower_gains = {27, 39},
         .closing_frame = 44,
         .next_screen = "myroom_chapter_09",
         .speaker_frames = {{"player", 9},
                            {"Sophia", 5},
                            {"Chris", 2},
                            {"Anna", 8},
                            {"Lily", 4},
                            {"Adam", 2},
                            {"story", 14}}},
        {.number = 9,
         .leading_blanks = 2,
         .opening_music = "bgm_party",
         .opening_backdrop = 16,
         .choices = {{.frame = 9, .options = 3}, {.frame = 21, .options = 2}},
         .follower_gains = {16},
         .closing_frame = 47,
         .next_screen = "myroom_chapter_10",
         .speaker_frames = {{"player", 8},
                            {"Sophia", 6},
                            {"Chris", 6},
                            {"Anna", 4},
                            {"Lily", 5},
                            {"Adam", 6},
                            {"story", 16}}},
        {.number = 10,
         .leading_blanks = 2,
         .opening_music = "bgm_calm_night",
         .opening_backdrop = 16,
         .choices = {{.frame = 44, .options = 2}},
         .closing_frame = 49,
         .next_screen = "myroom_chapter_11",
         .decides_temp_love = true,
         .speaker_frames = {{"player", 10},
                            {"Sophia", 3},
                            {"Chris", 6},
                            {"Anna", 4},
                            {"Lily", 2},
                            {"Adam", 2},
                            {"groundskeeper", 6},
                            {"story", 19}}},
        {.number = 11,
         .leading_blanks = 1,
         .opening_music = "bgm_beautiful_mystery",
         .opening_backdrop = 14,
         .choices = {{.frame = 22, .options = 3}},
         .follower_gains = {32},
         .closing_frame = 60,
         .next_screen = "myroom_chapter_12",
         .speaker_frames = {{"player", 11},
                            {"Sophia", 7},
                            {"Chris", 4},
                            {"Anna", 6},
                            {"Lily", 4},
                            {"Adam", 5},
                            {"withers", 2},
                            {"story", 21}}},
        {.number = 12,
         .leading_blanks = 2,
         .opening_music = "bgm_possible",
         .opening_backdrop = 13,
         .choices = {{.frame = 28, .options = 2}},
         .closing_frame = 42,
         .next_screen = "myroom_chapter_13",
         .speaker_frames = {{"player", 11},
                            {"Sophia", 5},
                            {"Chris", 3},
                            {"Anna", 2},
                            {"Lily", 4},
                            {"Adam", 3},
                            {"groundskeeper", 6},
                            {"story", 8}}},
        {.number = 13,
         .leading_blanks = 2,
         .opening_music = "bgm_possible",
         .opening_backdrop = 15,
         .choices = {{.frame = 14, .options = 3}},
         .follower_gains = {2},
         .closing_frame = 46,
         .next_screen = "myroom_chapter_14",
         .decides_temp_love = true,
         .speaker_frames = {{"player", 6},
                            {"Sophia", 8},
                            {"Chris", 4},
                            {"Anna", 4},
                            {"Lily", 3},
                            {"Adam", 3},
                            {"story", 20}}},
        {.number = 14,
         .leading_blanks = 3,
         .opening_music = "bgm_beautiful_mystery",
         .opening_backdrop = 3,
         .choices = {{.frame = 19, .options = 2}, {.frame = 42, .options = 2}},
         .follower_gains = {17},
         .closing_frame = 47,
         .next_screen = "myroom_chapter_15",
         .speaker_frames = {{"player", 10}, {"Sophia", 13}, {"withers", 2}, {"story", 22}}},
        {.number = 15,
         .leading_blanks = 2,
         .opening_music = "bgm_beautiful_mystery",
         .opening_backdrop = 14,
         .closing_frame = 59,
         .next_screen = "myroom_chapter_16",
         .speaker_frames = {{"player", 12},
                            {"Sophia", 9},
                            {"Chris", 1},
                            {"Anna", 1},
                            {"Lily", 1},
                            {"Adam", 1},
                            {"groundskeeper", 1},
                            {"withers", 18},
                            {"story", 15}}},
        {.number = 16,
         .leading_blanks = 2,
         .opening_music = "bgm_possible",
         .opening_backdrop = 12,
         .follower_gains = {9},
         .closing_frame = 36,
         .next_screen = "myroom_staytuned",
         .speaker_frames = {{"player", 8},
                            {"Sophia", 5},
                            {"Chris", 2},
                            {"Anna", 4},
                            {"Lily", 4},
                            {"Adam", 2},
                            {"story", 11}}},
        {.number = 17,
         .leading_blanks = 3,
         .opening_music = "bgm_beautiful_mystery",
         .opening_backdrop = 14,
         .closing_frame = 38,
         .next_screen = "myroom_mainmenu",
         .speaker_frames = {{"player", 9}, {"Sophia", 6}, {"withers", 15}, {"story", 8}}},
    }};
}

// Pads with a zero to at least two digits: 7 gives "07" and 17 gives "17". A longer number is
// written in full, and 16 bytes hold any 32-bit int with its sign and the closing NUL.
std::string two_digits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// The complete set of track ids that is_music accepts. "bgm_menu" is among them although no
// chapter opens with it and music_sites has no row for it.
constexpr std::string_view music_ids[] = {"bgm_menu",  "bgm_possible",          "bgm_calm_night",
                                          "bgm_party", "bgm_beautiful_mystery", "bgm_haunting"};
// The complete set of sound ids that is_sound accepts; "sfx_button" has no row in sound_sites.
constexpr std::string_view sound_ids[] = {"sfx_button", "sfx_whistle", "sfx_thud", "sfx_sirens"};

// std::begin and std::end let this take the plain arrays above. The scan compares whole strings by
// content, so case counts and a prefix does not match.
template <class Range>
bool contains(const Range& range, std::string_view id) {
    // An id that is not found, the empty one included, brings back the end iterator and so gives
    // false.
    return std::find(std::begin(range), std::end(range), id) != std::end(range);
}

}  // namespace

// Uses the same padding as the screen name, so chapter 7 is "chapter_07" here and
// "myroom_chapter_07" there.
std::string CatalogueEntry::object() const {
    return "chapter_" + two_digits(number);
}
// Goes through chapter_screen so that an entry and a caller who has just the number arrive at the
// same name.
std::string CatalogueEntry::screen() const {
    return chapter_screen(number);
}
// The bonus chapter is recognised by the literal 17, not by chapter_count, so a change to the
// number of chapters does not move this label by itself.
std::string CatalogueEntry::label() const {
    return number == 17 ? "Bonus Chapter" : "Chapter " + two_digits(number);
}
// The four values are passed by position, so their order has to follow what ChapterSetup expects.
// The names are built anew on each call.
ChapterSetup CatalogueEntry::setup() const {
    return {number, object(), label(), decides_temp_love};
}

// Does no range check: any number gives a name, whether or not a chapter has it. For 2 the result
// is "myroom_chapter_02", which is also the next_screen of chapter 1.
std::string chapter_screen(int number) {
    return "myroom_chapter_" + two_digits(number);
}

// The entries hold vectors and maps, so the table is built at run time, once, at the first call.
// References and pointers into it stay valid while the program runs.
const std::array<CatalogueEntry, chapter_count>& catalogue() {
    static const auto entries = make_catalogue();
    return entries;
}

// Callers have to test for null before they use the result, since a number from outside the table
// is answered with null.
const CatalogueEntry* catalogue_entry(int number) {
    // This test must come before the index is formed: 0 would turn into -1 and, as a size_t, into
    // a huge position.
    if (number < 1 || number > chapter_count) return nullptr;
    // Numbers start at 1 and positions at 0, so chapter 1 is at position 0 and chapter 17 at
    // position 16.
    return &catalogue()[static_cast<std::size_t>(number - 1)];
}

// Builds each entry's screen name and compares it whole, so "myroom_chapter_03" gives 3 while
// "myroom_chapter_3" gives nothing.
std::optional<int> chapter_of_screen(std::string_view screen) {
    for (const auto& e : catalogue()) {
        if (e.screen() == screen) return e.number;
    }
    // Screens that are not chapters, such as "myroom_mainmenu" and "myroom_staytuned", end here.
    return std::nullopt;
}

// The valid indices run from 0 to 16 with a gap at 5, 6 and 7.
bool is_backdrop(int index) {
    // For 4 the test index < 5 holds and for 8 the test index > 7 does, so both pass; 6 fails both
    // and is refused.
    return index >= 0 && index <= 16 && (index < 5 || index > 7);
}
// Tells whether the id is in the vocabulary, not whether a chapter uses the track.
bool is_music(std::string_view id) {
    return contains(music_ids, id);
}
// As with music, an id can be valid here and still have no row in sound_sites.
bool is_sound(std::string_view id) {
    return contains(sound_ids, id);
}
// The speaker table is asked first, and an id it does not know can still pass by being the
// narration id.
bool is_speaker(std::string_view id) {
    return speaker_row(id) || id == narration_speaker;
}

// Frame 0 of each chapter is listed under its opening_backdrop: chapter 4 opens on 10, and the row
// for 10 starts with {4, 0}. A change to an opening backdrop therefore has to be made in both
// tables. Within a row the sites go by chapter, then frame.
const std::map<int, std::vector<UseSite>>& backdrop_sites() {
    // Backdrop 4 is valid for is_backdrop but has no row, so a look-up has to allow for a missing
    // key.
    static const std::map<int, std::vector<UseSite>> sites = {
        {0, {{1, 0}, {1, 37}, {2, 0}, {3, 0}, {7, 32}, {7, 37}, {7, 42}, {17, 37}}},
        {1, {{1, 8}, {2, 6}, {7, 36}}},
        {2, {{2, 5}, {3, 2}, {7, 35}, {16, 31}}},
        {3, {{13, 45}, {14, 0}}},
        {8, {{3, 10}, {5, 17}, {6, 21}, {11, 36}, {13, 8}, {16, 28}}},
        {9, {{3, 14}, {8, 17}, {10, 1}, {13, 44}, {15, 40}}},
        {10, {{4, 0}, {10, 32}, {13, 41}}},
        {11, {{4, 4}, {4, 45}, {5, 2}, {8, 7}, {10, 33}, {11, 10}, {13, 21}, {16, 1}}},
        {12, {{4, 34}, {5, 0}, {7, 30}, {7, 43}, {8, 0}, {10, 38}, {11, 7}, {13, 35}, {16, 0}}},
        {13, {{5, 33}, {6, 27}, {6, 46}, {7, 0}, {11, 48}, {12, 0}, {13, 12}}},
        {14, {{6, 0}, {6, 29}, {7, 38}, {7, 48}, {11, 0}, {14, 23}, {15, 0}, {16, 35}, {17, 0}}},
        {15, {{6, 10}, {7, 15}, {8, 29}, {11, 21}, {12, 4}, {13, 0}, {13, 19}, {15, 42}}},
        {16, {{9, 0}, {10, 0}}},
    };
    return sites;
}

// Holds changes of track within a chapter; the track a chapter opens with is in its catalogue
// entry alone. Chapter 2, for example, opens with "bgm_calm_night", goes to "bgm_possible" at
// frame 6 and to "bgm_party" at frame 26.
const std::map<std::string_view, std::vector<UseSite>>& music_sites() {
    // The keys are views of string literals, which last as long as the program, so the map need
    // not own its text. A chapter with no site here, such as chapter 1, has no change of track
    // listed.
    static const std::map<std::string_view, std::vector<UseSite>> sites = {
        {"bgm_possible", {{2, 6}, {11, 7}}},
        {"bgm_calm_night", {{6, 10}, {7, 44}, {10, 31}}},
        {"bgm_party", {{2, 26}}},
        {"bgm_beautiful_mystery", {{3, 26}, {6, 29}, {7, 31}, {7, 47}, {10, 11}}},
        {"bgm_haunting", {{14, 23}}},
    };
    return sites;
}

// Two of the whistles fall on closing frames, 59 in chapter 15 and 38 in chapter 17, so moving
// either closing_frame means moving its site here as well.
const std::map<std::string_view, std::vector<UseSite>>& sound_sites() {
    static const std::map<std::string_view, std::vector<UseSite>> sites = {
        {"sfx_whistle", {{4, 16}, {6, 5}, {10, 8}, {14, 8}, {15, 59}, {17, 38}}},
        {"sfx_thud", {{10, 39}}},
        {"sfx_sirens", {{15, 40}}},
    };
    return sites;
}

}  // namespace mw
