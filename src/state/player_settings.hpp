// The player's own settings: the music's and the sounds' volume and mute all, the text size and
// auto-advance. They live in their own file, `settings.ini` beside the save, section "settings",
// one key for each row of the settings table; the save file never holds any of them.
//
// Every setting is a whole number in its row's range; a row with words names its values by
// them, in the file and in scripted play ("large", "on"; in the file, case aside). Reading keeps
// each value the file holds whole and in range, and gives every missing or damaged one its default.
// The defaults are the game as it always was: full volume, no mute, the standard text size, no
// auto-advance.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/services.hpp"

namespace mw {

enum class TextSize { standard = 0, large = 1 };
enum class AutoSpeed { slow = 0, normal = 1, fast = 2 };

struct PlayerSettings {
    int music_volume = 100;  // percent
    int sound_volume = 100;  // percent
    int mute = 0;            // 1 silences both
    int text_size = static_cast<int>(TextSize::standard);
    int auto_advance = 0;  // 1: a line frame moves on by itself
    int auto_speed = static_cast<int>(AutoSpeed::normal);

    TextSize size() const { return static_cast<TextSize>(text_size); }
    AutoSpeed speed() const { return static_cast<AutoSpeed>(auto_speed); }
    // The levels the audio plays at, 0 to 1, mute applied.
    float music_level() const { return mute ? 0.0f : static_cast<float>(music_volume) / 100; }
    float sound_level() const { return mute ? 0.0f : static_cast<float>(sound_volume) / 100; }

    friend bool operator==(const PlayerSettings&, const PlayerSettings&) = default;
};

inline constexpr PlayerSettings default_settings{};

// One row of the settings table: the file's key, the field, its range, its values' names and
// what the settings panel calls it. The panel shows the rows in this order, each word with a
// capital first letter.
struct SettingInfo {
    std::string_view name;
    int PlayerSettings::*field;
    int minimum;
    int maximum;
    // The values' names, by value; empty for a plain number.
    std::span<const std::string_view> words;
    std::string_view heading;
};

inline constexpr std::string_view settings_file_name = "settings.ini";
inline constexpr std::string_view settings_section = "settings";
inline constexpr int volume_step = 10;

std::span<const SettingInfo> setting_rows();
const SettingInfo* setting_row(std::string_view name);

// A setting's value as the file and scripted play write it: its word, or its number.
std::string setting_text(const SettingInfo& row, const PlayerSettings& settings);
// Sets a setting from that form; the reason, if the value is not one the row takes.
std::optional<std::string> set_setting(PlayerSettings& settings, std::string_view name,
                                       std::string_view value);

// Returns whether the file was written.
bool save_settings(const PlayerSettings& settings, FileStore& files);
// The file's settings; the defaults where there is no file that can be read.
PlayerSettings load_settings(FileStore& files);
// The file's settings, or nothing where there is no file that can be read.
std::optional<PlayerSettings> read_settings(FileStore& files);
// `base` with every setting that differs between `before` and `after` taken from `after`: a
// change made here, laid over what another copy of the game may have written meanwhile.
PlayerSettings with_changes(const PlayerSettings& base, const PlayerSettings& before,
                            const PlayerSettings& after);

}  // namespace mw
