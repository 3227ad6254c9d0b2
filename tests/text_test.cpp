/*
 * Runs tables of literal inputs through the text readers: quoted strings, hexadecimal digits and
 * decimal numbers. Each row pairs an input with the exact value expected, or with `std::nullopt`
 * where the reader must refuse the whole input rather than return the part it understood. The
 * tests share no state, and each row prints its input on failure, so a new case needs only a new
 * row.
 */
#include <gtest/gtest.h>

#include "platform/text.hpp"

namespace mw {
namespace {

// One decoder reads the save file's quoted values and scripted play's JSON strings; each kind
// takes its own escapes and refuses the other's.
TEST(ReadQuoted, EachKindTakesItsOwnEscapes) {
    const struct {
        // The input with its quotes and escapes still in place; raw literals keep each backslash
        // as the reader meets it.
        std::string text;
        Escapes escapes;
        std::optional<std::string> value;
        // What follows the closing quote, its leading space included; it counts only in rows that
        // have a value.
        std::string rest;
    } cases[] = {
        {R"("a\"b\\c\nd\re\tf")", Escapes::ini, "a\"b\\c\nd\re\tf", ""},
        {R"("a\"b\\c\nd\re\tf")", Escapes::json, "a\"b\\c\nd\re\tf", ""},
        {R"("\x41\x7f")", Escapes::ini, "A\x7f", ""},
        {R"("\x41")", Escapes::json, std::nullopt, ""},
        {R"("\x4")", Escapes::ini, std::nullopt, ""},
        {R"("\x4)", Escapes::ini, std::nullopt, ""},
        {R"("\u00e9")", Escapes::json, "é", ""},
        {R"("\ud83d\ude00")", Escapes::json, "😀", ""},
        {R"("\u00e9")", Escapes::ini, std::nullopt, ""},
        {R"("\u00g9")", Escapes::json, std::nullopt, ""},
        {R"("\u00e")", Escapes::json, std::nullopt, ""},
        {R"("\/\b\f")", Escapes::json, "/\b\f", ""},
        {R"("\/")", Escapes::ini, std::nullopt, ""},
        {R"("a\qb")", Escapes::json, std::nullopt, ""},
        {R"("a\qb")", Escapes::ini, std::nullopt, ""},
        {R"("cut off)", Escapes::ini, std::nullopt, ""},
        {R"("ends in a backslash\)", Escapes::json, std::nullopt, ""},
        {R"(no quote")", Escapes::json, std::nullopt, ""},
        {"", Escapes::ini, std::nullopt, ""},
        {R"("" and more)", Escapes::json, "", " and more"},
        {R"("Sam" ; a comment)", Escapes::ini, "Sam", " ; a comment"},
        // A JSON string is text: a surrogate without its partner and bytes that are not UTF-8
        // come out as U+FFFD; an INI value keeps its bytes.
        {R"("a\ud800b")", Escapes::json, "a\uFFFDb", ""},
        {R"("\udc00")", Escapes::json, "\uFFFD", ""},
        {R"("\ud83d\u0041")", Escapes::json, "\uFFFDA", ""},
        {"\"\xC0\x80\"", Escapes::json, "\uFFFD\uFFFD", ""},
        {"\"\xC0\x80\"", Escapes::ini, "\xC0\x80", ""},
        {R"("\xff")", Escapes::ini, "\xff", ""},
    };
    for (const auto& c : cases) {
        // Starts as a marker no row expects, so a successful read that forgot to set it would fail
        // below.
        std::string_view rest = "untouched";
        EXPECT_EQ(read_quoted(c.text, c.escapes, &rest), c.value) << c.text;
        if (c.value) {
            EXPECT_EQ(rest, c.rest) << c.text;
        }
    }
}

TEST(HexValue, DigitsOfEitherCaseAndNothingElse) {
    const struct {
        std::string digits;
        // Eight digits fill a 32-bit unsigned, so `ffffffff` equals `~0u` and a ninth digit is
        // refused instead of wrapping.
        std::optional<unsigned> value;
    } cases[] = {{"0", 0},
                 {"ff", 255},
                 {"FF", 255},
                 {"00e9", 0xE9},
                 {"ffffffff", ~0u},
                 {"", std::nullopt},
                 {"g", std::nullopt},
                 {"1 ", std::nullopt},
                 {"-1", std::nullopt},
                 {"123456789", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(hex_value(c.digits), c.value) << c.digits;
}

// Decimals read the same in every build: the plain forms, and nothing a save or a command
// should not hold.
TEST(ParseDecimal, PlainDecimalsAndNothingElse) {
    const struct {
        std::string text;
        // Digits may be missing on one side of the point but not both. Magnitudes beyond a
        // double's range, such as 1e400 and 1e-400, are refused, not turned into infinity or zero.
        std::optional<double> value;
    } cases[] = {
        {"0", 0.0},
        {"42", 42.0},
        {"-7", -7.0},
        {"3.25", 3.25},
        {"-0.5", -0.5},
        {".5", 0.5},
        {"5.", 5.0},
        {"1e3", 1000.0},
        {"2.5E-1", 0.25},
        {"1e+2", 100.0},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e400", std::nullopt},
        {"1e-400", std::nullopt},
        {"12abc", std::nullopt},
    };
    for (const auto& c : cases) {
        // Exact comparison works because the table's fractions, such as 3.25 and 0.25, are exact
        // in binary; a row like 0.1 would depend on rounding.
        EXPECT_EQ(parse_decimal(c.text), c.value) << c.text;
        EXPECT_EQ(parse_whole<double>(c.text), c.value) << c.text;
    }
    // 412.5 is 825/2, which a float holds exactly.
    EXPECT_EQ(parse_whole<float>("412.5"), 412.5f);
}

}  // namespace
}  // namespace mw
