// Breaking a text into lines: at every '#', and between words where a wrap width is given. A
// word wider than the whole width is broken between characters, so no text runs off the edge.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mw {

using MeasureFn = std::function<float(std::string_view)>;

// Lines in order; a negative width wraps only at '#'.
std::vector<std::string> wrap_lines(std::string_view text, float width, const MeasureFn& measure);

// The byte length of the UTF-8 character starting at `text[i]` (1 for a damaged byte).
std::size_t utf8_length(std::string_view text, std::size_t i);
// The character starting at `text[i]`; U+FFFD for a damaged byte.
char32_t utf8_codepoint(std::string_view text, std::size_t i);

}  // namespace mw
