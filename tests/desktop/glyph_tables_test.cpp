// The core's glyph tables against SDL_ttf, which draws the desktop's text: every line of the
// shipped chapters breaks where SDL_ttf's own measure would break it, so what the checker
// passes is what a player sees, and the browser, measuring with the same tables, breaks it
// there too.
#include <gtest/gtest.h>

#include <random>

#include "chapters/embedded_story.hpp"
#include "chapters/story_checker.hpp"
#include "platform/text_metrics.hpp"
#include "shipped_fonts.hpp"
#include "story/layout.hpp"

namespace mw {
namespace {

float sdl_width(FontId font, std::string_view text) {
    return test::shipped_fonts().width(font, text);
}

TEST(GlyphTables, EveryShippedLineAndCaptionBreaksWhereSdlTtfBreaksIt) {
    const CheckedStory story = load_story(embedded_story_sources(), TextFit{});
    ASSERT_TRUE(story.faults.empty());
    ASSERT_FALSE(story.chapters.empty());
    Store sample;  // the name and the count the checker fills in
    sample.followers = 1234;
    int texts = 0;
    for (const auto& [number, script] : story.chapters) {
        for (const Frame& frame : script.frames) {
            std::vector<const Op*> ops;
            for (const Op& op : frame.common) ops.push_back(&op);
            for (const Version& v : frame.versions) {
                for (const Op& op : v.ops) ops.push_back(&op);
            }
            for (const Op* op : ops) {
                if (op->kind != OpKind::line && op->kind != OpKind::option) continue;
                SCOPED_TRACE(script.file + ":" + std::to_string(op->source_line));
                TextStyle style;
                style.wrap_width =
                    op->kind == OpKind::line ? layout::dialogue_wrap : layout::caption_wrap;
                const std::string shown = fill_in(op->text, sample);
                const auto by_sdl = wrap_lines(shown, style.wrap_width, [](std::string_view s) {
                    return sdl_width(FontId::dialogue, s);
                });
                EXPECT_EQ(lay_out(shown, style).lines, by_sdl);
                for (const std::string& line : by_sdl) {
                    EXPECT_EQ(text_width(FontId::dialogue, line), sdl_width(FontId::dialogue, line))
                        << line;
                }
                ++texts;
            }
        }
    }
    EXPECT_GT(texts, 0);
}

// Text the writers may yet type: random words of Latin-1 letters, digits and punctuation,
// dashes, quotes and the ellipsis, in every font, with every font's line height and ascent.
TEST(GlyphTables, LatinWordsMeasureAsSdlTtfMeasuresThemInEveryFont) {
    std::u32string alphabet = U"–—‘’‚“”„…€™";
    for (char32_t c = 0x21; c < 0x7F; ++c) alphabet += c;
    for (char32_t c = 0xC0; c <= 0xFF; ++c) alphabet += c;
    std::mt19937 rng(20261224);
    for (FontId font : {FontId::dialogue, FontId::chapter, FontId::chapter_title}) {
        SCOPED_TRACE(static_cast<int>(font));
        EXPECT_EQ(line_height(font), test::shipped_fonts().line_height(font));
        EXPECT_EQ(line_ascent(font), test::shipped_fonts().ascent(font));
        for (int i = 0; i < 3000; ++i) {
            std::string word;
            for (std::size_t n = 1 + rng() % 10; n > 0; --n) {
                const char32_t c = alphabet[rng() % alphabet.size()];
                if (c < 0x80) {
                    word += static_cast<char>(c);
                } else if (c < 0x800) {
                    word += static_cast<char>(0xC0 | (c >> 6));
                    word += static_cast<char>(0x80 | (c & 0x3F));
                } else {
                    word += static_cast<char>(0xE0 | (c >> 12));
                    word += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                    word += static_cast<char>(0x80 | (c & 0x3F));
                }
            }
            if (rng() % 3 == 0) word = "fi" + word + " " + word;
            ASSERT_EQ(text_width(font, word), sdl_width(font, word)) << word;
        }
    }
}

}  // namespace
}  // namespace mw
