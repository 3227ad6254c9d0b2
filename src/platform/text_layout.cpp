#include "platform/text_layout.hpp"

#include <algorithm>

namespace mw {

std::size_t utf8_length(std::string_view text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t n = c < 0x80           ? 1
                    : (c >> 5) == 0x6  ? 2
                    : (c >> 4) == 0xE  ? 3
                    : (c >> 3) == 0x1E ? 4
                                       : 1;
    if (i + n > text.size()) return 1;
    for (std::size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    }
    return n;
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

namespace {

// The longest run of whole characters from the start of `word` that fits `width`; at least
// one character, so that every call makes progress.
std::size_t fitting_prefix(std::string_view word, float width, const MeasureFn& measure) {
    // No line holds more characters than it has pixels, which bounds the search.
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < word.size() && ends.size() < 1024; i += utf8_length(word, i)) {
        ends.push_back(i + utf8_length(word, i));
    }
    std::size_t lo = 0, hi = ends.size();  // ends[lo - 1] fits; ends[hi] does not
    while (lo < hi) {
        std::size_t mid = (lo + hi + 1) / 2;
        if (measure(word.substr(0, ends[mid - 1])) <= width) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return lo == 0 ? ends.front() : ends[lo - 1];
}

void wrap_paragraph(std::string_view para, float width, const MeasureFn& measure,
                    std::vector<std::string>& lines) {
    // Words are measured one at a time and a line's width is their sum with the blanks
    // between, so each word is shaped once however long the paragraph.
    const float blank = measure(" ");
    std::string line;
    float line_width = 0;
    bool any = false;
    std::size_t i = 0;
    while (i < para.size() || !any) {
        std::size_t space = para.find(' ', i);
        std::string_view word =
            para.substr(i, space == std::string_view::npos ? para.size() - i : space - i);
        i = space == std::string_view::npos ? para.size() : space + 1;
        const float word_width = word.empty() ? 0.0f : measure(word);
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
        // A word too wide for a line of its own is broken between characters.
        while (line_width > width && line.size() > 1) {
            std::size_t cut = fitting_prefix(line, width, measure);
            if (cut >= line.size()) break;
            lines.push_back(line.substr(0, cut));
            line.erase(0, cut);
            line_width = measure(line);
        }
        if (i >= para.size() && space == std::string_view::npos) break;
    }
    lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> wrap_lines(std::string_view text, float width, const MeasureFn& measure) {
    std::vector<std::string> lines;
    while (true) {
        std::size_t hash = text.find('#');
        std::string_view para = text.substr(0, hash);
        if (width < 0) {
            lines.emplace_back(para);
        } else {
            wrap_paragraph(para, width, measure, lines);
        }
        if (hash == std::string_view::npos) break;
        text.remove_prefix(hash + 1);
    }
    return lines;
}

}  // namespace mw
