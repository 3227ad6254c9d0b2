// The studio's animated logo, `talvora_logo`: from its creation it shows one picture every
// five ticks (0.2 pictures a tick), starting over after the last.
#pragma once

#include "platform/runtime.hpp"

namespace mw {

class Game;

class StudioLogo : public Element {
public:
    static constexpr int ticks_per_picture = 5;

    StudioLogo(Game& game, float x, float y, float scale);
    void on_create() override { ticks_ = 0; }
    void on_tick() override;
    void on_draw(Canvas& canvas) const override;
    std::optional<Rect> drawn_box() const override;
    int frame() const;

private:
    Game& game_;
    float x_;
    float y_;
    float scale_;
    int ticks_ = 0;
};

}  // namespace mw
