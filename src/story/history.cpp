#include "story/history.hpp"

namespace mw {

void History::on_line(const ShownLine& line) {
    entries_.push_back({line.speaker, line.name, line.text, false});
    if (++lines_ <= most_lines) return;
    // The oldest line goes, and with it the options taken at its question, which stand before
    // the next line.
    entries_.pop_front();
    --lines_;
    while (!entries_.empty() && entries_.front().taken) entries_.pop_front();
}

void History::on_option_taken(int, std::string_view caption) {
    entries_.push_back({{}, {}, std::string(caption), true});
}

void History::clear() {
    entries_.clear();
    lines_ = 0;
}

}  // namespace mw
