// The look chooser and its confirm control, and the name prompt of chapter 1.
//
// The chooser shows one look at a time, from look 0 whatever `store.player_look` holds, and a
// press shows the next one (after the last, the first again) and writes it to `store`. The
// confirm control ends the look frame: it advances the frame, stores the look shown and
// removes the chooser and the whole `default_choice` group, itself included.
#pragma once

#include <string>
#include <string_view>

#include "platform/accessible.hpp"
#include "platform/runtime.hpp"

namespace mw {

class Game;

inline constexpr std::string_view look_sprite = "spr_npc_player";
inline constexpr std::string_view name_prompt_caption = "Enter your name.";

class LookChooser : public Element, public Describable {
public:
    explicit LookChooser(Game& game);
    void on_press() override;
    void on_draw(Canvas& canvas) const override;
    std::optional<Rect> bounds() const override;
    void describe(std::vector<Described>& out) const override;
    int shown() const { return shown_; }
    // The hint drawn over the chooser: that a tap shows the next look, and which of how many
    // looks this one is.
    std::string hint() const;

private:
    // "N of M": the look shown among all of them.
    std::string which_look() const;
    Game& game_;
    int shown_ = 0;
};

class ConfirmLook : public Element, public Describable {
public:
    explicit ConfirmLook(Game& game);
    void on_press() override;
    void on_draw(Canvas& canvas) const override;
    std::optional<Rect> bounds() const override;
    void describe(std::vector<Described>& out) const override;

private:
    Game& game_;
};

}  // namespace mw
