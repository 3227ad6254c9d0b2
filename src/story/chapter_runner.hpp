// The chapter object: plays one chapter script frame by frame.
//
// `store.current_frame` names the next step to run. `advance()` runs the tap step of that
// frame, at most one step a call: a tap anywhere calls it, and so may a later auto-advance. The
// reply timer runs the reply step of a reply frame, which has no tap step. The chapter reports
// its opening, each line it shows, the options it offers and the option taken to the game's
// story events. A choice or look step that finds its controls still standing does nothing,
// so taps elsewhere never stack a second set. The closing frame advances, clears the scene to
// the closing backdrop and runs `end_chapter`; the exit frame opens the next screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/accessible.hpp"
#include "platform/runtime.hpp"
#include "story/chapter_setup.hpp"
#include "story/scene.hpp"
#include "story/script.hpp"

namespace mw {

class Game;

class ChapterObject : public Element, public Describable {
public:
    ChapterObject(Game& game, const ChapterScript& script, ChapterSetup setup);

    void on_create() override;
    void on_tap() override { advance(); }
    void on_timer() override;
    void on_draw(Canvas& canvas) const override;
    // The backdrop it draws the scene on.
    std::optional<Rect> drawn_box() const override;
    // The tap anywhere that moves the story on, while no options or look chooser stand.
    void describe(std::vector<Described>& out) const override;

    // Runs the tap step of the current frame, if it has one.
    void advance();
    // The frame `store.current_frame` names, if the script has it.
    const Frame* frame_to_run() const;
    // Whether options or the look chooser stand, so only the player's own press moves on.
    bool waits_for_player() const;

    int number() const { return setup_.number; }
    const SceneFields& scene() const { return scene_; }
    std::optional<int> backdrop() const { return backdrop_; }
    // Test seams for scripted play: what a frame step would have set.
    SceneFields& scene_fields() { return scene_; }
    void set_backdrop(int index) { backdrop_ = index; }

    std::optional<int> temp_love;  // chapters 10 and 13: 0 Chris leads, 1 Sophia leads

private:
    ConditionContext context() const { return {store(), temp_love}; }
    Store& store() const;
    // Runs a step's operations and reports the line it shows, if any.
    void run(const std::vector<const Op*>& ops);
    void present_choice();
    void present_look();
    void ask_name(const Frame& frame);
    void close(const Frame& frame);

    Game& game_;
    const ChapterScript& script_;
    const ChapterSetup setup_;
    SceneFields scene_;
    std::optional<int> backdrop_;
    std::vector<std::string> captions_;
};

// Advances `store.current_chapter`, writes the save and shows the interstitial.
void end_chapter(Game& game);
void call_ads(Game& game);

}  // namespace mw
