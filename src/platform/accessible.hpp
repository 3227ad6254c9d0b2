// What a screen reader finds on the canvas: the controls a player can use and the texts to
// read, each with what it says and where it is drawn. Elements and overlays that have any
// describe them; a backend with a screen reader of its own (the browser's page) lays real,
// focusable buttons over them, and using one is a tap at the middle of its box, or a tap
// anywhere, exactly as a finger's.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/input.hpp"

namespace mw {

struct Described {
    enum class Role { button, toggle, text };
    std::string label;  // what a screen reader says
    Rect box;           // where it is drawn; an empty box stands nowhere in particular
    Role role = Role::button;
    bool pressed = false;   // a toggle's state
    bool anywhere = false;  // using it is a tap anywhere, not a tap at the box
};

// A control that stands for the tap anywhere of a screen (the line that moves on).
inline Described anywhere_control(std::string label) {
    return {std::move(label), Rect{}, Described::Role::button, false, true};
}

class Describable {
public:
    virtual ~Describable() = default;
    virtual void describe(std::vector<Described>& out) const = 0;
};

class Runtime;

// What the screen offers a screen reader now: while an overlay stands, the top one's alone (it
// takes every input), else every element's, in creation order.
std::vector<Described> describe_screen(const Runtime& runtime);

// A tap that uses a described control as a finger would.
inline InputEvent tap_for(const Described& d) {
    return d.anywhere ? InputEvent::tap_anywhere()
                      : InputEvent::tap_at(d.box.x + d.box.w / 2, d.box.y + d.box.h / 2);
}

}  // namespace mw
