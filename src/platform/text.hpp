// Small text helpers shared by the readers of scripts, saves and commands.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace mw {

// `s` without the given blanks at either end.
inline std::string_view trim(std::string_view s, std::string_view blanks = " \t\r") {
    const std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// The decimal number that the whole of `s` spells: an optional '-', digits with at most one
// '.', and an optional exponent ("e" or "E", a sign, digits). Nothing for anything else,
// infinities, NaN and hexadecimal included, or for a value too large or too small for a
// double. Every build
// reads decimals this one way, whether or not its standard library reads them with from_chars.
std::optional<double> parse_decimal(std::string_view s);

// The number that the whole of `s` spells, or nothing: no blanks, no sign but a leading '-'
// where T takes one, nothing left over.
template <class T>
std::optional<T> parse_whole(std::string_view s) {
    if constexpr (std::is_floating_point_v<T>) {
        auto value = parse_decimal(s);
        if (!value) return std::nullopt;
        return static_cast<T>(*value);
    } else {
        T value{};
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
        return value;
    }
}

// The value of a run of hexadecimal digits, or nothing if it is empty, too long for 32 bits or
// holds anything else.
std::optional<unsigned> hex_value(std::string_view digits);

// The backslash escapes a quoted text may hold. Both kinds know \" \\ \n \r and \t; an INI
// value adds \xHH (one byte), a JSON string adds \/ \b \f and \uXXXX (a character, with
// surrogate pairs joined). A JSON string always decodes to well-formed UTF-8: a lone surrogate
// and each byte that starts no character become U+FFFD. An INI value keeps its bytes as they are.
enum class Escapes { ini, json };

// Reads one double-quoted text from the start of `text` and decodes its escapes; `rest`
// receives what follows the closing quote. Nothing if the opening quote is missing, an escape is
// damaged or unknown to the kind, or the closing quote never comes.
std::optional<std::string> read_quoted(std::string_view text, Escapes escapes,
                                       std::string_view* rest = nullptr);

}  // namespace mw
