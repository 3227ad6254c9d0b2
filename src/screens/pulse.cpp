/*
 * Draws the picture and measures its box at the same pulsing scale, so both agree.
 */
#include "screens/pulse.hpp"

namespace mw {

void PulsingPicture::on_draw(Canvas& canvas) const {
    canvas.draw_picture(sprite_, 0, x_, y_, pulse_.scale());
}

std::optional<Rect> PulsingPicture::drawn_box() const {
    return runtime().sprites().box(sprite_, 0, x_, y_, pulse_.scale());
}

}  // namespace mw
