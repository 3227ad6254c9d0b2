// The player's head portrait. `head_player` shows the first look; `head_player_menu` shows
// the look `store.player_look` held when it was created. Only on the main menu does the
// player's name stand under the picture, in the colours of the player's name label.
#pragma once

#include <string>

#include "platform/runtime.hpp"

namespace mw {

class Game;

inline constexpr std::string_view head_sprite = "spr_head_player";

class HeadPortrait : public Element {
public:
    enum class Look { first, player };
    // The name's left edge stands this far left of the picture's reference point, which
    // centres a short name under the head; a longer one is centred on the head instead, kept
    // on the screen, and cut short with an ellipsis if the screen's width cannot hold it.
    static constexpr float name_dx = -28;
    static constexpr float name_margin = 16;

    HeadPortrait(Game& game, std::string name, Look look, float x, float y);
    void on_create() override;
    void on_draw(Canvas& canvas) const override;
    // The picture's box; the name under it on the main menu is not counted.
    std::optional<Rect> drawn_box() const override;
    int frame() const { return frame_; }
    // The name as drawn under the head, and its left edge.
    const std::string& shown_name() const { return shown_name_; }
    float name_x() const { return name_x_; }

private:
    void place_name();
    Game& game_;
    Look look_;
    float x_;
    float y_;
    int frame_ = 0;
    std::string shown_name_;
    float name_x_ = 0;
};

}  // namespace mw
