// Input as the game sees it: taps at canvas points, keys and typed text. Backends turn their
// own events into these; the game never sees a platform type.
#pragma once

#include <string>

namespace mw {

inline constexpr int ticks_per_second = 60;
inline constexpr float canvas_width = 800.0f;
inline constexpr float canvas_height = 1280.0f;

enum class Key { a, escape, back, enter, other };

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(float px, float py) const {
        return px >= x && px < x + w && py >= y && py < y + h;
    }
};

struct InputEvent {
    enum class Kind { tap, key, text };
    Kind kind = Kind::tap;
    float x = -1, y = -1;        // tap: canvas point
    bool anywhere_only = false;  // tap: lands on no element (letterbox, or a scripted bare tap)
    Key key = Key::other;
    std::string text;  // text typed while a prompt is open

    static InputEvent tap_at(float x, float y) { return {Kind::tap, x, y, false, Key::other, {}}; }
    static InputEvent tap_anywhere() { return {Kind::tap, -1, -1, true, Key::other, {}}; }
    static InputEvent key_press(Key k) { return {Kind::key, -1, -1, false, k, {}}; }
    static InputEvent typed(std::string t) {
        return {Kind::text, -1, -1, false, Key::other, std::move(t)};
    }
};

}  // namespace mw
