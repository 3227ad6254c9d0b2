// What the story tells whoever listens: each chapter opened, each line shown, each set of
// options offered and each option taken. A history of lines, auto-advance and a screen reader
// are listeners; the chapter runner reports to any number of them and knows none.
//
// Listeners hear an event after the story has changed for it, and change nothing of the story
// from inside one: an auto-advance counts its own ticks and calls the chapter's `advance()`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mw {

struct ShownLine {
    std::string speaker;  // the speaker id: "Sophia", "player", "story" for narration
    std::string name;     // the name label as drawn: empty for narration
    std::string text;     // the line as drawn, its '#' breaks included
    friend bool operator==(const ShownLine&, const ShownLine&) = default;
};

// Every handler does nothing unless a listener overrides it.
class StoryListener {
public:
    virtual ~StoryListener() = default;
    virtual void on_chapter_opened(int /*number*/, std::string_view /*label*/,
                                   std::string_view /*title*/) {}
    virtual void on_line(const ShownLine&) {}
    virtual void on_options(const std::vector<std::string>& /*captions*/) {}
    virtual void on_option_taken(int /*option*/, std::string_view /*caption*/) {}
};

class StoryEvents {
public:
    void listen(StoryListener& listener);
    void stop_listening(StoryListener& listener);

    void chapter_opened(int number, std::string_view label, std::string_view title) const;
    void line_shown(const ShownLine& line) const;
    void options_offered(const std::vector<std::string>& captions) const;
    void option_taken(int option, std::string_view caption) const;

private:
    template <class Handler>
    void tell(Handler handler) const;
    std::vector<StoryListener*> listeners_;
};

}  // namespace mw
