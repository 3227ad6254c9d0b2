// The settings panel: an overlay over the main menu or a chapter with the music's and the
// sounds' volume (a step down, a step up), mute all, the text size, auto-advance and its speed.
// A tap on a control changes the setting at once, puts it in force and writes settings.ini; the
// round close control, Escape, Enter or the back key closes the panel. Play stands still while
// it is open, as under every overlay.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/accessible.hpp"
#include "platform/overlay.hpp"

namespace mw {

class Game;

class SettingsPanel : public Overlay, public Describable {
public:
    static constexpr Rect box{40, 150, 720, 980};

    explicit SettingsPanel(Game& game) : game_(game) {}

    void handle(const InputEvent& event) override;
    void draw(Canvas& canvas) const override;
    void describe(std::vector<Described>& out) const override;
    void dismiss() { close(); }

    // One control of the panel: a step of a volume, or one value of a setting with words.
    struct Control {
        std::string_view setting;
        int value;  // the value it sets; for a step, the step (+10 or -10)
        bool step;
        Rect box;
        std::string_view label;    // what it shows: a value's word, or nothing for a step
        std::string_view heading;  // its row's heading
    };
    // Every control, in the order they stand; they never move, so they are laid out once.
    static const std::vector<Control>& controls();

private:
    void use(const Control& control);

    Game& game_;
};

}  // namespace mw
