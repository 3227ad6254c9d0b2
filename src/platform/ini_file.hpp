// A small INI document: sections of keys with text values.
//
// Texts are written in double quotes with backslash escapes, so every value reads back exactly
// as written: blanks at either end, quotes, '=', ';', '#', '[', line breaks, backslashes and
// any UTF-8. Reading is forgiving: unquoted values, blanks around keys and values, comments,
// damaged lines and duplicate keys (the last one counts) are all accepted, and a line that
// cannot be read costs only that line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mw {

class IniFile {
public:
    static IniFile parse(std::string_view text);
    std::string serialise() const;

    // The value of a key as text, or nothing if the key is absent or its value is damaged.
    std::optional<std::string> text(std::string_view section, std::string_view key) const;
    // The value of a key as a finite number, or nothing if it is absent or not a number.
    // "3", "3.000000", "\"3\"" and " 3 " all read 3.
    std::optional<double> number(std::string_view section, std::string_view key) const;

    void set_text(std::string_view section, std::string_view key, std::string_view value);
    void set_number(std::string_view section, std::string_view key, long long value);

private:
    struct Entry {
        std::string key;
        std::string raw;  // the value as it stands in the file, quotes and escapes included
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };
    const Entry* find(std::string_view section, std::string_view key) const;
    Entry& slot(std::string_view section, std::string_view key);

    std::vector<Section> sections_;
};

// Quotes a text for an INI value; reading it back with `read_quoted` (INI escapes) is its
// inverse.
std::string quote_ini(std::string_view value);

}  // namespace mw
