/*
 * Parses INI text into sections and entries, looks values up and writes them back. An entry keeps
 * its value encoded as in the file: the setters encode, text() decodes, number() builds on text()
 * and whole() on number(), each adding its own checks. Sections and entries sit in vectors to keep
 * their order, with maps from name to position for lookup; section() and entry() add to both
 * together, and the two must stay in step.
 */
#include "platform/ini_file.hpp"

#include <cmath>
#include <cstdio>

#include "platform/text.hpp"

namespace mw {

namespace {

// Hand-edited files may carry any of these blanks around keys and values.
constexpr std::string_view ini_blanks = " \t\r\v\f";

}  // namespace

std::string quote_ini(std::string_view value) {
    std::string out;
    out.reserve(value.size() + 2);
    out += '"';
    for (char c : value) {
        // Where char is signed, UTF-8 bytes are negative and would pass the test for control
        // characters below; unsigned, they are copied unchanged.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (u < 0x20 || u == 0x7F) {
                    // Four characters and the terminating null: byte 1 becomes \x01.
                    char buf[5];
                    std::snprintf(buf, sizeof buf, "\\x%02x", u);
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

namespace {

// The next line of `text`, and `text` moved past it and its end: "\n", "\r\n" or a lone "\r"
// (old editors on some systems still write that one).
std::string_view next_line(std::string_view& text) {
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    if (end == std::string_view::npos) {
        text = {};
    } else {
        // "\r\n" is taken as one end. At least one character goes whenever text is not empty,
        // which is what ends the loop in parse().
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
    return line;
}

}  // namespace

IniFile IniFile::parse(std::string_view text, const Keep& keep) {
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    // Left in place, the mark would hide the first '[' and the keys under that header would be
    // dropped.
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
    IniFile ini;
    // Points into sections_, which may move when a section is added; it stays valid because each
    // header line sets it anew.
    Section* current = nullptr;
    while (!text.empty()) {
        std::string_view line = trim(next_line(text), ini_blanks);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            // In "[ab]" close is 3, so the name is the 2 characters from position 1. Text after
            // the bracket is ignored.
            std::size_t close = line.find(']');
            // A damaged header: its keys belong to no known section.
            current = close == std::string_view::npos
                          ? nullptr
                          : ini.section(trim(line.substr(1, close - 1), ini_blanks));
            continue;
        }
        // The first '=' splits the line, so "a=b=c" gives key a and value b=c.
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos || !current) continue;
        std::string_view key = trim(line.substr(0, eq), ini_blanks);
        // The filter is asked before an entry is made; the section itself exists already, even if
        // no key of it is kept.
        if (key.empty() || (keep && !keep(current->name, key))) continue;
        // A repeated key overwrites its entry in place: a=1, b=2, a=3 is written back as a=3, b=2.
        ini.entry(*current, key).raw = trim(line.substr(eq + 1), ini_blanks);
    }
    return ini;
}

std::string IniFile::serialise() const {
    std::string out;
    for (const auto& s : sections_) {
        out += '[' + s.name + "]\n";
        for (const auto& e : s.entries) out += e.key + '=' + e.raw + '\n';
    }
    return out;
}

const IniFile::Entry* IniFile::find(std::string_view section, std::string_view key) const {
    auto s = section_index_.find(section);
    if (s == section_index_.end()) return nullptr;
    const Section& found = sections_[s->second];
    auto e = found.index.find(key);
    return e == found.index.end() ? nullptr : &found.entries[e->second];
}

IniFile::Section* IniFile::section(std::string_view name) {
    auto it = section_index_.find(name);
    if (it != section_index_.end()) return &sections_[it->second];
    // The size before the push is the position the new section takes.
    section_index_.emplace(std::string(name), sections_.size());
    sections_.push_back({std::string(name), {}, {}});
    return &sections_.back();
}

IniFile::Entry& IniFile::entry(Section& section, std::string_view key) {
    auto it = section.index.find(key);
    if (it != section.index.end()) return section.entries[it->second];
    section.index.emplace(std::string(key), section.entries.size());
    section.entries.push_back({std::string(key), {}});
    return section.entries.back();
}

IniFile::Entry& IniFile::slot(std::string_view section_name, std::string_view key) {
    return entry(*section(section_name), key);
}

std::optional<std::string> IniFile::text(std::string_view section, std::string_view key) const {
    const Entry* e = find(section, key);
    // Nothing after the '=' is no value: an empty text is always written as "".
    if (!e || e->raw.empty()) return std::nullopt;
    // Anything after the closing quote is ignored.
    if (e->raw.front() == '"') return read_quoted(e->raw, Escapes::ini);
    return e->raw;
}

std::optional<double> IniFile::number(std::string_view section, std::string_view key) const {
    auto value = text(section, key);
    if (!value) return std::nullopt;
    // Trimmed again because quotes can hold blanks of their own, as in " 3 ".
    std::string_view s = trim(*value, ini_blanks);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    auto result = parse_whole<double>(s);
    if (!result || !std::isfinite(*result)) return std::nullopt;
    return result;
}

std::optional<int> IniFile::whole(std::string_view section, std::string_view key, int minimum,
                                  int maximum) const {
    auto value = number(section, key);
    if (!value || std::floor(*value) != *value) return std::nullopt;
    // Checked before the cast, since converting a double outside int's range is undefined. With 1
    // to 10, 3.0 gives 3, while 2.5 and 11 give nothing.
    if (*value < minimum || *value > maximum) return std::nullopt;
    return static_cast<int>(*value);
}

void IniFile::set_text(std::string_view section, std::string_view key, std::string_view value) {
    slot(section, key).raw = quote_ini(value);
}

void IniFile::set_number(std::string_view section, std::string_view key, long long value) {
    slot(section, key).raw = std::to_string(value);
}

}  // namespace mw
