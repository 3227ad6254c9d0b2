// Input as the game sees it: taps at canvas points, keys and typed text, and the drags and
// wheel turns that scroll a panel. Backends turn their own events into these; the game never
// sees a platform type.
#pragma once

#include <string>

namespace mw {

inline constexpr int ticks_per_second = 60;
inline constexpr double seconds_per_tick = 1.0 / ticks_per_second;
inline constexpr float canvas_width = 800.0f;
inline constexpr float canvas_height = 1280.0f;

// The arrows, the page keys, Home and End only scroll a panel (the history).
enum class Key { a, escape, back, enter, other, up, down, page_up, page_down, home, end };

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(float px, float py) const {
        return px >= x && px < x + w && py >= y && py < y + h;
    }
};

// A drag is a finger or a held mouse button moving after it came down (the coming down was a
// tap); a wheel turn is counted in notches. Only an open overlay hears either.
struct InputEvent {
    enum class Kind { tap, key, text, drag, wheel };
    Kind kind = Kind::tap;
    float x = -1, y = -1;        // tap: canvas point
    bool anywhere_only = false;  // tap: lands on no element (letterbox, or a scripted bare tap)
    Key key = Key::other;
    std::string text;  // text typed while a prompt is open
    // drag: canvas pixels moved down (up is negative); wheel: notches turned away from the
    // player (towards the top of a list), towards the player negative.
    float delta = 0;

    static InputEvent tap_at(float x, float y) {
        return {Kind::tap, x, y, false, Key::other, {}, 0};
    }
    static InputEvent tap_anywhere() { return {Kind::tap, -1, -1, true, Key::other, {}, 0}; }
    static InputEvent key_press(Key k) { return {Kind::key, -1, -1, false, k, {}, 0}; }
    static InputEvent typed(std::string t) {
        return {Kind::text, -1, -1, false, Key::other, std::move(t), 0};
    }
    static InputEvent drag_by(float down) {
        return {Kind::drag, -1, -1, false, Key::other, {}, down};
    }
    static InputEvent wheel_turn(float away) {
        return {Kind::wheel, -1, -1, false, Key::other, {}, away};
    }
};

}  // namespace mw
