// What a chapter screen offers a reader beside the story: the corner controls that open the
// history and the settings, and auto-advance.
//
// A press on a corner control opens its panel; since an overlay then stands, the same touch's
// tap anywhere never reaches the chapter, so the line does not move on. Auto-advance, while the
// setting is on, runs the chapter's `advance()` (the step a tap runs) once the line on screen
// has stood for its reading time, and only while the frame to run is a line frame: never at a
// look, name or choice frame, at the title card, or at the closing and exit frames. A tap still
// advances at once, and each new line starts the count again. It stands on a chapter screen only
// while the setting is on, so that with it off a still line needs no tick at all.
#pragma once

#include <string_view>

#include "platform/accessible.hpp"
#include "platform/runtime.hpp"
#include "state/player_settings.hpp"
#include "story/story_events.hpp"

namespace mw {

class Game;

inline constexpr std::string_view settings_sprite = "spr_button_settings";
inline constexpr std::string_view history_sprite = "spr_button_history";

// The ticks a line stands before auto-advance moves on: a pause, and a time for each character
// read, at the speed chosen.
int reading_ticks(std::string_view line, AutoSpeed speed);

// Opens the panels, as their controls do.
void open_settings(Game& game);
void open_history(Game& game);

class CornerControl : public Element, public Describable {
public:
    enum class Opens { settings, history };
    CornerControl(Game& game, Opens opens);
    void on_press() override;
    void on_draw(Canvas& canvas) const override;
    std::optional<Rect> bounds() const override;
    void describe(std::vector<Described>& out) const override;

private:
    Game& game_;
    Opens opens_;
};

class AutoAdvance : public Element, public StoryListener {
public:
    explicit AutoAdvance(Game& game);
    ~AutoAdvance() override;
    void on_tick() override;
    void on_line(const ShownLine&) override { waited_ = 0; }
    int waited() const { return waited_; }

private:
    Game& game_;
    int waited_ = 0;  // ticks the line on screen has stood
};

// The corner controls and auto-advance of the chapter screen being built.
void add_reading_aids(Game& game);
// Puts auto-advance on the chapter screen standing now, or takes it off, as the setting says.
void follow_auto_advance(Game& game);

}  // namespace mw
