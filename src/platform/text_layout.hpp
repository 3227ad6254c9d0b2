// Breaking a text into lines: at every '#', and between words where a wrap width is given. A
// word wider than the whole width is broken between characters, so no text runs off the edge.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace mw {

using MeasureFn = std::function<float(std::string_view)>;

// Lines in order; a negative width wraps only at '#'. With `max_lines`, the first that many
// lines only, and no work spent on the rest of the text.
std::vector<std::string> wrap_lines(
    std::string_view text, float width, const MeasureFn& measure,
    std::size_t max_lines = std::numeric_limits<std::size_t>::max());

// The byte length of the longest run of whole characters from the start of `text` that fits
// `width` (at most 1024 characters, more than any line holds); at least one character, so that
// every call makes progress. The work grows with the run found, never with the whole text, so a
// word of any length is broken into lines in time proportional to it. `chars` receives the
// run's length in characters; a `guess` of it (the piece before's) saves most of the measuring.
std::size_t fitting_prefix(std::string_view text, float width, const MeasureFn& measure,
                           std::size_t* chars = nullptr, std::size_t guess = 0);

// The byte length of the UTF-8 character starting at `text[i]` (1 for a damaged byte). Only
// the well-formed sequences count as characters: an overlong form, a surrogate or a value above
// U+10FFFF is damaged, byte by byte.
std::size_t utf8_length(std::string_view text, std::size_t i);
// Whether `text[i]` is a byte that starts no well-formed character.
bool utf8_damaged_at(std::string_view text, std::size_t i);
// The character starting at `text[i]`; U+FFFD for a damaged byte.
char32_t utf8_codepoint(std::string_view text, std::size_t i);

inline constexpr std::string_view replacement_character = "\xEF\xBF\xBD";  // U+FFFD
// Whether all of `text` is well-formed UTF-8.
bool is_utf8(std::string_view text);
// `text` with each damaged byte replaced by U+FFFD, and nothing else changed.
std::string utf8_repaired(std::string_view text);

}  // namespace mw
