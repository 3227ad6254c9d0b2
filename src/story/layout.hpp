// Where the story's elements stand on the 800 x 1280 canvas, and the depth order they are
// drawn in: the scene at the bottom, then the look chooser, the buttons and the notifications.
#pragma once

namespace mw::layout {

// Dialogue panel at the top of the canvas: the name label's line, then four lines of text.
inline constexpr float panel_left = 1, panel_top = 1, panel_right = 799, panel_bottom = 146;
inline constexpr float panel_radius = 18;
inline constexpr float text_margin = 18;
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

// Option controls: one column, equal spacing. Captions stand a little up and right of the
// control's point.
inline constexpr float choice_x = 20, choice_first_y = 560, choice_spacing = 130;
inline constexpr float caption_dx = 24, caption_dy = -14;
inline constexpr float caption_wrap = 784;
inline constexpr int caption_lines = 2;  // what a button holds

// Look chooser in the left half, confirm control at the top option's height, right of it.
inline constexpr float chooser_x = 200, chooser_y = 1280;
inline constexpr float confirm_x = 430, confirm_y = choice_first_y;

// Notifications float from here.
inline constexpr float notification_x = 300, notification_y = 500;
inline constexpr float notification_fade_line = 400;

enum Layer : int { scene = 0, chooser = 1, controls = 2, notifications = 3 };

}  // namespace mw::layout
