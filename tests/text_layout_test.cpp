#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/text_layout.hpp"
#include "platform/text_metrics.hpp"

namespace mw {
namespace {

// Ten pixels a character.
float measure(std::string_view s) {
    float chars = 0;
    for (std::size_t i = 0; i < s.size(); i += utf8_length(s, i)) chars += 1;
    return chars * 10;
}
TEST(TextLayout, BreaksBetweenWordsAtHashesAndInsideOverlongWords) {
    const struct {
        std::string text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", 100, {"one two", "three"}},
        {"one two three", 130, {"one two three"}},
        {"one two#three", 1000, {"one two", "three"}},
        {"#", 100, {"", ""}},
        {"", 100, {""}},
        {"   Title", 100, {"   Title"}},
        {"abcdefghijklmnopqrstuvwxy", 100, {"abcdefghij", "klmnopqrst", "uvwxy"}},
        {"hi abcdefghijklmno", 100, {"hi", "abcdefghij", "klmno"}},
        {"abcdefghijklmno hi", 100, {"abcdefghij", "klmno hi"}},
        {"山田山田山田山田山田山田", 50, {"山田山田山", "田山田山田", "山田"}},
        {"one two three", -1, {"one two three"}},
        {"x", 5, {"x"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wrap_lines(c.text, c.width, measure), c.lines) << c.text;
    }
}

// A name or a line may hold one word of any length; breaking it measures each piece once or a
// few times, never the rest of the word again for every line cut from it.
TEST(TextLayout, ALongUnbrokenWordCostsTimeInProportionToItsLength) {
    for (std::size_t length : {1000u, 100000u}) {
        std::size_t measured = 0;  // characters, over every call
        const MeasureFn counting = [&](std::string_view s) {
            measured += s.size();
            return measure(s);
        };
        const std::string word(length, 'w');
        const auto lines = wrap_lines("Hi " + word + "!", 100, counting);
        ASSERT_EQ(lines.size(), 2 + length / 10);
        EXPECT_EQ(lines.front(), "Hi");
        EXPECT_EQ(lines[1], "wwwwwwwwww");
        EXPECT_EQ(lines.back(), "!");
        EXPECT_LT(measured, 12 * length) << length << " characters";
    }
    // Asked for a few lines, it stops there.
    std::size_t measured = 0;
    const auto first = wrap_lines(
        std::string(1000000, 'w'), 100,
        [&](std::string_view s) {
            measured += s.size();
            return measure(s);
        },
        3);
    EXPECT_EQ(first.size(), 3u);
    EXPECT_LT(measured, 10000u);
}

// Whatever a text holds, only what the canvas can show is laid out, in the core's own fonts.
TEST(TextLayout, ATextIsLaidOutOnlyAsFarAsTheCanvasReaches) {
    const std::string name(1 << 20, 'n');
    TextStyle unwrapped;
    const TextLayout label = lay_out(name, unwrapped);
    ASSERT_EQ(label.lines.size(), 1u);
    EXPECT_LE(text_width(FontId::dialogue, label.lines[0]), canvas_width);
    EXPECT_GT(text_width(FontId::dialogue, label.lines[0] + "nn"), canvas_width);

    TextStyle wrapped;
    wrapped.wrap_width = 700;
    wrapped.line_spacing = 24;
    const TextLayout dialogue = lay_out("Hi, " + name + "!", wrapped);
    EXPECT_EQ(dialogue.lines.size(), static_cast<std::size_t>(canvas_height / 24) + 1);
    for (const auto& line : dialogue.lines) {
        EXPECT_LE(text_width(FontId::dialogue, line), 700);
    }
    // An ordinary text is laid out whole.
    EXPECT_EQ(lay_out("Hi, Sam!#See you.", wrapped).lines,
              (std::vector<std::string>{"Hi, Sam!", "See you."}));
}

// Only well-formed UTF-8 counts as characters: each byte of an overlong form, a surrogate, a
// value past U+10FFFF or a cut-off sequence is damaged on its own, and repairing replaces each
// such byte with U+FFFD and touches nothing else.
TEST(Utf8, OnlyWellFormedSequencesAreCharacters) {
    const std::string fffd = "\xEF\xBF\xBD";
    const struct {
        std::string text;
        bool valid;
        std::string repaired;
    } cases[] = {
        {"", true, ""},
        {"plain", true, "plain"},
        {std::string("nul\0inside", 10), true, std::string("nul\0inside", 10)},
        {"Zoë € 山 😀 \xF4\x8F\xBF\xBF", true, "Zoë € 山 😀 \xF4\x8F\xBF\xBF"},
        {fffd, true, fffd},
        {"\xC0\x80", false, fffd + fffd},             // overlong NUL
        {"\xC1\xBF", false, fffd + fffd},             // overlong
        {"\xE0\x80\xAF", false, fffd + fffd + fffd},  // overlong '/'
        {"\xF0\x80\x80\xAF", false, fffd + fffd + fffd + fffd},
        {"\xED\xA0\x80", false, fffd + fffd + fffd},             // a lone surrogate
        {"\xED\x9F\xBF", true, "\xED\x9F\xBF"},                  // just below the surrogates
        {"\xF4\x90\x80\x80", false, fffd + fffd + fffd + fffd},  // past U+10FFFF
        {"\xF5\x80", false, fffd + fffd},
        {"\xFF", false, fffd},
        {"a\xE2\x82", false, "a" + fffd + fffd},          // cut off
        {"\x80 and \xBF", false, fffd + " and " + fffd},  // continuation bytes alone
    };
    for (const auto& c : cases) {
        EXPECT_EQ(is_utf8(c.text), c.valid) << testing::PrintToString(c.text);
        EXPECT_EQ(utf8_repaired(c.text), c.repaired) << testing::PrintToString(c.text);
        EXPECT_TRUE(is_utf8(utf8_repaired(c.text)));
    }
}

// A backend keeps each rasterised text by its key, so two styles that rasterise differently must
// never share one: an edged text drawn from an unedged one's picture would lose its edge.
TEST(TextCacheKey, TellsApartEveryEdgeButNotTheAlpha) {
    TextStyle style;
    std::set<std::string> keys;
    for (TextEdge edge : {TextEdge::none, TextEdge::soft, TextEdge::ring, TextEdge::wide}) {
        style.edge = edge;
        EXPECT_TRUE(keys.insert(text_cache_key("Sophia", style)).second);
        EXPECT_EQ(edge_copies(edge).empty(), edge == TextEdge::none);
        for (const EdgeCopy& c : edge_copies(edge)) {
            EXPECT_LE(std::max(std::abs(c.dx), std::abs(c.dy)), edge_reach);
        }
    }
    TextStyle faded = style;
    faded.alpha = 0.3f;
    EXPECT_EQ(text_cache_key("Sophia", faded), text_cache_key("Sophia", style));
}

}  // namespace
}  // namespace mw
