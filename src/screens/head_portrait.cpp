#include "screens/head_portrait.hpp"

#include "game.hpp"
#include "screens/screens.hpp"
#include "story/scene.hpp"

namespace mw {

HeadPortrait::HeadPortrait(Game& game, std::string name, Look look, float x, float y)
    : Element(std::move(name)), game_(game), look_(look), x_(x), y_(y) {}

void HeadPortrait::on_create() {
    // The same look index as the player's full portrait, with the same fallback to the first
    // look for an index that has no picture.
    frame_ = look_ == Look::first
                 ? 0
                 : look_frame(game_.store.player_look, game_.sprites().frame_count(head_sprite));
}

std::optional<Rect> HeadPortrait::drawn_box() const {
    return game_.sprites().box(head_sprite, frame_, x_, y_);
}

void HeadPortrait::on_draw(Canvas& canvas) const {
    canvas.draw_picture(head_sprite, frame_, x_, y_);
    if (game_.runtime.screen() != main_menu_screen) return;
    const std::string& name = game_.store.player_name;
    if (name.empty()) return;
    const SpriteFrame* picture = game_.sprites().frame(head_sprite, frame_);
    const float half_height = picture ? static_cast<float>(picture->height) / 2.0f : 0.0f;
    TextStyle style;
    style.colors = system_text(colors::magenta);
    canvas.draw_text(x_ + name_dx, y_ + half_height, name, style);
}

}  // namespace mw
