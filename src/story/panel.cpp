/*
 * Draws the dimmed backdrop, box, heading and close picture of a panel, and tests input against
 * it. Both the drawing and the tap test take their close area from `close_box`, so the two stay in
 * step.
 */
#include "story/panel.hpp"

namespace mw {

Rect close_box(const Rect& box) {
    // For a box at x 40, y 150 and 720 wide this gives x 664, y 158: 8 units in from the top and
    // right edges.
    return {box.x + box.w - 96, box.y + 8, 88, 88};
}

void draw_panel(Canvas& canvas, const Rect& box, std::string_view heading) {
    canvas.fill_round_rect(0, 0, canvas_width, canvas_height, 0, colors::black, 0.6f);
    // The canvas takes opposite corners where `Rect` holds a size, hence the sums.
    canvas.fill_round_rect(box.x, box.y, box.x + box.w, box.y + box.h, 24, Color{16, 24, 56},
                           0.97f);
    canvas.outline_round_rect(box.x, box.y, box.x + box.w, box.y + box.h, 24, colors::silver, 1.0f);
    TextStyle title;
    title.font = FontId::chapter;
    canvas.draw_text(box.x + 32, box.y + 26, heading, title);
    const Rect close = close_box(box);
    canvas.draw_picture(close_sprite, 0, close.x + close.w / 2, close.y + close.h / 2);
}

bool tap_in(const InputEvent& event, const Rect& r) {
    return event.kind == InputEvent::Kind::tap && !event.anywhere_only &&
           r.contains(event.x, event.y);
}

bool closes_panel(const InputEvent& event) {
    return event.kind == InputEvent::Kind::key &&
           (event.key == Key::escape || event.key == Key::back || event.key == Key::enter);
}

}  // namespace mw
