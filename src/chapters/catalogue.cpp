#include "chapters/catalogue.hpp"

#include <algorithm>
#include <cstdio>

namespace mw {

namespace {

using Speakers = std::map<std::string_view, int>;

// Drops the empty cells of a row of the frames-per-speaker table.
Speakers speakers(int player, int player_chris, int sophia, int chris, int anna, int lily, int adam,
                  int groundskeeper, int withers, int story) {
    Speakers s;
    auto put = [&](std::string_view id, int n) {
        if (n > 0) s[id] = n;
    };
    put("player", player);
    put("player_chris", player_chris);
    put("Sophia", sophia);
    put("Chris", chris);
    put("Anna", anna);
    put("Lily", lily);
    put("Adam", adam);
    put("groundskeeper", groundskeeper);
    put("withers", withers);
    put("story", story);
    return s;
}

std::array<CatalogueEntry, chapter_count> make_catalogue() {
    return {{
        {1,
         1,
         "bgm_possible",
         0,
         {{12, 2}},
         {33},
         39,
         "myroom_chapter_02",
         false,
         speakers(11, 0, 14, 0, 0, 0, 0, 0, 0, 14)},
        {2,
         0,
         "bgm_calm_night",
         0,
         {{2, 3}, {12, 2}},
         {4},
         41,
         "myroom_chapter_03",
         false,
         speakers(9, 0, 9, 8, 0, 0, 0, 0, 0, 15)},
        {3,
         2,
         "bgm_possible",
         0,
         {{6, 2}},
         {9},
         51,
         "myroom_chapter_04",
         false,
         speakers(9, 0, 12, 4, 0, 0, 0, 16, 0, 12)},
        {4,
         0,
         "bgm_calm_night",
         10,
         {{36, 2}, {39, 2}, {50, 2}},
         {28},
         54,
         "myroom_chapter_05",
         false,
         speakers(10, 0, 7, 7, 6, 5, 5, 0, 0, 14)},
        {5,
         0,
         "bgm_possible",
         12,
         {{20, 2}, {47, 2}},
         {24},
         51,
         "myroom_chapter_06",
         false,
         speakers(4, 0, 3, 9, 4, 4, 5, 0, 0, 23)},
        {6,
         3,
         "bgm_haunting",
         14,
         {{23, 2}},
         {},
         49,
         "myroom_chapter_07",
         false,
         speakers(5, 4, 6, 3, 1, 1, 3, 0, 0, 26)},
        {7,
         2,
         "bgm_calm_night",
         13,
         {},
         {3},
         49,
         "myroom_chapter_08",
         false,
         speakers(10, 0, 10, 5, 3, 4, 4, 0, 0, 13)},
        {8,
         1,
         "bgm_calm_night",
         12,
         {{4, 2}, {23, 2}, {30, 3}},
         {27, 39},
         44,
         "myroom_chapter_09",
         false,
         speakers(9, 0, 5, 2, 8, 4, 2, 0, 0, 14)},
        {9,
         2,
         "bgm_party",
         16,
         {{9, 3}, {21, 2}},
         {16},
         47,
         "myroom_chapter_10",
         false,
         speakers(8, 0, 6, 6, 4, 5, 6, 0, 0, 16)},
        {10,
         2,
         "bgm_calm_night",
         16,
         {{44, 2}},
         {},
         49,
         "myroom_chapter_11",
         true,
         speakers(10, 0, 3, 6, 4, 2, 2, 6, 0, 19)},
        {11,
         1,
         "bgm_beautiful_mystery",
         14,
         {{22, 3}},
         {32},
         60,
         "myroom_chapter_12",
         false,
         speakers(11, 0, 7, 4, 6, 4, 5, 0, 2, 21)},
        {12,
         2,
         "bgm_possible",
         13,
         {{28, 2}},
         {},
         42,
         "myroom_chapter_13",
         false,
         speakers(11, 0, 5, 3, 2, 4, 3, 6, 0, 8)},
        {13,
         2,
         "bgm_possible",
         15,
         {{14, 3}},
         {2},
         46,
         "myroom_chapter_14",
         true,
         speakers(6, 0, 8, 4, 4, 3, 3, 0, 0, 20)},
        {14,
         3,
         "bgm_beautiful_mystery",
         3,
         {{19, 2}, {42, 2}},
         {17},
         47,
         "myroom_chapter_15",
         false,
         speakers(10, 0, 13, 0, 0, 0, 0, 0, 2, 22)},
        {15,
         2,
         "bgm_beautiful_mystery",
         14,
         {},
         {},
         59,
         "myroom_chapter_16",
         false,
         speakers(12, 0, 9, 1, 1, 1, 1, 1, 18, 15)},
        {16,
         2,
         "bgm_possible",
         12,
         {},
         {9},
         36,
         "myroom_staytuned",
         false,
         speakers(8, 0, 5, 2, 4, 4, 2, 0, 0, 11)},
        {17,
         3,
         "bgm_beautiful_mystery",
         14,
         {},
         {},
         38,
         "myroom_mainmenu",
         false,
         speakers(9, 0, 6, 0, 0, 0, 0, 0, 15, 8)},
    }};
}

std::string two_digits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

constexpr std::string_view music_ids[] = {"bgm_menu",  "bgm_possible",          "bgm_calm_night",
                                          "bgm_party", "bgm_beautiful_mystery", "bgm_haunting"};
constexpr std::string_view sound_ids[] = {"sfx_button", "sfx_whistle", "sfx_thud", "sfx_sirens"};
constexpr std::string_view speaker_ids[] = {"player",  "player_chris", "Sophia", "Chris",
                                            "Anna",    "Lily",         "Adam",   "groundskeeper",
                                            "withers", "story"};

template <class Range>
bool contains(const Range& range, std::string_view id) {
    return std::find(std::begin(range), std::end(range), id) != std::end(range);
}

}  // namespace

std::string CatalogueEntry::object() const {
    return "chapter_" + two_digits(number);
}
std::string CatalogueEntry::screen() const {
    return chapter_screen(number);
}
std::string CatalogueEntry::label() const {
    return number == 17 ? "Bonus Chapter" : "Chapter " + two_digits(number);
}

std::string chapter_screen(int number) {
    return "myroom_chapter_" + two_digits(number);
}

const std::array<CatalogueEntry, chapter_count>& catalogue() {
    static const auto entries = make_catalogue();
    return entries;
}

const CatalogueEntry* catalogue_entry(int number) {
    if (number < 1 || number > chapter_count) return nullptr;
    return &catalogue()[static_cast<std::size_t>(number - 1)];
}

std::optional<int> chapter_of_screen(std::string_view screen) {
    for (const auto& e : catalogue()) {
        if (e.screen() == screen) return e.number;
    }
    return std::nullopt;
}

bool is_backdrop(int index) {
    return index >= 0 && index <= 16 && (index < 5 || index > 7);
}
bool is_music(std::string_view id) {
    return contains(music_ids, id);
}
bool is_sound(std::string_view id) {
    return contains(sound_ids, id);
}
bool is_speaker(std::string_view id) {
    return contains(speaker_ids, id);
}

const std::map<int, std::vector<UseSite>>& backdrop_sites() {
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

const std::map<std::string_view, std::vector<UseSite>>& music_sites() {
    static const std::map<std::string_view, std::vector<UseSite>> sites = {
        {"bgm_possible", {{2, 6}, {11, 7}}},
        {"bgm_calm_night", {{6, 10}, {7, 44}, {10, 31}}},
        {"bgm_party", {{2, 26}}},
        {"bgm_beautiful_mystery", {{3, 26}, {6, 29}, {7, 31}, {7, 47}, {10, 11}}},
        {"bgm_haunting", {{14, 23}}},
    };
    return sites;
}

const std::map<std::string_view, std::vector<UseSite>>& sound_sites() {
    static const std::map<std::string_view, std::vector<UseSite>> sites = {
        {"sfx_whistle", {{4, 16}, {6, 5}, {10, 8}, {14, 8}, {15, 59}, {17, 38}}},
        {"sfx_thud", {{10, 39}}},
        {"sfx_sirens", {{15, 40}}},
    };
    return sites;
}

}  // namespace mw
