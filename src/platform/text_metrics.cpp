#include "platform/text_metrics.hpp"

#include <algorithm>
#include <string>

#include "platform/glyph_tables.hpp"
#include "platform/text_layout.hpp"

namespace mw {

namespace {

using glyphs::FontTable;

// Finds the first range that starts after c and steps back one, so the ranges must be sorted by
// first and must not overlap. With a range 32-126 whose glyph is 1, 'A' (65) gives 1 + 33 = 34. A
// character in no range gets glyph 0.
std::uint32_t glyph_of(const FontTable& t, char32_t c) {
    auto it = std::upper_bound(t.chars.begin(), t.chars.end(), c,
                               [](char32_t v, const glyphs::CharRange& r) { return v < r.first; });
    if (it == t.chars.begin()) return 0;
    --it;
    return c <= it->last ? it->glyph + static_cast<std::uint32_t>(c - it->first) : 0;
}

// The pair packs the first glyph into the high 16 bits, so glyphs 3 and 5 look up 196613. The
// table must be sorted by that number and glyph numbers must stay below 65536.
int kerning(const FontTable& t, std::uint32_t first, std::uint32_t second) {
    const std::uint32_t pair = (first << 16) | second;
    auto it =
        std::lower_bound(t.kerning.begin(), t.kerning.end(), pair,
                         [](const glyphs::Kerning& k, std::uint32_t p) { return k.pair < p; });
    return it != t.kerning.end() && it->pair == pair ? it->adjust : 0;
}

// The glyphs of a text: one a character, but for the ligatures the font joins. Into `out`,
// whose room is kept from call to call: checking a story measures hundreds of thousands of
// texts, and a new vector for each was most of its cost.
void glyphs_of(const FontTable& t, std::string_view text, std::vector<std::uint32_t>& out) {
    thread_local std::vector<char32_t> chars;
    chars.clear();
    out.clear();
    for (std::size_t i = 0; i < text.size(); i += utf8_length(text, i)) {
        chars.push_back(utf8_codepoint(text, i));
    }
    for (std::size_t i = 0; i < chars.size();) {
        std::size_t joined = 0;
        for (const glyphs::Ligature& l : t.ligatures) {
            const std::size_t length = l.third ? 3 : 2;
            if (i + length > chars.size() || chars[i] != l.first || chars[i + 1] != l.second ||
                (l.third && chars[i + 2] != l.third)) {
                continue;
            }
            out.push_back(l.glyph);
            joined = length;
            break;
        }
        if (joined == 0) {
            out.push_back(glyph_of(t, chars[i]));
            joined = 1;
        }
        i += joined;
    }
}

// Whole pixels below a position in 1/64 pixels.
int pixels_below(long position) {
    // Division alone rounds towards zero, which would shift ink left of the start by a pixel; this
    // rounds down: -1 gives -1, -64 gives -1 and -65 gives -2.
    return static_cast<int>(position >= 0 ? position / 64 : -((-position + 63) / 64));
}

}  // namespace

float text_width(FontId font, std::string_view line) {
    const FontTable& t = glyphs::table(font);
    thread_local std::vector<std::uint32_t> glyphs;
    glyphs_of(t, line, glyphs);
    long pen = 0;  // 1/64 pixels
    int left = 0, right = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (i > 0) pen += kerning(t, glyphs[i - 1], glyphs[i]);
        const glyphs::Glyph& g = t.glyphs[glyphs[i]];
        const int ink = pixels_below(pen) + g.ink_left;
        left = std::min(left, ink);
        right = std::max(right, ink + g.ink_width);
        pen += g.advance;
    }
    right = std::max(right, pixels_below(pen));
    return static_cast<float>(right - left);
}

float line_height(FontId font) {
    return static_cast<float>(glyphs::table(font).line_height);
}

float line_ascent(FontId font) {
    return static_cast<float>(glyphs::table(font).ascent);
}

TextLayout lay_out(std::string_view text, const TextStyle& style) {
    TextLayout layout;
    layout.line_spacing = style.line_spacing > 0 ? style.line_spacing : line_height(style.font);
    const MeasureFn measure = [&](std::string_view s) { return text_width(style.font, s); };
    // Nothing past the canvas's edges shows, so a text is laid out only as far as the canvas
    // reaches: as many lines as its height holds, each cut at its width. A name of a million
    // characters then costs no more to draw than one that fills the screen.
    const auto max_lines =
        static_cast<std::size_t>(canvas_height / std::max(layout.line_spacing, 1.0f)) + 1;
    layout.lines = wrap_lines(text, style.wrap_width, measure, max_lines);
    for (std::string& line : layout.lines) {
        // An empty line must not reach fitting_prefix, which takes at least one character to be
        // there. The cut falls between characters, so no UTF-8 sequence is split.
        const std::size_t shown = line.empty() ? 0 : fitting_prefix(line, canvas_width, measure);
        if (shown < line.size()) line.resize(shown);
    }
    return layout;
}

Rect text_box(float x, float y, std::string_view text, const TextStyle& style) {
    const TextLayout layout = lay_out(text, style);
    float width = 0;
    for (const std::string& line : layout.lines)
        width = std::max(width, text_width(style.font, line));
    // Spacing counts between tops and the last line adds its own height: three lines at spacing 20
    // and height 18 make 58. wrap_lines gives at least one line here, even for an empty text, so
    // the subtraction can't wrap round.
    const float height =
        layout.line_spacing * static_cast<float>(layout.lines.size() - 1) + line_height(style.font);
    return {x, y, width, height};
}

// The arrays are static, so the returned span stays valid after the call. An offset beyond 2 would
// also need a larger edge_reach.
std::span<const EdgeCopy> edge_copies(TextEdge edge) {
    static constexpr EdgeCopy soft[] = {
        {-1, 0, 0.45f}, {1, 0, 0.45f}, {0, -1, 0.45f}, {0, 1, 0.45f}};
    static constexpr EdgeCopy ring[] = {{-1, 0, 0.7f},  {1, 0, 0.7f},  {0, -1, 0.7f}, {0, 1, 0.7f},
                                        {-1, -1, 0.7f}, {1, -1, 0.7f}, {-1, 1, 0.7f}, {1, 1, 0.7f}};
    static constexpr EdgeCopy wide[] = {
        {-2, 0, 0.45f},  {2, 0, 0.45f},  {0, -2, 0.45f}, {0, 2, 0.45f},
        {-2, -2, 0.45f}, {2, -2, 0.45f}, {-2, 2, 0.45f}, {2, 2, 0.45f},
        {-1, 0, 0.9f},   {1, 0, 0.9f},   {0, -1, 0.9f},  {0, 1, 0.9f},
        {-1, -1, 0.9f},  {1, -1, 0.9f},  {-1, 1, 0.9f},  {1, 1, 0.9f}};
    switch (edge) {
        case TextEdge::soft:
            return soft;
        case TextEdge::ring:
            return ring;
        case TextEdge::wide:
            return wide;
        case TextEdge::none:
            break;
    }
    return {};
}

// Each number ends in a slash, colours take three raw bytes apiece and the edge one character, so
// the fields can't run together. The text comes last and may hold slashes itself. The key can
// contain zero bytes and must be handled by length.
std::string text_cache_key(std::string_view text, const TextStyle& style) {
    std::string key;
    key.reserve(text.size() + 48);
    key += static_cast<char>('0' + static_cast<int>(style.font));
    key += std::to_string(style.wrap_width) + "/" + std::to_string(style.line_spacing) + "/";
    for (const Color& c : {style.colors.top_left, style.colors.top_right, style.colors.bottom_right,
                           style.colors.bottom_left}) {
        key += static_cast<char>(c.r);
        key += static_cast<char>(c.g);
        key += static_cast<char>(c.b);
    }
    key += '/';
    key += static_cast<char>('0' + static_cast<int>(style.edge));
    key.append(text);
    return key;
}

float Canvas::text_width(FontId font, std::string_view text) {
    // Without the qualifier the name would find this member and call itself forever.
    return mw::text_width(font, text);
}

}  // namespace mw
