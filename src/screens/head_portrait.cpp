#include "screens/head_portrait.hpp"

#include <algorithm>

#include "game.hpp"
#include "platform/text_layout.hpp"
#include "platform/text_metrics.hpp"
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
    place_name();
}

// The name cannot change while the main menu stands, so it is placed once.
void HeadPortrait::place_name() {
    const std::string& name = game_.store.player_name;
    TextStyle style;
    const float room = canvas_width - 2 * name_margin;
    shown_name_ = name;
    float width = text_box(0, 0, name, style).w;
    if (width > room) {
        // One line of it: a '#' in the name would start a second line the ellipsis cannot end.
        std::string_view first = name;
        first = first.substr(0, first.find('#'));
        const std::string ellipsis = "\u2026";
        const auto with_ellipsis = [&](std::string_view start) {
            return text_width(FontId::dialogue, std::string(start) + ellipsis);
        };
        const std::size_t kept = first.empty() ? 0 : fitting_prefix(first, room, with_ellipsis);
        shown_name_ = std::string(first.substr(0, kept)) + ellipsis;
        width = text_width(FontId::dialogue, shown_name_);
    }
    const float centred = width <= -2 * name_dx ? x_ + name_dx : x_ - width / 2;
    name_x_ = std::clamp(centred, name_margin, canvas_width - name_margin - width);
}

std::optional<Rect> HeadPortrait::drawn_box() const {
    return game_.sprites().box(head_sprite, frame_, x_, y_);
}

void HeadPortrait::on_draw(Canvas& canvas) const {
    canvas.draw_picture(head_sprite, frame_, x_, y_);
    if (game_.runtime.screen() != main_menu_screen) return;
    if (shown_name_.empty()) return;
    const SpriteFrame* picture = game_.sprites().frame(head_sprite, frame_);
    const float half_height = picture ? static_cast<float>(picture->height) / 2.0f : 0.0f;
    TextStyle style;
    style.colors = system_text(player_label_color);
    style.edge = TextEdge::ring;
    canvas.draw_text(name_x_, y_ + half_height, shown_name_, style);
}

}  // namespace mw
