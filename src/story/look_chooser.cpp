/*
 * Lets the player step through the looks and confirm one. The chooser keeps the index of the look
 * it shows and copies it to the store at each press. The confirm control finds the chooser by its
 * element name, takes the look from it and then removes both. The chooser is not in the
 * `default_choice` group, so it has to be removed on its own.
 */
#include "story/look_chooser.hpp"

#include <algorithm>
#include <string>

#include "game.hpp"
#include "platform/text_metrics.hpp"
#include "story/choice_controls.hpp"
#include "story/layout.hpp"

namespace mw {

namespace {
constexpr std::string_view confirm_sprite = "spr_button_confirm";
constexpr float hint_margin = 16, hint_padding = 14;
}  // namespace

LookChooser::LookChooser(Game& game) : Element("player_look_choose"), game_(game) {
    set_layer(layout::chooser);
}

void LookChooser::on_press() {
    const int looks = game_.sprites().frame_count(look_sprite);
    // Wraps round with the remainder: with three looks the index goes 0, 1, 2, 0. With one look or
    // none it stays 0, and the remainder is never taken by zero.
    shown_ = looks > 1 ? (shown_ + 1) % looks : 0;
    game_.store.player_look = shown_;
}

// Counts from 1 for the reader, and a missing picture still reads "1 of 1" rather than "1 of 0".
std::string LookChooser::which_look() const {
    const int looks = std::max(game_.sprites().frame_count(look_sprite), 1);
    return std::to_string(shown_ + 1) + " of " + std::to_string(looks);
}

std::string LookChooser::hint() const {
    return "Tap for the next look: " + which_look();
}

void LookChooser::on_draw(Canvas& canvas) const {
    canvas.draw_picture(look_sprite, shown_, layout::chooser_x, layout::chooser_y);
    // On a dark chip over the chooser's head, centred on it and kept on the screen at either
    // text size.
    TextStyle style;
    style.font = layout::text_layout(game_.player_settings().size()).font;
    const std::string text = hint();
    const Rect box = text_box(0, layout::chooser_hint_y, text, style);
    const float edge = hint_margin + hint_padding;
    // The edge is 16 + 14 = 30, so the chip keeps its 16-pixel margin outside the padding. A text
    // 300 wide starts at 200 - 150 = 50; one 400 wide would start at 0 and is moved to 30. The
    // inner `max` matters for a text too wide for the canvas: `std::clamp` needs its upper bound
    // to be no less than its lower.
    const float x = std::clamp(layout::chooser_x - box.w / 2, edge,
                               std::max(edge, canvas_width - edge - box.w));
    canvas.fill_round_rect(x - hint_padding, box.y - hint_padding / 2, x + box.w + hint_padding,
                           box.y + box.h + hint_padding / 2, (box.h + hint_padding) / 2,
                           layout::panel_blue, 0.85f);
    canvas.draw_text(x, layout::chooser_hint_y, text, style);
}

std::optional<Rect> LookChooser::bounds() const {
    return game_.sprites().box(look_sprite, shown_, layout::chooser_x, layout::chooser_y);
}

void LookChooser::describe(std::vector<Described>& out) const {
    if (auto box = bounds()) out.push_back({"Next look (look " + which_look() + ")", *box});
}

ConfirmLook::ConfirmLook(Game& game) : Element("button_confirm_look"), game_(game) {
    set_group(std::string(default_choice));
    set_layer(layout::controls);
}

// Stores the look even if the chooser was never pressed, because the store may still hold another
// look than the 0 shown. The look is read before the chooser is removed. If no chooser is found,
// the frame still advances and the store keeps its look.
void ConfirmLook::on_press() {
    Store& s = game_.store;
    s.current_frame += 1;
    if (auto* chooser = dynamic_cast<LookChooser*>(runtime().find("player_look_choose"))) {
        s.player_look = chooser->shown();
        runtime().remove(*chooser);
    }
    runtime().remove_group(default_choice);
}

void ConfirmLook::on_draw(Canvas& canvas) const {
    canvas.draw_picture(confirm_sprite, 0, layout::confirm_x, layout::confirm_y);
    // Only the caption follows the text size; the picture and its position are the same in both
    // sizes.
    const layout::SizedLayout& text = layout::text_layout(game_.player_settings().size());
    draw_caption(canvas, layout::confirm_x + layout::caption_dx,
                 layout::confirm_y + text.caption_dy, "Confirm", text);
}

std::optional<Rect> ConfirmLook::bounds() const {
    return game_.sprites().box(confirm_sprite, 0, layout::confirm_x, layout::confirm_y);
}

}  // namespace mw

namespace mw {

// Adds nothing when the picture has no box, so a control without an area on screen is not
// announced.
void ConfirmLook::describe(std::vector<Described>& out) const {
    if (auto box = bounds()) out.push_back({"Confirm this look", *box});
}

}  // namespace mw
