/*
 * Strict readers for numbers and quoted strings, which return nothing on malformed input rather
 * than a partial value. parse_decimal and hex_value must match their whole input, while
 * read_quoted stops at the closing quote and hands back what follows. Its numeric escapes go
 * through hex_digits to hex_value, and code points through append_utf8.
 */
#include "platform/text.hpp"

#include <cerrno>
#include <cstdlib>

#include "platform/text_layout.hpp"

namespace mw {

namespace {

// The lead byte carries the high bits and each further byte six more: U+20AC becomes E2 82 AC.
// Surrogates are not checked here, so the caller must have replaced them.
void append_utf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Exactly `count` hex digits from the start of `text`.
std::optional<unsigned> hex_digits(std::string_view text, std::size_t count) {
    if (text.size() < count) return std::nullopt;
    return hex_value(text.substr(0, count));
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// Accepts "-3", ".5", "5." and "2e-3"; refuses a leading plus, spaces, a lone "." and words such
// as "inf", which strtod alone would take.
std::optional<double> parse_decimal(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    std::size_t digits = 0;
    for (; i < s.size() && is_digit(s[i]); ++i) ++digits;
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && is_digit(s[i]); ++i) ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        const std::size_t first = i;
        while (i < s.size() && is_digit(s[i])) ++i;
        if (i == first) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    // The syntax is checked above, so strtod reads exactly these characters, in the "C" locale
    // the game never leaves.
    const std::string text(s);
    // strtod sets errno on a range error but never resets it, so a stale ERANGE would reject a
    // good number. With it cleared, "1e999" is refused instead of coming back as infinity.
    errno = 0;
    const double value = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE) return std::nullopt;
    return value;
}

std::optional<unsigned> hex_value(std::string_view digits) {
    // Eight digits fill 32 bits, so a ninth would shift the first one out.
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    unsigned value = 0;
    for (char c : digits) {
        value <<= 4;
        if (c >= '0' && c <= '9') {
            value |= static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            value |= static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            value |= static_cast<unsigned>(c - 'A' + 10);
        } else {
            return std::nullopt;
        }
    }
    return value;
}

// The text must begin with the opening quote. `rest` is written only on success, so after a
// failure it holds whatever the caller had there. A string that ends before its closing quote, or
// an escape the chosen dialect lacks, fails the whole read.
std::optional<std::string> read_quoted(std::string_view text, Escapes escapes,
                                       std::string_view* rest) {
    if (text.empty() || text.front() != '"') return std::nullopt;
    const bool json = escapes == Escapes::json;
    std::string out;
    std::size_t i = 1;
    while (i < text.size()) {
        const char c = text[i++];
        if (c == '"') {
            if (rest) *rest = text.substr(i);
            // A JSON string is Unicode text: bytes that are not UTF-8 come out replaced.
            return json ? utf8_repaired(out) : out;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (i >= text.size()) return std::nullopt;
        const char e = text[i++];
        switch (e) {
            case '"':
            case '\\':
                out += e;
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case '/':
                if (!json) return std::nullopt;
                out += '/';
                break;
            case 'b':
                if (!json) return std::nullopt;
                out += '\b';
                break;
            case 'f':
                if (!json) return std::nullopt;
                out += '\f';
                break;
            case 'x': {
                // Exactly two digits give one raw byte, so "\x414" is "A" followed by "4". The
                // byte is not checked as UTF-8, and a multi-byte character can be spelled as
                // several such escapes.
                auto byte = json ? std::nullopt : hex_digits(text.substr(i), 2);
                if (!byte) return std::nullopt;
                out += static_cast<char>(*byte);
                i += 2;
                break;
            }
            case 'u': {
                auto cp = json ? hex_digits(text.substr(i), 4) : std::nullopt;
                if (!cp) return std::nullopt;
                i += 4;
                // A high surrogate takes the next escape only if that is a low one: D83D then DE00
                // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. Otherwise `i` stays before the
                // second escape, which the loop then reads on its own.
                if (*cp >= 0xD800 && *cp < 0xDC00 && text.substr(i, 2) == "\\u") {
                    auto low = hex_digits(text.substr(i + 2), 4);
                    if (low && *low >= 0xDC00 && *low < 0xE000) {
                        *cp = 0x10000 + ((*cp - 0xD800) << 10) + (*low - 0xDC00);
                        i += 6;
                    }
                }
                // A surrogate left without its partner is no character.
                if (*cp >= 0xD800 && *cp < 0xE000) *cp = 0xFFFD;
                append_utf8(out, *cp);
                break;
            }
            default:
                return std::nullopt;
        }
    }
    // The input ran out before a closing quote.
    return std::nullopt;
}

}  // namespace mw
