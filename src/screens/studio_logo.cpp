/*
 * Counts ticks round one loop of the logo's pictures and derives from that count the picture to
 * draw and measure.
 */
#include "screens/studio_logo.hpp"

#include <algorithm>

#include "game.hpp"

namespace mw {

namespace {
constexpr std::string_view logo_sprite = "spr_talvora_logo";
}

StudioLogo::StudioLogo(Game& game, float x, float y, float scale)
    : Element("talvora_logo"), game_(game), x_(x), y_(y), scale_(scale) {}

void StudioLogo::on_tick() {
    // Kept within one round of the animation, so the count never runs out.
    const int round = ticks_per_picture * std::max(1, game_.sprites().frame_count(logo_sprite));
    // With 4 pictures a round is 20, so 19 goes to 0. A count of no pictures is raised to one,
    // which keeps the divisor above zero.
    ticks_ = (ticks_ + 1) % round;
}

int StudioLogo::frame() const {
    const int pictures = game_.sprites().frame_count(logo_sprite);
    return pictures > 0 ? (ticks_ / ticks_per_picture) % pictures : 0;
}

void StudioLogo::on_draw(Canvas& canvas) const {
    canvas.draw_picture(logo_sprite, frame(), x_, y_, scale_);
}

std::optional<Rect> StudioLogo::drawn_box() const {
    return game_.sprites().box(logo_sprite, frame(), x_, y_, scale_);
}

}  // namespace mw
