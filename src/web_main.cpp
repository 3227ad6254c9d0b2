// Wires the browser backend to the game: the page's canvas, input and services, with the built-in
// chapter scripts, checked as every program checks them before anything plays. The page keeps
// the game for as long as it is open: `main` returns at once and the loop of animation frames
// runs on.
//
// Test seams for the browser tests: the state line of scripted play, its commands, and a clock
// held still so that a test ticks the game itself (mw_test_state, mw_test_command,
// mw_test_hold). They read and drive the game as scripted play does; the recording stand-ins
// behind them are their own, so the state's "music" and "events" stay empty here.
#include <emscripten.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "build_config.hpp"
#include "game.hpp"
#include "platform/headless/recording.hpp"
#include "platform/shared_services.hpp"
#include "platform/text_metrics.hpp"
#include "platform/web/web_canvas.hpp"
#include "platform/web/web_page.hpp"
#include "platform/web/web_services.hpp"
#include "scripted_play.hpp"
#include "start_up.hpp"

EM_JS(void, mw_js_fail, (const char* why), { MW.page.fail(UTF8ToString(why)); });
EM_JS(void, mw_js_font_ascent, (int font, float ascent), { MW.canvas.fontAscent(font, ascent); });

namespace {

struct Program {
    mw::WebAudio audio;
    mw::WebFileStore files;
    mw::WebBrowser browser;
    mw::LoggingAds ads;
    mw::SystemRandom random;
    mw::WebAnnouncer announcer;
    mw::Game game;
    mw::WebCanvas canvas{game.runtime.sprites()};
    mw::WebPage page{game.runtime, canvas};

    // The seams' own recording, made on first use.
    struct Seams {
        mw::EventRecord record;
        mw::RecordingAudio audio{record};
        std::unique_ptr<mw::ScriptedPlay> play;
    };
    std::unique_ptr<Seams> seams;
    std::string answer;  // what a seam returns, kept until the next call

    explicit Program(mw::GameData data)
        : game({audio, files, browser, ads, random, announcer},
               {mw::build::ad_unit_id, mw::build::twitter_url, mw::build::facebook_url},
               std::move(data.chapters), std::move(data.sprites)) {}

    mw::ScriptedPlay& scripted() {
        if (!seams) {
            seams = std::make_unique<Seams>();
            seams->play = std::make_unique<mw::ScriptedPlay>(game, seams->record, seams->audio);
        }
        return *seams->play;
    }
};

Program* program = nullptr;

}  // namespace

int main() {
    std::ostringstream errors;
    auto data = mw::load_game_data(std::nullopt, errors);
    if (!data) {
        mw_js_fail(errors.str().c_str());
        return 1;
    }
    for (mw::FontId font : {mw::FontId::dialogue, mw::FontId::chapter, mw::FontId::chapter_title,
                            mw::FontId::dialogue_large}) {
        mw_js_font_ascent(static_cast<int>(font), mw::line_ascent(font));
    }
    // The page owns the game until it closes.
    program = new Program(std::move(*data));
    program->game.start();
    program->page.start();
    return 0;
}

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* mw_test_state() {
    if (!program) return "null";
    program->answer = program->scripted().state_line();
    return program->answer.c_str();
}

// The screen's name alone: cheap enough for a benchmark to ask every few milliseconds on a
// slowed phone without slowing what it measures, as the whole state would.
EMSCRIPTEN_KEEPALIVE const char* mw_test_screen() {
    if (!program) return "";
    program->answer = program->game.runtime.screen();
    return program->answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* mw_test_command(const char* line) {
    if (!program) return "";
    std::ostringstream out;
    program->scripted().run_line(line ? line : "", out);
    program->page.wake();  // the command may have changed what shows
    program->answer = out.str();
    return program->answer.c_str();
}

// Another tab of the same game wrote the player's settings: this one takes them up too, so two
// tabs keep one settings state.
EMSCRIPTEN_KEEPALIVE void mw_page_settings_stored() {
    if (!program) return;
    program->game.take_stored_settings();
    program->page.wake();
}

EMSCRIPTEN_KEEPALIVE void mw_test_hold(int held) {
    if (!program) return;
    program->page.hold_clock(held != 0);
    program->page.wake();
}
}
