/*
 * Turns story events into sentences for the announcer, passing each through spoken() so that no
 * '#' reaches it.
 */
#include "story/announcements.hpp"

#include <algorithm>
#include <string>

#include "platform/text.hpp"

namespace mw {

std::string spoken(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '#', ' ');
    return out;
}

void Announcements::on_chapter_opened(int, std::string_view label, std::string_view title) {
    announcer_.say(spoken(std::string(label) + ": " + std::string(trim(title, " "))));
}

// A line without a shown name is said alone, with no leading colon.
void Announcements::on_line(const ShownLine& line) {
    announcer_.say(spoken(line.name.empty() ? line.text : line.name + ": " + line.text));
}

void Announcements::on_options(const std::vector<std::string>& captions) {
    for (std::size_t i = 0; i < captions.size(); ++i) {
        // The index becomes a letter: caption 0 is "Option A", caption 2 "Option C".
        announcer_.say(
            spoken("Option " + std::string(1, static_cast<char>('A' + i)) + ": " + captions[i]));
    }
}

}  // namespace mw
