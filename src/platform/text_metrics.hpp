// Text measured and laid out by the core, from the glyph tables of the shipped fonts: the
// width of a line, the height of one, and where a text breaks. Every backend draws the lines
// this lays out and the story checker measures with it, so all of them agree on what fits.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.hpp"
#include "platform/services.hpp"

namespace mw {

// The width of one line in canvas pixels: the span from the leftmost ink or pen position to the
// rightmost, as the font's shaping places the glyphs, kerning and ligatures included.
float text_width(FontId font, std::string_view line);
// The distance from the top of one line to the next, in canvas pixels.
float line_height(FontId font);
// The distance from the top of a line to its baseline, in canvas pixels: where a backend that
// draws by baseline puts each line, so that it stands where the desktop's does.
float line_ascent(FontId font);

struct TextLayout {
    std::vector<std::string> lines;
    float line_spacing = 0;  // from the top of one line to the top of the next
};

// `text` broken as `style` asks: at every '#', and between words at its wrap width. Only what
// can show on the canvas is laid out: no more lines than its height holds, none wider than it.
TextLayout lay_out(std::string_view text, const TextStyle& style);
// The box a text covers when drawn from (x, y) in `style`.
Rect text_box(float x, float y, std::string_view text, const TextStyle& style);

// One black copy of a text under it: its offset in canvas pixels and its opacity, as a share
// of the text's.
struct EdgeCopy {
    float dx, dy, alpha;
};
// The copies an edge is made of, the farthest first; none for `TextEdge::none`.
std::span<const EdgeCopy> edge_copies(TextEdge edge);
// How far out of its text's box an edge reaches, in canvas pixels.
inline constexpr float edge_reach = 2;

// What tells apart every way a text is rasterised: its font, wrap width, line spacing, corner
// colours, edge and characters; not its alpha, which applies when it is drawn. Backends keep their
// rasterised texts by it.
std::string text_cache_key(std::string_view text, const TextStyle& style);

}  // namespace mw
