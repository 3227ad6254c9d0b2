// The story checker: every content fault of the chapter scripts, with its place.
//
// It checks each script on its own (frames, steps, versions, ids) and against the chapter
// catalogue (choices, follower gains, closing and exit frames, next screen, backdrops, music,
// sounds and the frames each speaker has), and that every line and caption fits on screen.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "chapters/script_parser.hpp"
#include "platform/text_layout.hpp"
#include "story/script.hpp"

namespace mw {

struct TextFit {
    MeasureFn measure;  // font_dialogue; empty: lines and captions are not measured
    // Optional: a quick width within a few pixels of `measure`. Text it puts well inside the
    // limits (a whole line to spare) is not measured exactly, which makes the check fast.
    MeasureFn estimate = nullptr;
    float caption_width = 712;  // the room for a caption inside its button
};

struct SourceFile {
    std::string name;  // "chapter_01.story"
    std::string text;
};

struct CheckedStory {
    std::map<int, ChapterScript> chapters;
    std::vector<Fault> faults;
    std::vector<Fault> warnings;  // the writer's: printed, never failing
    std::vector<int> unwritten;   // chapters of the catalogue with no script yet
};

// Faults of one parsed script.
void check_script(const ChapterScript& script, const TextFit& fit, std::vector<Fault>& faults);

// Parses and checks every file, and gathers the writer's warnings.
CheckedStory load_story(const std::vector<SourceFile>& files, const TextFit& fit);

}  // namespace mw
