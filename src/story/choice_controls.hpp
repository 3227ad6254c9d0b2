// The option controls of a choice frame and the effects of the options.
//
// A press records the option in `store.temp_choice`, applies the option's row of the effects
// table with its notification, starts the reply timer of the chapter being played, moves the
// frame on to the reply and removes every control of the `default_choice` group.
#pragma once

#include <optional>
#include <string_view>

#include "platform/accessible.hpp"
#include "platform/runtime.hpp"
#include "state/store.hpp"
#include "story/layout.hpp"

namespace mw {

class Game;

inline constexpr std::string_view default_choice = "default_choice";
inline constexpr std::string_view choice_button_sprite = "spr_button_choice";
inline constexpr int reply_delay_ticks = 10;

struct ChoiceEffect {
    int Store::*field;
    int amount;
    std::string_view notification;
};

// The effect of an option (0 = A, 1 = B, 2 = C) at a chapter's choice frame, or nothing for an
// option that only records the choice. `temp_love` is chapter 10's romance lead.
std::optional<ChoiceEffect> choice_effect(int chapter, int frame, int option,
                                          std::optional<int> temp_love);

class ChoiceButton : public Element, public Describable {
public:
    ChoiceButton(Game& game, int option);
    void on_press() override;
    void on_draw(Canvas& canvas) const override;
    std::optional<Rect> bounds() const override;
    void describe(std::vector<Described>& out) const override;

    static std::string_view name_for(int option);
    const std::string& caption() const;

private:
    // Where it stands and what it draws in the text size now in force, so that a change made
    // while the options stand shows at once.
    const layout::SizedLayout& text() const;
    float y() const;
    std::string_view sprite() const;
    Game& game_;
    int option_;
};

// Draws a control's caption: a black shadow one pixel right and one up, then the caption, in
// the text size's face. Centred captions stand with their middle at `y`; the others with
// their top there.
void draw_caption(Canvas& canvas, float x, float y, std::string_view caption,
                  const layout::SizedLayout& text = layout::standard_text);

}  // namespace mw
