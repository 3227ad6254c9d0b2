// Speed and memory of the game's hot paths: a tick, drawing a frame, loading the story, and
// starting scripted play; and of what hostile input costs: a name of a megabyte drawn, a word of
// 100,000 characters broken into lines, a save of 100 MB read, versions that compare every
// score at once checked, and the soak's memory over its restarts. The targets are printed
// beside the measured figures.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "build_config.hpp"
#include "chapters/embedded_story.hpp"
#include "chapters/script_parser.hpp"
#include "embedded.hpp"
#include "game.hpp"
#include "platform/headless/recording.hpp"
#include "platform/sdl/folder_file_store.hpp"
#include "platform/sdl/fonts.hpp"
#include "platform/sdl/sdl_app.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "platform/text_metrics.hpp"
#include "soak/soak.hpp"
#include "start_up.hpp"
#include "state/save_file.hpp"
#include "story/chapter_runner.hpp"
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

double peak_rss_mb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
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

// The desktop's own canvas on SDL's software renderer, 800 x 1280, for a scene's pictures.
struct Offscreen {
    explicit Offscreen(const ChapterScene& scene)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 800, 1280, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)),
          canvas(std::make_unique<mw::SdlCanvas>(renderer, fonts(), scene.game->sprites(),
                                                 std::string(mw::build::asset_dir) + "/pictures")) {
    }
    ~Offscreen() {
        canvas.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<mw::SdlCanvas> canvas;
};

// Draws the scene's frames, one an iteration, after a first frame that loads the pictures and
// lays out the texts; returns how long that first frame took, in milliseconds.
double draw_frames(benchmark::State& state, ChapterScene& scene) {
    double first_ms = 0;
    {
        Offscreen screen(scene);
        const auto start = std::chrono::steady_clock::now();
        scene.game->runtime.draw(*screen.canvas);
        first_ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        for (auto _ : state) {
            SDL_RenderClear(screen.renderer);
            scene.game->runtime.draw(*screen.canvas);
            SDL_RenderPresent(screen.renderer);
        }
    }
    state.counters["peak_rss_MB"] = peak_rss_mb();
    return first_ms;
}

void BM_DrawDialogueFrame(benchmark::State& state) {
    ChapterScene scene;
    draw_frames(state, scene);
    state.SetLabel("target: median under 3 ms (software renderer, 800 x 1280); peak under 100 MB");
}
BENCHMARK(BM_DrawDialogueFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The player named with a megabyte: the name label and a line that greets the name, drawn in
// the desktop's own canvas. The first frame lays the texts out; the frames after it draw them.
void BM_DrawHugeName(benchmark::State& state) {
    ChapterScene scene;
    const std::string name(1 << 20, 'n');
    scene.game->store.player_name = name;
    if (auto* chapter = scene.game->chapter_object(1)) {
        chapter->scene_fields().dialogue = "Hi, " + name + "! How are you?";
    }
    state.counters["first_frame_ms"] = draw_frames(state, scene);
    state.SetLabel("target: after the first drawing each frame under 16.7 ms (one frame)");
}
BENCHMARK(BM_DrawHugeName)->Unit(benchmark::kMillisecond);

// A hundred different lines of a megabyte each, one a frame: the canvas's cache of laid-out
// texts holds them by count and by length, so the memory stays bounded however many there are.
void BM_DrawManyHugeLines(benchmark::State& state) {
    ChapterScene scene;
    auto* chapter = scene.game->chapter_object(1);
    {
        Offscreen screen(scene);
        int line = 0;
        for (auto _ : state) {
            if (chapter) {
                chapter->scene_fields().dialogue =
                    std::string(1 << 20, 'w') + " " + std::to_string(++line);
            }
            scene.game->runtime.draw(*screen.canvas);
        }
    }
    state.counters["peak_rss_MB"] = peak_rss_mb();
    state.SetLabel("target: peak under 200 MB (the cache keeps at most 8 MB of texts)");
}
BENCHMARK(BM_DrawManyHugeLines)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_BreakAWordOf100000Characters(benchmark::State& state) {
    const std::string line = "Hi " + std::string(100000, 'w') + "!";
    const mw::MeasureFn measure = [](std::string_view s) {
        return mw::text_width(mw::FontId::dialogue, s);
    };
    for (auto _ : state) {
        auto lines = mw::wrap_lines(line, 700, measure);
        benchmark::DoNotOptimize(lines.size());
    }
    state.SetLabel("target: under 50 ms (it grows with the word, never with its square)");
}
BENCHMARK(BM_BreakAWordOf100000Characters)->Unit(benchmark::kMillisecond);

// A save grown to 100 MB: its keys, then a million lines of keys the game never wrote.
void BM_ReadASaveOf100MB(benchmark::State& state) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("mw-bench-huge-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        std::ofstream out(dir / "savegame.ini", std::ios::binary);
        out << "[save1]\nplayer_name=\"Ada\"\nfollowers=12\n";
        for (int i = 0; out.tellp() < (100 << 20); ++i) out << "key" << i << "=" << i << "\n";
    }
    mw::FolderFileStore folder(dir);
    for (auto _ : state) {
        mw::Store store;
        mw::load_game(store, folder);
        benchmark::DoNotOptimize(store.followers);
    }
    std::filesystem::remove_all(dir);
    state.counters["peak_rss_MB"] = peak_rss_mb();
    state.SetLabel("target: under 1 s and 200 MB (only the first 16 MB is read)");
}
BENCHMARK(BM_ReadASaveOf100MB)->Unit(benchmark::kMillisecond)->Iterations(3);

// One frame whose versions compare eight scores at once: a fault, found at once.
void BM_CheckVersionsOfEveryScore(benchmark::State& state) {
    std::string script = "chapter 2\n@0\n";
    for (int v = 0; v < 40; ++v) {
        script += "if sophia_love = " + std::to_string(v) + " and chris_love > " +
                  std::to_string(v) + " and anna_love <= " + std::to_string(v) +
                  " and sophia_friend >= " + std::to_string(v) +
                  " and chris_friend = " + std::to_string(v) +
                  " and anna_friend = " + std::to_string(v) +
                  " and popularity = " + std::to_string(v) +
                  " and followers = " + std::to_string(v) + "\nstory: Line.\n";
    }
    const mw::TextFit fit =
        mw::story_text_fit(mw::SpriteTable::parse(mw::embedded_file("pictures/manifest.txt")));
    for (auto _ : state) {
        auto story = mw::load_story({{"chapter_02.story", script}}, fit);
        benchmark::DoNotOptimize(story.faults.size());
    }
    state.counters["peak_rss_MB"] = peak_rss_mb();
    state.SetLabel("target: under 10 ms and 100 MB");
}
BENCHMARK(BM_CheckVersionsOfEveryScore)->Unit(benchmark::kMillisecond);

// A script written to be slow to check: a line of 60,000 unclosed insertions, and a frame of a
// thousand versions under a thousand shared operations.
void BM_CheckAHostileScript(benchmark::State& state) {
    std::string script = "chapter 2\n@0\nstory: " + std::string(60000, '{') + "\n@1\n";
    for (int i = 0; i < 1000; ++i) script += "sound sfx_whistle\n";
    for (int i = 0; i < 1000; ++i) {
        script += "if sophia_love = " + std::to_string(i) + "\nstory: Line.\n";
    }
    const mw::TextFit fit =
        mw::story_text_fit(mw::SpriteTable::parse(mw::embedded_file("pictures/manifest.txt")));
    for (auto _ : state) {
        auto story = mw::load_story({{"chapter_02.story", script}}, fit);
        benchmark::DoNotOptimize(story.faults.size());
    }
    state.SetLabel("target: under 100 ms (it grows with the script, never with its square)");
}
BENCHMARK(BM_CheckAHostileScript)->Unit(benchmark::kMillisecond);

// The soak's live heap over its restarts, screens and text: it must come back to where it
// started, whatever names and screens came between.
void BM_SoakMemoryOverRestarts(benchmark::State& state) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("mw-bench-soak-" + std::to_string(::getpid()));
    mw::soak::Report r;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        r = mw::soak::run(dir, 50000, 3);
    }
    std::filesystem::remove_all(dir);
    if (!r.failure.empty()) state.SkipWithError(r.failure.c_str());
    state.counters["restarts"] = static_cast<double>(r.restarts);
    state.counters["heap_first_start_MB"] = static_cast<double>(r.heap_first_start) / 1e6;
    state.counters["heap_last_start_MB"] = static_cast<double>(r.heap_last_start) / 1e6;
    state.counters["peak_first_tenth_MB"] = static_cast<double>(r.heap_peak_first_tenth) / 1e6;
    state.counters["peak_last_tenth_MB"] = static_cast<double>(r.heap_peak_last_tenth) / 1e6;
    state.SetLabel("target: the last tenth's peak within 1 MB of the first tenth's");
}
BENCHMARK(BM_SoakMemoryOverRestarts)->Unit(benchmark::kMillisecond)->Iterations(1);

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
