// A main-menu button: a picture that fades in over its first 50 ticks and acts on a press at
// any opacity, faded in or not.
#pragma once

#include <functional>
#include <string>

#include "platform/accessible.hpp"
#include "platform/runtime.hpp"

namespace mw {

class Game;

class MenuButton : public Element, public Describable {
public:
    static constexpr int fade_ticks = 50;  // 0.02 of full opacity a tick

    // `label` is what a screen reader says of it.
    MenuButton(Game& game, std::string name, std::string sprite, float x, float y,
               std::function<void()> action, std::string label = {});

    void on_create() override { faded_in_ = 0; }
    void on_tick() override;
    void on_press() override;
    void on_draw(Canvas& canvas) const override;
    std::optional<Rect> bounds() const override;
    void describe(std::vector<Described>& out) const override;
    // Counted in whole steps, so it is exactly 1 after the fiftieth.
    float opacity() const override {
        return static_cast<float>(faded_in_) / static_cast<float>(fade_ticks);
    }

private:
    Game& game_;
    std::string sprite_;
    float x_;
    float y_;
    std::function<void()> action_;
    std::string label_;
    int faded_in_ = 0;
};

}  // namespace mw
