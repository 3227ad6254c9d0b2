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

IniFile IniFile::parse(std::string_view text) {
    IniFile ini;
    Section* current = nullptr;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = trim(text.substr(0, end), ini_blanks);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            std::size_t close = line.find(']');
            if (close == std::string_view::npos) {
                current = nullptr;  // a damaged header: its keys belong to no known section
                continue;
            }
            std::string name(trim(line.substr(1, close - 1), ini_blanks));
            current = nullptr;
            for (auto& s : ini.sections_) {
                if (s.name == name) current = &s;
            }
            if (!current) {
                ini.sections_.push_back({std::move(name), {}});
                current = &ini.sections_.back();
            }
            continue;
        }
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos || !current) continue;
        std::string_view key = trim(line.substr(0, eq), ini_blanks);
        if (key.empty()) continue;
        std::string_view raw = trim(line.substr(eq + 1), ini_blanks);
        Entry* existing = nullptr;
        for (auto& e : current->entries) {
            if (e.key == key) existing = &e;
        }
        if (existing) {
            existing->raw = std::string(raw);
        } else {
            current->entries.push_back({std::string(key), std::string(raw)});
        }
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
    for (const auto& s : sections_) {
        if (s.name != section) continue;
        for (const auto& e : s.entries) {
            if (e.key == key) return &e;
        }
    }
    return nullptr;
}

IniFile::Entry& IniFile::slot(std::string_view section, std::string_view key) {
    Section* target = nullptr;
    for (auto& s : sections_) {
        if (s.name == section) target = &s;
    }
    if (!target) {
        sections_.push_back({std::string(section), {}});
        target = &sections_.back();
    }
    for (auto& e : target->entries) {
        if (e.key == key) return e;
    }
    target->entries.push_back({std::string(key), {}});
    return target->entries.back();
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
    std::string_view s = trim(*value, ini_blanks);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    auto result = parse_whole<double>(s);
    if (!result || !std::isfinite(*result)) return std::nullopt;
    return result;
}

void IniFile::set_text(std::string_view section, std::string_view key, std::string_view value) {
    slot(section, key).raw = quote_ini(value);
}

void IniFile::set_number(std::string_view section, std::string_view key, long long value) {
    slot(section, key).raw = std::to_string(value);
}

}  // namespace mw
