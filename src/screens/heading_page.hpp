// A page under a heading on the menus' night ground: the credits and the stay-tuned screen.
// The heading picture stands at the canvas's centre line; each page draws its own text under
// it. A tap anywhere opens the page's next screen. A page plays and stops no sound.
#pragma once

#include <string>
#include <string_view>

#include "platform/accessible.hpp"
#include "platform/runtime.hpp"

namespace mw {

class Game;

class HeadingPage : public Element, public Describable {
public:
    static constexpr float centre_x = 400;

    HeadingPage(Game& game, std::string name, std::string heading_sprite, float heading_y,
                std::string_view next_screen);

    void on_tap() override;
    void describe(std::vector<Described>& out) const override;
    void on_draw(Canvas& canvas) const override;
    // The heading's box.
    std::optional<Rect> drawn_box() const override;

protected:
    virtual void draw_page(Canvas& canvas) const = 0;
    // A dimmed band for a page's text to stand on over the bright peaks, its lower edge fading
    // out through two thin strips (small pictures: a second band as large as the first would
    // hold megabytes more).
    static void draw_dimmed_band(Canvas& canvas, const Rect& band);

private:
    Game& game_;
    std::string heading_sprite_;
    float heading_y_;
    std::string next_screen_;
};

}  // namespace mw
