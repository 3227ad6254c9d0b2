// Speed and memory of the game's hot paths: a tick, drawing a frame, loading the story, and
// starting scripted play. The targets are printed beside the measured figures.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "build_config.hpp"
#include "chapters/embedded_story.hpp"
#include "chapters/script_parser.hpp"
#include "embedded.hpp"
#include "game.hpp"
#include "platform/headless/recording.hpp"
#include "platform/sdl/fonts.hpp"
#include "platform/sdl/sdl_app.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "start_up.hpp"
#include "story/notification.hpp"

namespace {

mw::SdlLibraries& libraries() {
    static mw::SdlLibraries sdl(0);
    return sdl;
}

mw::FontSet& fonts() {
    libraries();  // first, so that it is torn down after the fonts
    static mw::FontSet set;
    static bool loaded = [] {
        std::string error;
        if (!set.load(std::string(mw::build::asset_dir) + "/fonts",
                      mw::embedded_file("fonts/fonts.txt"), 1.0f, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
        }
        return true;
    }();
    (void)loaded;
    return set;
}

constexpr std::string_view scene_script = R"(chapter 1
title " Bench"
music bgm_possible
@0
backdrop 11
story: The fire crackles.
@1
player: The fire is warm, the snow is deep, and somewhere out there in the dark the wind keeps making that sound, the one nobody wants to talk about. Sophia says it is only the pines. Chris says nothing at all, which is worse, and Lily has not let go of my sleeve for ten minutes.
@2 close
@3 exit myroom_chapter_02
)";

// A game on chapter 1 with a dialogue frame on screen: panel, a line of four lines, the
// player's portrait and name label, and two notifications floating.
struct ChapterScene {
    mw::EventRecord record;
    mw::RecordingAudio audio{record};
    mw::RecordingAds ads{record};
    mw::RecordingBrowser browser{record};
    mw::MemoryFileStore files;
    mw::SeededRandom random{1};
    mw::RecordingAnnouncer announcer{record};
    std::unique_ptr<mw::Game> game;

    ChapterScene() {
        std::vector<mw::Fault> faults;
        mw::StoryLibrary stories;
        stories.emplace(1, mw::parse_script("bench.story", scene_script, faults));
        game = std::make_unique<mw::Game>(
            mw::Services{audio, files, browser, ads, random, announcer},
            mw::Settings{mw::build::ad_unit_id, mw::build::twitter_url, mw::build::facebook_url},
            std::move(stories), mw::SpriteTable::parse(mw::embedded_file("pictures/manifest.txt")));
        game->start();
        game->runtime.open_screen("myroom_chapter_01");
        for (int i = 0; i < 2; ++i) {
            game->runtime.post(mw::InputEvent::tap_anywhere());
            game->runtime.step();
        }
        game->store.player_name = "Sam";
        mw::raise_notification(*game, "Sophia Friend +1");
        mw::raise_notification(*game, "Gained Followers +7");
        records_clear();
    }
    void records_clear() { record.events.clear(); }
};

void BM_ChapterTick(benchmark::State& state) {
    ChapterScene scene;
    auto& rt = scene.game->runtime;
    for (auto _ : state) {
        rt.step();
        benchmark::DoNotOptimize(rt.tick());
        if (rt.elements().size() < 4) {
            state.PauseTiming();
            mw::raise_notification(*scene.game, "Gained Followers +7");
            state.ResumeTiming();
        }
    }
    state.SetLabel("target: under 2 us a tick, without drawing");
}
BENCHMARK(BM_ChapterTick);

void BM_DrawDialogueFrame(benchmark::State& state) {
    ChapterScene scene;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 800, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        mw::SdlCanvas canvas(renderer, fonts(), scene.game->sprites(),
                             std::string(mw::build::asset_dir) + "/pictures");
        scene.game->runtime.draw(canvas);  // the first frame loads the pictures
        for (auto _ : state) {
            SDL_RenderClear(renderer);
            scene.game->runtime.draw(canvas);
            SDL_RenderPresent(renderer);
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.SetLabel("target: median under 3 ms (software renderer, 800 x 1280); peak under 100 MB");
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_DrawDialogueFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_LoadAndCheckStory(benchmark::State& state) {
    const mw::TextFit fit =
        mw::story_text_fit(mw::SpriteTable::parse(mw::embedded_file("pictures/manifest.txt")));
    for (auto _ : state) {
        auto story = mw::load_story(mw::embedded_story_sources(), fit);
        benchmark::DoNotOptimize(story.faults.size());
    }
    state.SetLabel("target: under 20 ms for every script, every line measured exactly");
}
BENCHMARK(BM_LoadAndCheckStory)->Unit(benchmark::kMillisecond);

void BM_HeadlessFirstStateLine(benchmark::State& state) {
    const std::string command = std::string("printf 'state\\n' | ") + MW_GAME_BINARY +
                                " --headless --save-dir /tmp/mw-bench-save 2>/dev/null";
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[256];
        const bool got = pipe && std::fgets(buffer, sizeof buffer, pipe) != nullptr;
        const auto seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (pipe) pclose(pipe);
        if (!got) state.SkipWithError("no state line");
        state.SetIterationTime(seconds);
    }
    state.SetLabel("target: first state line under 50 ms");
}
BENCHMARK(BM_HeadlessFirstStateLine)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
