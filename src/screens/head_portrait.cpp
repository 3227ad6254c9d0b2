#include "screens/head_portrait.hpp"

#include <algorithm>

#include "game.hpp"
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

namespace {

// The length of the longest start of `text` that ends on a character's boundary and, followed
// by the ellipsis, is no wider than `room`.
std::size_t fitting_start(std::string_view text, std::string_view ellipsis, float room) {
    std::size_t fits = 0, lo = 0, hi = text.size();
    while (lo <= hi) {
        std::size_t mid = lo + (hi - lo) / 2;
        std::size_t cut = mid;
        while (cut > 0 && cut < text.size() &&
               (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        const std::string candidate = std::string(text.substr(0, cut)) + std::string(ellipsis);
        if (text_width(FontId::dialogue, candidate) <= room) {
            fits = cut;
            lo = mid + 1;
        } else {
            if (mid == 0) break;
            hi = mid - 1;
        }
    }
    return fits;
}

}  // namespace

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
        constexpr std::string_view ellipsis = "\u2026";
        shown_name_ = std::string(first.substr(0, fitting_start(first, ellipsis, room))) +
                      std::string(ellipsis);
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
