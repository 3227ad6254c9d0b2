// The small interfaces through which the game reaches the machine.
//
// Everything the game needs from outside (drawing, sound, files, the browser, ads, speech for a
// screen reader, randomness, ending the app) goes through one of these. Each has a desktop
// implementation under sdl/ and a recording stand-in under headless/, so the game's own code never
// sees a platform type.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mw {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

namespace colors {
inline constexpr Color white{255, 255, 255};
inline constexpr Color silver{192, 192, 192};
inline constexpr Color black{0, 0, 0};
inline constexpr Color blue{0, 0, 255};
inline constexpr Color magenta{255, 0, 255};
inline constexpr Color green{0, 128, 0};
inline constexpr Color yellow{255, 255, 0};
inline constexpr Color red{255, 0, 0};
// The game's own: the controls' night-blue body and their amber edge.
inline constexpr Color night_blue{26, 37, 82};
inline constexpr Color amber{255, 180, 84};
}  // namespace colors

// Four corner colours blended across a whole text block.
struct Corners {
    Color top_left, top_right, bottom_right, bottom_left;
    friend bool operator==(const Corners&, const Corners&) = default;
};

// The system's own text colouring: white at top-left and bottom-right, silver elsewhere.
inline constexpr Corners system_text(Color accent = colors::white) {
    return {accent, colors::silver, accent, colors::silver};
}
inline constexpr Corners solid(Color c) {
    return {c, c, c, c};
}

// `dialogue_large` is the dialogue face at the Large text size, about 1.5 times the other.
enum class FontId { dialogue, chapter, chapter_title, dialogue_large };

// A soft dark edge under a text, for legibility over what lies behind it: black copies of the
// text one pixel out on its four sides (soft); one pixel out all round (ring); or a ring one
// pixel out and a fainter one two pixels out (wide), for a text that floats over a busy picture.
// A backend draws them into the text's own picture, so an edge costs nothing a frame.
enum class TextEdge { none, soft, ring, wide };

struct TextStyle {
    FontId font = FontId::dialogue;
    Corners colors = system_text();
    float alpha = 1.0f;
    float wrap_width = -1.0f;    // negative: no wrapping, only '#' breaks lines
    float line_spacing = -1.0f;  // negative: the font's own line height
    TextEdge edge = TextEdge::none;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void clear(Color color) = 0;
    // A picture of `sprite` by frame, placed so that its own reference point lands on (x, y).
    virtual void draw_picture(std::string_view sprite, int frame, float x, float y,
                              float scale = 1.0f, float alpha = 1.0f) = 0;
    // Left- and top-aligned text from (x, y), in the lines the core lays it out in
    // (`lay_out`): a '#' breaks the line and is not drawn, and the wrap width breaks it
    // between words. A backend draws those lines and breaks none of its own.
    virtual void draw_text(float x, float y, std::string_view text, const TextStyle& style) = 0;
    virtual void fill_round_rect(float x1, float y1, float x2, float y2, float radius, Color color,
                                 float alpha) = 0;
    virtual void outline_round_rect(float x1, float y1, float x2, float y2, float radius,
                                    Color color, float alpha) = 0;
    // The width of one line of text in a font, in canvas pixels: the core's own measure, the
    // same for every backend. Only a test's stand-in measures otherwise.
    virtual float text_width(FontId font, std::string_view text);
};

class Audio {
public:
    virtual ~Audio() = default;
    virtual void play_loop(std::string_view id) = 0;
    virtual void play_once(std::string_view id) = 0;
    virtual void stop_all() = 0;
    virtual bool is_playing(std::string_view id) const = 0;
    // The levels music and one-shot sounds play at from now on, 0 (silent) to 1 (as recorded),
    // the track already playing included.
    virtual void set_levels(float music, float sounds) = 0;
};

// Whole-file storage for small named files (the save). Writes replace the file atomically.
class FileStore {
public:
    virtual ~FileStore() = default;
    virtual std::optional<std::string> read(std::string_view name) = 0;
    virtual bool write(std::string_view name, std::string_view contents) = 0;
    // Whether the file is there but its last read failed: it is kept, and never written over.
    virtual bool kept_unread(std::string_view name) const {
        (void)name;
        return false;
    }
};

class Browser {
public:
    virtual ~Browser() = default;
    virtual void open_url(std::string_view url) = 0;
};

class Ads {
public:
    virtual ~Ads() = default;
    virtual void initialise(std::string_view ad_unit_id) = 0;
    virtual void load_interstitial() = 0;
    virtual void show_interstitial() = 0;
    virtual void remove_banner() = 0;
};

// Speaks for a player who cannot see the screen. On a phone it goes to the screen reader, which
// says nothing while none is running; the game speaks either way and never asks.
class Announcer {
public:
    virtual ~Announcer() = default;
    virtual void say(std::string_view text) = 0;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniformly distributed real number in [lo, hi).
    virtual double uniform(double lo, double hi) = 0;
};

enum class LogLevel { debug, info, warning, error };
void log(LogLevel level, std::string_view message);
void set_log_level(LogLevel minimum);

}  // namespace mw
