#include "state/player_settings.hpp"

#include "platform/ini_file.hpp"
#include "platform/text.hpp"

namespace mw {

namespace {

// A word's position is the value it stands for, so the order must match the row's range and, for
// the sizes and speeds, the enums of the header.
constexpr std::string_view off_on[] = {"off", "on"};
constexpr std::string_view sizes[] = {"standard", "large"};
constexpr std::string_view speeds[] = {"slow", "normal", "fast"};

constexpr SettingInfo rows[] = {
    {"music_volume", &PlayerSettings::music_volume, 0, 100, {}, "Music"},
    {"sound_volume", &PlayerSettings::sound_volume, 0, 100, {}, "Sounds"},
    {"mute", &PlayerSettings::mute, 0, 1, off_on, "Mute all"},
    {"text_size", &PlayerSettings::text_size, 0, 1, sizes, "Text size"},
    {"auto_advance", &PlayerSettings::auto_advance, 0, 1, off_on, "Auto-advance"},
    {"auto_speed", &PlayerSettings::auto_speed, 0, 2, speeds, "Auto-advance speed"},
};

// The value a setting's text names, if the row takes it.
std::optional<int> value_of(const SettingInfo& row, std::string_view text) {
    // "On", "LARGE": what a person types into the file, case aside.
    auto same = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const char c = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
            if (c != b[i]) return false;
        }
        return true;
    };
    for (std::size_t i = 0; i < row.words.size(); ++i) {
        if (same(text, row.words[i])) return static_cast<int>(i);
    }
    if (!row.words.empty()) return std::nullopt;
    auto v = parse_whole<int>(text);
    if (!v || *v < row.minimum || *v > row.maximum) return std::nullopt;
    return v;
}

std::string takes(const SettingInfo& row) {
    if (row.words.empty()) {
        return "a whole number from " + std::to_string(row.minimum) + " to " +
               std::to_string(row.maximum);
    }
    std::string out;
    // The last word is joined with " or ", the ones between with a comma: two words give "off or
    // on", three give "slow, normal or fast".
    for (std::size_t i = 0; i < row.words.size(); ++i) {
        out += i == 0 ? "" : i + 1 == row.words.size() ? " or " : ", ";
        out += row.words[i];
    }
    return out;
}

}  // namespace

std::span<const SettingInfo> setting_rows() {
    return rows;
}

const SettingInfo* setting_row(std::string_view name) {
    for (const SettingInfo& row : rows) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

std::string setting_text(const SettingInfo& row, const PlayerSettings& settings) {
    const int value = settings.*row.field;
    // A plain number row has no words, so it fails this test and is written as digits. The same
    // path keeps a value beyond the words from indexing past the list.
    if (value >= 0 && static_cast<std::size_t>(value) < row.words.size()) {
        return std::string(row.words[static_cast<std::size_t>(value)]);
    }
    return std::to_string(value);
}

std::optional<std::string> set_setting(PlayerSettings& settings, std::string_view name,
                                       std::string_view value) {
    const SettingInfo* row = setting_row(name);
    if (!row) {
        std::string names;
        for (const SettingInfo& r : rows)
            names += (names.empty() ? "" : ", ") + std::string(r.name);
        return "no setting named " + std::string(name) + " (" + names + ")";
    }
    // The value is checked before anything is assigned, so a refused one leaves the settings as
    // they were.
    auto v = value_of(*row, value);
    if (!v) return std::string(name) + " takes " + takes(*row);
    settings.*row->field = *v;
    return std::nullopt;
}

bool save_settings(const PlayerSettings& settings, FileStore& files) {
    IniFile ini;
    for (const SettingInfo& row : rows) {
        if (row.words.empty()) {
            ini.set_number(settings_section, row.name, settings.*row.field);
        } else {
            ini.set_text(settings_section, row.name, setting_text(row, settings));
        }
    }
    return files.write(settings_file_name, ini.serialise());
}

PlayerSettings load_settings(FileStore& files) {
    return read_settings(files).value_or(default_settings);
}

PlayerSettings with_changes(const PlayerSettings& base, const PlayerSettings& before,
                            const PlayerSettings& after) {
    PlayerSettings out = base;
    for (const SettingInfo& row : rows) {
        if (after.*row.field != before.*row.field) out.*row.field = after.*row.field;
    }
    return out;
}

std::optional<PlayerSettings> read_settings(FileStore& files) {
    PlayerSettings settings;
    auto contents = files.read(settings_file_name);
    if (!contents) return std::nullopt;
    const IniFile ini =
        IniFile::parse(*contents, [](std::string_view section, std::string_view key) {
            return section == settings_section && setting_row(key) != nullptr;
        });
    for (const SettingInfo& row : rows) {
        std::optional<int> value;
        if (row.words.empty()) {
            value = ini.whole(settings_section, row.name, row.minimum, row.maximum);
        } else if (auto text = ini.text(settings_section, row.name)) {
            value = value_of(row, trim(*text));
        }
        if (value) settings.*row.field = *value;
    }
    return settings;
}

}  // namespace mw
