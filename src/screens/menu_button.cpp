/*
 * Draws a menu button at an opacity counted up tick by tick, and gives its sprite's box both as
 * the area for presses and as the place of its spoken label.
 */
#include "screens/menu_button.hpp"

#include "game.hpp"

namespace mw {

MenuButton::MenuButton(Game& game, std::string name, std::string sprite, float x, float y,
                       std::function<void()> action, std::string label)
    : Element(std::move(name)),
      game_(game),
      sprite_(std::move(sprite)),
      x_(x),
      y_(y),
      action_(std::move(action)),
      label_(std::move(label)) {}

void MenuButton::describe(std::vector<Described>& out) const {
    // A button without a label, or whose sprite has no box, is left out of the list.
    if (auto box = bounds(); box && !label_.empty()) out.push_back({label_, *box});
}

void MenuButton::on_tick() {
    if (faded_in_ < fade_ticks) ++faded_in_;
}

void MenuButton::on_press() {
    if (action_) action_();
}

void MenuButton::on_draw(Canvas& canvas) const {
    canvas.draw_picture(sprite_, 0, x_, y_, 1.0f, opacity());
}

std::optional<Rect> MenuButton::bounds() const {
    return game_.sprites().box(sprite_, 0, x_, y_);
}

}  // namespace mw
