// Small text helpers shared by the readers of scripts, saves and commands.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace mw {

// `s` without the given blanks at either end.
inline std::string_view trim(std::string_view s, std::string_view blanks = " \t\r") {
    const std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// The number that the whole of `s` spells, or nothing: no blanks, no sign but a leading '-'
// where T takes one, nothing left over.
template <class T>
std::optional<T> parse_whole(std::string_view s) {
    T value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

}  // namespace mw
