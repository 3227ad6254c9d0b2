// What the settings and the history panels share: the dimmed screen and the panel's box in the
// dialogs' colours, their heading, and the round close control in the box's top right corner.
#pragma once

#include <string_view>

#include "platform/input.hpp"
#include "platform/services.hpp"

namespace mw {

inline constexpr std::string_view close_sprite = "spr_button_close";

// The close control of a panel standing in `box`: a round picture, pressed in a larger box.
Rect close_box(const Rect& box);
void draw_panel(Canvas& canvas, const Rect& box, std::string_view heading);
// Whether a tap lands in `r` (a tap anywhere lands nowhere).
bool tap_in(const InputEvent& event, const Rect& r);
// The keys that close a panel: Escape, Enter and the back key.
bool closes_panel(const InputEvent& event);

}  // namespace mw
