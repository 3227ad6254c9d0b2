#include "platform/text_layout.hpp"

#include <algorithm>

namespace mw {

namespace {

// No line holds more characters than the canvas has pixels across, which bounds every search.
constexpr std::size_t max_line_chars = 1024;
constexpr float infinite_width = std::numeric_limits<float>::infinity();

}  // namespace

std::size_t utf8_length(std::string_view text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) return 1;
    // The well-formed sequences of Unicode: no overlong forms (C0, C1, E0 80-9F, F0 80-8F), no
    // surrogates (ED A0-BF) and nothing above U+10FFFF (F4 90-BF, F5-FF).
    std::size_t n = 0;
    unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        return 1;
    }
    if (i + n > text.size()) return 1;
    const auto second = static_cast<unsigned char>(text[i + 1]);
    if (second < low || second > high) return 1;
    for (std::size_t k = 2; k < n; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    }
    return n;
}

bool utf8_damaged_at(std::string_view text, std::size_t i) {
    return static_cast<unsigned char>(text[i]) >= 0x80 && utf8_length(text, i) == 1;
}

bool is_utf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); i += utf8_length(text, i)) {
        if (utf8_damaged_at(text, i)) return false;
    }
    return true;
}

std::string utf8_repaired(std::string_view text) {
    if (is_utf8(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = utf8_length(text, i);
        if (utf8_damaged_at(text, i)) {
            out += replacement_character;
        } else {
            out.append(text.substr(i, n));
        }
        i += n;
    }
    return out;
}

char32_t utf8_codepoint(std::string_view text, std::size_t i) {
    const std::size_t n = utf8_length(text, i);
    const auto first = static_cast<unsigned char>(text[i]);
    if (n == 1) return first < 0x80 ? first : 0xFFFD;
    char32_t c = first & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k)
        c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    return c;
}

std::size_t fitting_prefix(std::string_view text, float width, const MeasureFn& measure,
                           std::size_t* chars, std::size_t guess) {
    std::vector<std::size_t> ends;  // ends[k - 1]: the byte after the first k characters
    auto count_up_to = [&](std::size_t k) {
        while (ends.size() < k && ends.size() < max_line_chars) {
            const std::size_t at = ends.empty() ? 0 : ends.back();
            if (at >= text.size()) break;
            ends.push_back(at + utf8_length(text, at));
        }
        return ends.size();
    };
    auto fits = [&](std::size_t k) { return measure(text.substr(0, ends[k - 1])) <= width; };
    auto found = [&](std::size_t k) {
        if (chars) *chars = k;
        return ends[k - 1];
    };
    // From the guess (the length of the piece before, which the next one mostly matches), the
    // step doubles away from it until a count fits and the next does not; halving closes in.
    std::size_t lo = 0;  // the first lo characters fit
    std::size_t hi = 0;  // the first hi characters do not
    const std::size_t first = count_up_to(std::max<std::size_t>(guess, 1));
    if (fits(first)) {
        lo = first;
        for (std::size_t step = guess > 0 ? 1 : 8;; step *= 2) {
            const std::size_t n = count_up_to(lo + step);
            if (n == lo) return found(lo);  // all of it fits, or as many characters as may
            if (!fits(n)) {
                hi = n;
                break;
            }
            lo = n;
        }
    } else {
        hi = first;
        for (std::size_t step = 1; hi > step; step *= 2) {
            if (fits(hi - step)) {
                lo = hi - step;
                break;
            }
            hi -= step;
        }
    }
    while (hi - lo > 1) {
        const std::size_t mid = (lo + hi) / 2;
        (fits(mid) ? lo : hi) = mid;
    }
    return found(lo == 0 ? 1 : lo);
}

namespace {

void wrap_paragraph(std::string_view para, float width, const MeasureFn& measure,
                    std::size_t max_lines, std::vector<std::string>& lines) {
    // Words are measured one at a time and a line's width is their sum with the blanks
    // between, so each word is shaped once however long the paragraph.
    const float blank = measure(" ");
    std::string line;
    float line_width = 0;
    bool any = false;
    std::size_t i = 0;
    while (i < para.size() || !any) {
        if (lines.size() >= max_lines) return;
        std::size_t space = para.find(' ', i);
        std::string_view word =
            para.substr(i, space == std::string_view::npos ? para.size() - i : space - i);
        i = space == std::string_view::npos ? para.size() : space + 1;
        // A word of more characters than any line holds is not shaped whole: it is broken below.
        const float word_width = word.empty()                       ? 0.0f
                                 : word.size() > 4 * max_line_chars ? infinite_width
                                                                    : measure(word);
        if (!any) {
            line = std::string(word);
            line_width = word_width;
            any = true;
        } else if (line_width + blank + word_width <= width) {
            line += ' ';
            line.append(word);
            line_width += blank + word_width;
        } else {
            lines.push_back(std::move(line));
            line = std::string(word);
            line_width = word_width;
        }
        // A word too wide for a line of its own (the line then holds it alone) is broken
        // between characters, each piece measured on its own.
        if (line_width > width) {
            std::string_view rest = word;
            std::size_t piece = 0;  // characters in the piece before
            while (lines.size() < max_lines) {
                const std::size_t cut = fitting_prefix(rest, width, measure, &piece, piece);
                if (cut >= rest.size()) break;
                lines.emplace_back(rest.substr(0, cut));
                rest.remove_prefix(cut);
            }
            if (lines.size() >= max_lines) return;
            line = std::string(rest);
            line_width = measure(rest);
        }
        if (i >= para.size() && space == std::string_view::npos) break;
    }
    if (lines.size() < max_lines) lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> wrap_lines(std::string_view text, float width, const MeasureFn& measure,
                                    std::size_t max_lines) {
    std::vector<std::string> lines;
    while (lines.size() < max_lines) {
        std::size_t hash = text.find('#');
        std::string_view para = text.substr(0, hash);
        if (width < 0) {
            lines.emplace_back(para);
        } else {
            wrap_paragraph(para, width, measure, max_lines, lines);
        }
        if (hash == std::string_view::npos) break;
        text.remove_prefix(hash + 1);
    }
    return lines;
}

}  // namespace mw
