#include "chapters/writer_warnings.hpp"

#include <array>
#include <string>

namespace mw {

namespace {

bool ends_sentence(char c) {
    return c == '.' || c == '!' || c == '?';
}
bool closes_quote(char c) {
    return c == '"' || c == '\'' || c == ')';
}
bool starts_sentence(char c) {
    // Any byte from 0x80 up counts, so a curly quote or an accented letter can start a sentence
    // without decoding, in lower case too.
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '"' || c == '\'' || c == '{' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Titles that end in a full stop without ending the sentence.
bool is_title(std::string_view text, std::size_t dot) {
    constexpr std::array<std::string_view, 4> titles = {"Mr", "Mrs", "Ms", "Dr"};
    for (std::string_view t : titles) {
        // The length test comes first because dot - t.size() is unsigned and would wrap.
        if (dot < t.size() || text.substr(dot - t.size(), t.size()) != t) continue;
        if (dot == t.size() || text[dot - t.size() - 1] == ' ') return true;
    }
    return false;
}

}  // namespace

int sentence_count(std::string_view text) {
    int count = 0;
    bool open = false;  // words since the last sentence end
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // "…" in UTF-8.
        const bool ellipsis = text.substr(i, 3) == "\xE2\x80\xA6";
        if (!ends_sentence(c) && !ellipsis) {
            if (c != ' ' && c != '#') open = true;
            ++i;
            continue;
        }
        const std::size_t start = i;
        // A run of marks and closing quotes is taken as one end, so "What?!" counts once.
        while (i < text.size() && (ends_sentence(text[i]) || text.substr(i, 3) == "\xE2\x80\xA6" ||
                                   closes_quote(text[i]))) {
            i += text.substr(i, 3) == "\xE2\x80\xA6" ? 3 : 1;
        }
        // i is already past the full stop, so the scan moves on with open still set: "Mr. Withers"
        // comes to one sentence.
        if (text[start] == '.' && i == start + 1 && is_title(text, start)) continue;
        std::size_t next = i;
        while (next < text.size() && (text[next] == ' ' || text[next] == '#')) ++next;
        const bool at_end = next >= text.size();
        const bool broken = next > i;
        // Without open, marks with no words before them, such as a leading "...", would count as a
        // sentence.
        if (open && (at_end || (broken && starts_sentence(text[next])))) {
            ++count;
            open = false;
        }
    }
    // Words left without an end mark count as one more sentence; empty text gives 0.
    return count + (open ? 1 : 0);
}

std::size_t character_count(std::string_view text) {
    std::size_t n = 0;
    // Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" counts as one.
    for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

void add_writer_warnings(const ChapterScript& script, std::vector<Fault>& warnings) {
    auto look_at = [&](const Frame& f, const Op& op) {
        const std::string frame = "frame " + std::to_string(f.number);
        // "the line has 112 characters; keep it to 110"
        auto at_most = [&](std::string_view what, std::size_t limit) {
            const std::size_t n = character_count(op.text);
            if (n <= limit) return;
            warnings.push_back({script.file, op.source_line,
                                frame + ": the " + std::string(what) + " has " + std::to_string(n) +
                                    " characters; keep it to " + std::to_string(limit)});
        };
        if (op.kind == OpKind::line) {
            const int n = sentence_count(op.text);
            if (n > most_sentences) {
                warnings.push_back({script.file, op.source_line,
                                    frame + ": the line has " + std::to_string(n) +
                                        " sentences; one tap reads best with two at most"});
            }
            at_most("line", longest_line);
        } else if (op.kind == OpKind::option) {
            at_most("caption", longest_caption);
        }
    };
    for (const Frame& f : script.frames) {
        for (const Op& op : f.common) look_at(f, op);
        for (const Version& v : f.versions) {
            for (const Op& op : v.ops) look_at(f, op);
        }
    }
}

}  // namespace mw
