// The game in a real window, wired as the desktop program wires it, held on one screen or
// played through, for the figures a window gives: what a screen costs while the player reads,
// and how much memory the whole story and restarts take.
//
//   mw_window_game title|menu|dialogue --seconds S
//   mw_window_game playthrough
//
// title: the title screen, animated. menu: the main menu once its buttons have faded in.
// dialogue: a line spoken by the player with the portrait, the panel and the name label.
// --seconds S runs the window's own loop one second to settle, then S seconds, and prints
// "cpu_percent P peak_rss_mib M" for those S.
// playthrough: the whole story by scripted play, drawing every frame it changes, then ten
// restarts each playing chapter 1; prints the peak and the resident memory after each part.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "build_config.hpp"
#include "embedded.hpp"
#include "game.hpp"
#include "platform/headless/recording.hpp"
#include "platform/sdl/desktop_services.hpp"
#include "platform/sdl/fonts.hpp"
#include "platform/sdl/sdl_app.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "playthrough.hpp"
#include "process_stats.hpp"
#include "scripted_play.hpp"
#include "start_up.hpp"

namespace {

// How each still screen is reached, in scripted-play commands.
const char* setup_of(std::string_view screen) {
    if (screen == "title") return "";
    if (screen == "menu") return "tap\ntick 60\n";
    if (screen == "dialogue") return mw::bench::to_a_dialogue_frame;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    const bool playthrough = mode == "playthrough" && argc == 2;
    const char* setup = setup_of(mode);
    const double seconds =
        argc == 4 && std::strcmp(argv[2], "--seconds") == 0 ? std::atof(argv[3]) : 0;
    if (!playthrough && (!setup || seconds <= 0)) {
        std::fprintf(stderr,
                     "usage: mw_window_game title|menu|dialogue --seconds S | playthrough\n");
        return 2;
    }
    const std::filesystem::path assets = mw::build::asset_dir;
    auto data = mw::load_game_data(std::nullopt, std::cerr);
    if (!data) return 1;
    mw::SdlLibraries sdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!sdl.ok()) return 1;
    mw::FontSet fonts;
    std::string error;
    if (!fonts.load(assets / "fonts", mw::embedded_file("fonts/fonts.txt"), 1.0f, error)) {
        std::fprintf(stderr, "mw_window_game: %s\n", error.c_str());
        return 1;
    }
    mw::SdlAudio audio(assets / "audio");
    mw::LoggingAds ads;
    mw::EventRecord record;
    mw::RecordingBrowser browser(record);  // never a real browser window from a benchmark
    mw::LoggingAnnouncer announcer;
    mw::SystemRandom random(1);
    mw::MemoryFileStore files;
    mw::Game game({audio, files, browser, ads, random, announcer},
                  {mw::build::ad_unit_id, mw::build::twitter_url, mw::build::facebook_url},
                  std::move(data->chapters), std::move(data->sprites));
    mw::RecordingAudio unheard(record);  // scripted play's music field; the real sound plays
    mw::ScriptedPlay play(game, record, unheard);
    game.start();
    mw::SdlWindow window(game.runtime, fonts, assets);
    if (!window.open()) return 1;
    window.present();
    audio.open();

    if (playthrough) {
        auto draw = [&] {
            SDL_PumpEvents();
            window.present();
        };
        const auto story = mw::bench::play_whole_story(game, play, draw);
        const double peak = mw::bench::peak_rss_mib(), after_story = mw::bench::rss_mib();
        double after_first = 0;
        bool restarts = true;
        for (int round = 1; round <= 10; ++round) {
            restarts = mw::bench::restart_and_play_chapter_one(game, play, draw) && restarts;
            if (round == 1) after_first = mw::bench::rss_mib();
        }
        std::printf(
            "reached_the_end %d restarts_played %d frames %d peak_rss_mib %.1f "
            "rss_after_story_mib %.1f rss_after_restart_1_mib %.1f rss_after_restart_10_mib "
            "%.1f peak_rss_after_restarts_mib %.1f\n",
            story.reached_the_end ? 1 : 0, restarts ? 1 : 0, window.frames_presented(), peak,
            after_story, after_first, mw::bench::rss_mib(), mw::bench::peak_rss_mib());
        return 0;
    }

    std::ostringstream out;
    std::istringstream commands{std::string(setup)};
    play.run(commands, out);
    if (!out.str().empty()) {
        std::fprintf(stderr, "mw_window_game: %s", out.str().c_str());
        return 1;
    }
    // A still screen sleeps until an event comes, so an event ends each of the two spans.
    auto turn_for = [&](double span) {
        const double end = mw::bench::seconds_now() + span;
        const SDL_TimerID alarm = SDL_AddTimer(
            static_cast<Uint32>(span * 1000),
            [](Uint32, void*) -> Uint32 {
                SDL_Event wake{};
                wake.type = SDL_USEREVENT;
                SDL_PushEvent(&wake);
                return 0;
            },
            nullptr);
        while (mw::bench::seconds_now() < end && window.turn()) {
        }
        SDL_RemoveTimer(alarm);
    };
    turn_for(1.0);
    const double cpu = mw::bench::cpu_seconds(), measured = mw::bench::seconds_now();
    turn_for(seconds);
    const double spent = mw::bench::cpu_seconds() - cpu, wall = mw::bench::seconds_now() - measured;
    std::printf("cpu_percent %.3f peak_rss_mib %.1f frames %d\n", 100.0 * spent / wall,
                mw::bench::peak_rss_mib(), window.frames_presented());
    return 0;
}
