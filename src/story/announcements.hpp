// The story told to a player who cannot see the screen: a listener that says, through the
// announcer (a phone's screen reader), each chapter as it opens, each line with who speaks it
// and each option on offer.
#pragma once

#include <string>
#include <string_view>

#include "platform/services.hpp"
#include "story/story_events.hpp"

namespace mw {

// A text as a screen reader says it: its '#' breaks are pauses between sentences, not
// characters.
std::string spoken(std::string_view text);

class Announcements : public StoryListener {
public:
    explicit Announcements(Announcer& announcer) : announcer_(announcer) {}

    void on_chapter_opened(int number, std::string_view label, std::string_view title) override;
    void on_line(const ShownLine& line) override;
    void on_options(const std::vector<std::string>& captions) override;

private:
    Announcer& announcer_;
};

}  // namespace mw
