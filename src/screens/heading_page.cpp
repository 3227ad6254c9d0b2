/*
 * Draws a page in a fixed order, the backdrop, then the heading picture, then the subclass's
 * draw_page, so a page's own text lands on top of both.
 */
#include "screens/heading_page.hpp"

#include "game.hpp"
#include "screens/menu_backdrop.hpp"

namespace mw {

// next_screen is copied into a string member, so the caller's view need not outlive this call.
HeadingPage::HeadingPage(Game& game, std::string name, std::string heading_sprite, float heading_y,
                         std::string_view next_screen)
    : Element(std::move(name)),
      game_(game),
      heading_sprite_(std::move(heading_sprite)),
      heading_y_(heading_y),
      next_screen_(next_screen) {}

void HeadingPage::on_tap() {
    game_.runtime.open_screen(next_screen_);
}

void HeadingPage::describe(std::vector<Described>& out) const {
    out.push_back(anywhere_control("Continue"));
}

std::optional<Rect> HeadingPage::drawn_box() const {
    return game_.sprites().box(heading_sprite_, 0, centre_x, heading_y_);
}

void HeadingPage::on_draw(Canvas& canvas) const {
    draw_menu_backdrop(canvas);
    canvas.draw_picture(heading_sprite_, 0, centre_x, heading_y_);
    draw_page(canvas);
}

void HeadingPage::draw_dimmed_band(Canvas& canvas, const Rect& band) {
    constexpr Color dim{4, 6, 26};
    constexpr float fade = 10, inset = 24;
    canvas.fill_round_rect(band.x, band.y, band.x + band.w, band.y + band.h, 24, dim, 0.55f);
    const float bottom = band.y + band.h;
    // The strips lie below the band's own rectangle, adding 20 to its height: for the credits'
    // band (y 258, height 676) they span 934 to 944 and 944 to 954, each 24 narrower per side.
    canvas.fill_round_rect(band.x + inset, bottom, band.x + band.w - inset, bottom + fade, 6, dim,
                           0.3f);
    canvas.fill_round_rect(band.x + 2 * inset, bottom + fade, band.x + band.w - 2 * inset,
                           bottom + 2 * fade, 6, dim, 0.12f);
}

}  // namespace mw
