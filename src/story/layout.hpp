// Where the story's elements stand on the 800 x 1280 canvas, and the depth order they are
// drawn in: the scene at the bottom, then the look chooser, the buttons and the notifications.
#pragma once

#include <string_view>

#include "platform/input.hpp"
#include "platform/services.hpp"
#include "state/player_settings.hpp"

namespace mw::layout {

// Our palette's deep blue, the dialogue panel's fill (drawn at opacity 0.6) and the option
// controls' body: white text on it over any backdrop keeps more than 7:1 contrast, since every
// backdrop is shaded darker where the panel stands.
inline constexpr Color panel_blue = colors::night_blue;
inline constexpr float panel_opacity = 0.6f;

// Dialogue panel at the top of the canvas: the name label's line, then four lines of text.
inline constexpr float panel_left = 1, panel_top = 1, panel_right = 799, panel_bottom = 150;
inline constexpr float panel_radius = 18;
inline constexpr float text_margin = 12;  // the same room each side of a full 775-pixel line
inline constexpr float name_label_y = 12;
inline constexpr float dialogue_y = 38;  // one line below the panel's top edge
inline constexpr float dialogue_wrap = 775;
inline constexpr float line_spacing = 24;
inline constexpr int panel_lines = 4;

// Portrait slots, mirrored about the canvas's centre line; pictures stand on their bottom.
inline constexpr float slot_left_x = 200, slot_right_x = 600, slot_y = 1280;

// Title card.
inline constexpr float chapter_number_x = 250, chapter_number_y = 690;
inline constexpr float chapter_title_x = 150, chapter_title_y = 750;

// Option controls: one column, equal spacing, in the lower part of the screen where the
// portraits show their clothes rather than their faces, and clear of the corner controls.
// Captions stand a little up and right of the control's point.
inline constexpr float choice_x = 20, choice_first_y = 880, choice_spacing = 115;
inline constexpr float caption_dx = 24, caption_dy = -14;
inline constexpr float caption_wrap = 784;
inline constexpr int caption_lines = 2;  // what a button holds

// Look chooser in the left half, confirm control at the top option's height, right of it. The
// hint over the chooser's head says that a tap shows the next look, and which of how many.
inline constexpr float chooser_x = 200, chooser_y = 1280;
inline constexpr float chooser_hint_y = 412;
inline constexpr float confirm_x = 430, confirm_y = choice_first_y;

// Notifications float from here.
inline constexpr float notification_x = 300, notification_y = 500;
inline constexpr float notification_fade_line = 400;

// The corner controls of a chapter screen (the history and the settings) in its bottom right
// corner, clear of the dialogue panel at either text size, of the option controls and of the
// look chooser's half. Each takes presses in a box larger than the picture it draws.
inline constexpr float corner_size = 88;
inline constexpr Rect settings_corner{708, 1188, corner_size, corner_size};
inline constexpr Rect history_corner{616, 1188, corner_size, corner_size};

enum Layer : int { scene = 0, chooser = 1, controls = 2, notifications = 3, corner = 4 };

// What the text size changes: the dialogue's font, the panel that holds it, the option controls
// and their captions, and the notifications' font. Standard is the layout above; Large draws
// the same texts in a face about 1.5 times larger, with a deeper panel and taller controls.
struct SizedLayout {
    FontId font;
    float name_label_y;
    float dialogue_y;
    float line_spacing;
    int panel_lines;
    float panel_bottom;
    std::string_view choice_sprite;
    float choice_first_y;
    float choice_spacing;
    float caption_dy;
    float caption_wrap;
    int caption_lines;
    // Large captions stand centred in their taller control, however many lines they take; the
    // standard caption's first line stands at the control's middle.
    bool centred_captions;
};

inline constexpr SizedLayout standard_text{
    FontId::dialogue, name_label_y,        dialogue_y,     line_spacing,   panel_lines,
    panel_bottom,     "spr_button_choice", choice_first_y, choice_spacing, caption_dy,
    caption_wrap,     caption_lines,       false};

inline constexpr SizedLayout large_text{FontId::dialogue_large,
                                        14,
                                        56,
                                        36,
                                        4,
                                        56 + 36 * 3 + 54,
                                        "spr_button_choice_large",
                                        888,
                                        116,
                                        0,
                                        712,  // the room inside the control, so no line runs over
                                        2,
                                        true};

inline constexpr const SizedLayout& text_layout(TextSize size) {
    return size == TextSize::large ? large_text : standard_text;
}

}  // namespace mw::layout
