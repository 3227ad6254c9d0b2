// The chapter catalogue: what the runner needs to open, close and leave each of the seventeen
// chapters, and what every chapter script is checked against. It also holds the vocabularies
// the scripts share: backdrop indices and music and sound ids; the speaker ids are the rows of
// the scene's speaker table.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "story/chapter_setup.hpp"

namespace mw {

inline constexpr int chapter_count = 17;

struct ChoiceFrame {
    int frame;
    int options;
};

// A set of (chapter, frame) places where an id or index is used.
struct UseSite {
    int chapter;
    int frame;
};

struct CatalogueEntry {
    int number = 0;
    int leading_blanks = 0;  // of the title
    std::string_view opening_music;
    int opening_backdrop = 0;
    std::vector<ChoiceFrame> choices = {};
    std::vector<int> follower_gains = {};
    int closing_frame = 0;
    std::string_view next_screen;
    bool decides_temp_love = false;
    // Frames with a line per speaker id ("story" for narration).
    std::map<std::string_view, int> speaker_frames = {};

    int exit_frame() const { return closing_frame + 1; }
    std::string object() const;  // "chapter_01"
    std::string screen() const;  // "myroom_chapter_01"
    std::string label() const;   // "Chapter 01", or "Bonus Chapter" for 17
    ChapterSetup setup() const;
};

const std::array<CatalogueEntry, chapter_count>& catalogue();
// Chapter 1 to 17; nothing for any other number.
const CatalogueEntry* catalogue_entry(int number);
// The chapter whose screen this is, or nothing.
std::optional<int> chapter_of_screen(std::string_view screen);
std::string chapter_screen(int number);

// Vocabularies.
bool is_backdrop(int index);
bool is_music(std::string_view id);
bool is_sound(std::string_view id);
bool is_speaker(std::string_view id);  // a row of the scene's speaker table, or narration

// Where each backdrop, music track and sound is set by a chapter frame (beyond each chapter's
// opening backdrop at frame 0, opening music on creation and closing backdrop).
const std::map<int, std::vector<UseSite>>& backdrop_sites();
const std::map<std::string_view, std::vector<UseSite>>& music_sites();
const std::map<std::string_view, std::vector<UseSite>>& sound_sites();

}  // namespace mw
