// Reads a chapter script from its text. The format is written for the story's writers; its
// manual is docs/story-format.md.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "story/script.hpp"

namespace mw {

struct Fault {
    std::string file;
    int line = 0;
    std::string message;
    std::string to_string() const;  // "file:line: message"
};

// Parses what it can; every line it cannot read becomes a fault with its place.
ChapterScript parse_script(std::string_view file, std::string_view text,
                           std::vector<Fault>& faults);

}  // namespace mw
