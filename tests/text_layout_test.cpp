#include <gtest/gtest.h>

#include "platform/text_layout.hpp"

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
        {"山田山田山田山田山田山田", 50, {"山田山田山", "田山田山田", "山田"}},
        {"one two three", -1, {"one two three"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wrap_lines(c.text, c.width, measure), c.lines) << c.text;
    }
}

}  // namespace
}  // namespace mw
