// The history of past lines: a listener that keeps the last 200 lines of this run, each with
// the speaker's name as it was shown, and between them every option the player took, marked as
// such. It keeps them across chapters and screens; a restart empties it, and so does the end of
// the program, since nothing of it is saved.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "story/story_events.hpp"

namespace mw {

struct HistoryEntry {
    std::string speaker;  // the speaker id; empty for an option taken
    std::string name;     // the name label as shown: empty for narration and for an option
    std::string text;     // the line or the option's caption, its '#' breaks included
    bool taken = false;   // an option the player took
    friend bool operator==(const HistoryEntry&, const HistoryEntry&) = default;
};

class History : public StoryListener {
public:
    static constexpr std::size_t most_lines = 200;

    void on_line(const ShownLine& line) override;
    void on_option_taken(int option, std::string_view caption) override;

    // Oldest first.
    const std::deque<HistoryEntry>& entries() const { return entries_; }
    std::size_t lines() const { return lines_; }
    void clear();

private:
    std::deque<HistoryEntry> entries_;
    std::size_t lines_ = 0;  // entries that are lines, not options
};

}  // namespace mw
