// A small INI document: sections of keys with text values.
//
// Texts are written in double quotes with backslash escapes, so every value reads back exactly
// as written: blanks at either end, quotes, '=', ';', '#', '[', line breaks, backslashes and
// any UTF-8. Reading is forgiving: a byte-order mark, line ends of any system ("\n", "\r\n",
// a lone "\r"), unquoted values, blanks around keys and values, comments, damaged lines and
// duplicate keys (the last one counts) are all accepted, and a line that cannot be read costs
// only that line. Reading takes time in proportion to the text, whatever it holds.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mw {

class IniFile {
public:
    // Which keys a reader wants (section, key); a parse given one keeps no others, so that what a
    // damaged file holds besides them costs no memory.
    using Keep = std::function<bool(std::string_view section, std::string_view key)>;
    static IniFile parse(std::string_view text, const Keep& keep = nullptr);
    std::string serialise() const;

    // The value of a key as text, or nothing if the key is absent or its value is damaged.
    std::optional<std::string> text(std::string_view section, std::string_view key) const;
    // The value of a key as a finite number, or nothing if it is absent or not a number.
    // "3", "3.000000", "\"3\"" and " 3 " all read 3.
    std::optional<double> number(std::string_view section, std::string_view key) const;
    // The value of a key as a whole number from minimum to maximum, or nothing if it is absent,
    // not a number, not whole or out of that range.
    std::optional<int> whole(std::string_view section, std::string_view key, int minimum,
                             int maximum) const;

    void set_text(std::string_view section, std::string_view key, std::string_view value);
    void set_number(std::string_view section, std::string_view key, long long value);

private:
    struct Entry {
        std::string key;
        std::string raw;  // the value as it stands in the file, quotes and escapes included
    };
    using Index = std::map<std::string, std::size_t, std::less<>>;
    struct Section {
        std::string name;
        std::vector<Entry> entries;  // in the order first written
        Index index;                 // key -> place in entries
    };
    const Entry* find(std::string_view section, std::string_view key) const;
    Section* section(std::string_view name);
    Entry& entry(Section& section, std::string_view key);
    Entry& slot(std::string_view section, std::string_view key);

    std::vector<Section> sections_;
    Index section_index_;
};

// Quotes a text for an INI value; reading it back with `read_quoted` (INI escapes) is its
// inverse.
std::string quote_ini(std::string_view value);

}  // namespace mw
