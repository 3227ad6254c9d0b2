#include "playthrough.hpp"

#include <sstream>
#include <string>

#include "chapters/catalogue.hpp"
#include "platform/dialogs.hpp"
#include "screens/screens.hpp"
#include "story/choice_controls.hpp"

namespace mw::bench {

namespace {

class Driver {
public:
    Driver(Game& game, ScriptedPlay& play, const std::function<void()>& after_step)
        : game_(game), play_(play), after_step_(after_step) {}

    // An input command, then the ticks that handle it and let what it started move on.
    void step(const std::string& input, int ticks = 1) {
        run(input);
        run("tick " + std::to_string(ticks));
        if (after_step_) after_step_();
    }

    // Plays on with the first look, the first option and a name until `screen` opens.
    bool play_until(std::string_view screen) {
        const Runtime& rt = game_.runtime;
        for (int guard = 0; guard < 5000; ++guard) {
            if (rt.screen() == screen) return true;
            if (rt.overlays().top_as<TextPrompt>()) {
                run("answer \"Robin\"");
                if (after_step_) after_step_();
            } else if (rt.exists("button_confirm_look")) {
                step("press button_confirm_look");
            } else if (rt.group_exists(default_choice)) {
                step("press " + std::string(ChoiceButton::name_for(0)), reply_delay_ticks + 1);
            } else {
                step("tap");
            }
        }
        return false;
    }

    int commands() const { return commands_; }

private:
    void run(const std::string& line) {
        play_.run_line(line, sink_);
        sink_.str({});
        ++commands_;
    }

    Game& game_;
    ScriptedPlay& play_;
    const std::function<void()>& after_step_;
    std::ostringstream sink_;  // what scripted play prints: nothing but errors here
    int commands_ = 0;
};

// The main menu's buttons have faded in a second after it opens.
constexpr int menu_settles = 60;

}  // namespace

PlaythroughResult play_whole_story(Game& game, ScriptedPlay& play,
                                   const std::function<void()>& after_step) {
    Driver d(game, play, after_step);
    const std::uint64_t first_tick = game.runtime.tick();
    d.step("tap", menu_settles);
    d.step("press button_newgame");
    bool ok = d.play_until(main_menu_screen);
    d.step("tick", menu_settles);
    d.step("press button_continue");
    ok = ok && d.play_until(main_menu_screen);
    return {game.runtime.tick() - first_tick, d.commands(),
            ok && game.store.current_chapter == chapter_count + 1};
}

bool restart_and_play_chapter_one(Game& game, ScriptedPlay& play,
                                  const std::function<void()>& after_step) {
    Driver d(game, play, after_step);
    d.step("key back");
    d.step("tap", menu_settles);
    d.step("press button_newgame");
    return d.play_until(chapter_screen(2));
}

}  // namespace mw::bench
