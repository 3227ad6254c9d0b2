// The glyph tables the build makes from the shipped fonts, at the pixel sizes the game draws
// them (tools/glyph_tables.cpp writes their data). With them the core measures text exactly as
// the fonts' own shaping lays it out, so every backend and the story checker break every line
// at the same place without a font library of their own.
//
// A text's glyphs are its characters, one each, except where a ligature joins two or three
// into one. Advances and kerning are in 1/64 canvas pixels, as the shaper places glyphs; ink is
// in whole pixels from the glyph's pen position, as the rasteriser draws it.
#pragma once

#include <cstdint>
#include <span>

#include "platform/services.hpp"

namespace mw::glyphs {

struct Glyph {
    std::int32_t advance;
    std::int16_t ink_left;
    std::int16_t ink_width;
};

// Characters `first` to `last` are the glyphs from `glyph` on, one each in order.
struct CharRange {
    char32_t first;
    char32_t last;
    std::uint32_t glyph;
};

// Two or three characters drawn as one glyph; `third` is 0 for two.
struct Ligature {
    char32_t first;
    char32_t second;
    char32_t third;
    std::uint32_t glyph;
};

// The change to `first`'s advance when `second` follows it; `pair` is first << 16 | second.
struct Kerning {
    std::uint32_t pair;
    std::int32_t adjust;
};

struct FontTable {
    std::int32_t line_height;  // whole pixels from one line's top to the next's
    std::int32_t ascent;       // whole pixels from a line's top to its baseline
    // Glyph 0 stands in for a character that no face has.
    std::span<const Glyph> glyphs;
    std::span<const CharRange> chars;     // by `first`
    std::span<const Ligature> ligatures;  // longest first
    std::span<const Kerning> kerning;     // by `pair`
};

const FontTable& table(FontId font);

}  // namespace mw::glyphs
