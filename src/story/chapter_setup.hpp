// What the chapter runner needs to know of a chapter beside its script. The catalogue fills it
// in when the game registers the chapter screens, so the runner never looks the catalogue up.
#pragma once

#include <string>

namespace mw {

// The backdrop a closing frame leaves on screen, and the one behind the title card before
// frame 0 sets the chapter's own.
inline constexpr int closing_backdrop = 4;

struct ChapterSetup {
    int number = 0;
    std::string object;  // the chapter object's name, "chapter_01"
    std::string label;   // the title card's number label, "Chapter 01"
    // Only chapters 10 and 13 decide on opening which of Chris and Sophia leads the romance.
    bool decides_temp_love = false;
};

}  // namespace mw
