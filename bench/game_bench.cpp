// Speed and memory of the game, each figure printed beside its target, and at the end a table
// of the figures the targets are about:
//
// - in this process: a tick, drawing each kind of frame with the software renderer, loading
//   the story, the ticks a second of scripted play over the whole story, and the first state
//   line of scripted play;
// - in a window (under Xvfb: `make bench` starts one), each a program of its own against a
//   bare SDL2 program built from bench/ and run in turn in the same run: start-up to the first
//   frame, the CPU a still and an animated screen take, and the peak memory of a playthrough
//   of the whole story and of ten restarts;
// - what hostile input costs: a name of a megabyte drawn, a word of 100,000 characters broken
//   into lines, a save of 100 MB read, versions that compare every score at once checked, and
//   the soak's memory over its restarts.
//
// The window figures need a display; without one they are skipped with the reason.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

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
#include "playthrough.hpp"
#include "process_stats.hpp"
#include "scripted_play.hpp"
#include "soak/soak.hpp"
#include "start_up.hpp"
#include "state/save_file.hpp"
#include "story/chapter_runner.hpp"
#include "story/notification.hpp"

extern char** environ;

namespace {

// The figures the targets are about, for the table at the end.
struct Figure {
    std::string what;
    std::string measured;
    std::string against;  // the bare program's figure, where there is one
    std::string target;
    bool holds;
};
std::vector<Figure>& figures() {
    static std::vector<Figure> all;
    return all;
}
// A benchmark may run more than once while its iterations are settled: its last run counts.
void record(Figure figure) {
    auto& all = figures();
    auto same = std::find_if(all.begin(), all.end(),
                             [&](const Figure& f) { return f.what == figure.what; });
    if (same != all.end()) {
        *same = std::move(figure);
    } else {
        all.push_back(std::move(figure));
    }
}

std::string fixed(double value, int decimals, std::string_view unit = "") {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return std::string(text) + std::string(unit);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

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

const mw::GameData& shipped_data() {
    static const mw::GameData data = [] {
        auto loaded = mw::load_game_data(std::nullopt, std::cerr);
        if (!loaded) std::abort();
        return std::move(*loaded);
    }();
    return data;
}

// The recording stand-ins a game of this process plays on.
struct StandIns {
    mw::EventRecord record;
    mw::RecordingAudio audio{record};
    mw::RecordingAds ads{record};
    mw::RecordingBrowser browser{record};
    mw::MemoryFileStore files;
    mw::SeededRandom random{1};
    mw::RecordingAnnouncer announcer{record};
    mw::Services services() { return {audio, files, browser, ads, random, announcer}; }
    static mw::Settings settings() {
        return {mw::build::ad_unit_id, mw::build::twitter_url, mw::build::facebook_url};
    }
};

// The shipped game on recording stand-ins, driven by scripted play.
struct ShippedGame : StandIns {
    mw::Game game{services(), settings(), shipped_data().chapters, shipped_data().sprites};
    mw::ScriptedPlay play{game, record, audio};

    ShippedGame() { game.start(); }
    void run(std::string_view commands) {
        std::istringstream in{std::string(commands)};
        std::ostringstream out;
        play.run(in, out);
        if (!out.str().empty()) std::fprintf(stderr, "scripted play: %s", out.str().c_str());
    }
};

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

// A game on chapter 1 with a dialogue frame on screen and two notifications floating.
struct ChapterScene : StandIns {
    std::unique_ptr<mw::Game> game;

    ChapterScene() {
        std::vector<mw::Fault> faults;
        mw::StoryLibrary stories;
        stories.emplace(1, mw::parse_script("bench.story", scene_script, faults));
        game = std::make_unique<mw::Game>(
            services(), settings(), std::move(stories),
            mw::SpriteTable::parse(mw::embedded_file("pictures/manifest.txt")));
        game->start();
        game->runtime.open_screen("myroom_chapter_01");
        for (int i = 0; i < 2; ++i) {
            game->runtime.post(mw::InputEvent::tap_anywhere());
            game->runtime.step();
        }
        game->store.player_name = "Sam";
        mw::raise_notification(*game, "Sophia Friend +1");
        mw::raise_notification(*game, "Gained Followers +7");
    }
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

// The desktop's own canvas on SDL's software renderer, 800 x 1280.
struct Offscreen {
    explicit Offscreen(const mw::SpriteTable& sprites)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 800, 1280, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)),
          canvas(std::make_unique<mw::SdlCanvas>(
              renderer, fonts(), sprites, std::string(mw::build::asset_dir) + "/pictures")) {}
    ~Offscreen() {
        canvas.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<mw::SdlCanvas> canvas;
};

// Each kind of frame, reached by scripted play as the golden screenshots reach them.
struct FrameKind {
    const char* name;
    const char* commands;
    int notifications;  // raised 30 ticks apart, so that they float at different heights
};
constexpr FrameKind frame_kinds[] = {
    {"title card", "open myroom_chapter_01\ntick\n", 0},
    {"dialogue with portrait", mw::bench::to_a_dialogue_frame, 0},
    {"choice with three controls", "open myroom_chapter_02\ntap\ntick\ntap\ntick\ntap\ntick\n", 0},
    {"five notifications", "open myroom_chapter_02\ntap\ntick\ntap\ntick\n", 5},
};
constexpr double frame_target_ms = 4;

void BM_DrawFrame(benchmark::State& state) {
    const FrameKind& kind = frame_kinds[state.range(0)];
    ShippedGame shipped;
    shipped.run(kind.commands);
    for (int i = 0; i < kind.notifications; ++i) {
        mw::raise_notification(shipped.game, "Gained Followers +7");
        shipped.run("tick 30\n");
    }
    std::vector<double> ms;
    {
        Offscreen screen(shipped.game.sprites());
        screen.canvas->present(shipped.game.runtime);  // the first frame loads the pictures
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            screen.canvas->present(shipped.game.runtime);
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    const double m = median(ms);
    state.SetLabel(std::string(kind.name) + "; target: under 4 ms (software renderer, 800 x 1280)");
    record({std::string("drawing a frame: ") + kind.name, fixed(m, 2, " ms"), "", "under 4 ms",
            m < frame_target_ms});
}
BENCHMARK(BM_DrawFrame)
    ->DenseRange(0, static_cast<int>(std::size(frame_kinds)) - 1)
    ->Unit(benchmark::kMillisecond);

// Presents the scene's frames, one an iteration, after a first frame that loads the pictures and
// lays out the texts; returns how long that first frame took, in milliseconds.
double draw_frames(benchmark::State& state, ChapterScene& scene) {
    double first_ms = 0;
    {
        Offscreen screen(scene.game->sprites());
        const auto start = std::chrono::steady_clock::now();
        screen.canvas->present(scene.game->runtime);
        first_ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        for (auto _ : state) screen.canvas->present(scene.game->runtime);
    }
    state.counters["peak_rss_MB"] = mw::bench::peak_rss_mib();
    return first_ms;
}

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
// texts counts their pixels and their length against its budget, so the memory stays bounded
// however many there are.
void BM_DrawManyHugeLines(benchmark::State& state) {
    ChapterScene scene;
    auto* chapter = scene.game->chapter_object(1);
    {
        Offscreen screen(scene.game->sprites());
        int line = 0;
        for (auto _ : state) {
            if (chapter) {
                chapter->scene_fields().dialogue =
                    std::string(1 << 20, 'w') + " " + std::to_string(++line);
            }
            screen.canvas->present(scene.game->runtime);
        }
    }
    state.counters["peak_rss_MB"] = mw::bench::peak_rss_mib();
    state.SetLabel(
        "target: peak under 200 MB (the text cache keeps 1 MiB beyond what a frame draws)");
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
    state.counters["peak_rss_MB"] = mw::bench::peak_rss_mib();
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
    state.counters["peak_rss_MB"] = mw::bench::peak_rss_mib();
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

// Scripted play over the whole story, from the title screen to the end of the bonus chapter.
void BM_HeadlessPlaythrough(benchmark::State& state) {
    std::uint64_t ticks = 0;
    double seconds = 0;
    bool whole = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto shipped = std::make_unique<ShippedGame>();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const auto result = mw::bench::play_whole_story(shipped->game, shipped->play);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ticks += result.ticks;
        whole = whole && result.reached_the_end;
        state.PauseTiming();
        shipped.reset();
        state.ResumeTiming();
    }
    if (!whole) state.SkipWithError("the playthrough did not reach the end of the story");
    const double rate = static_cast<double>(ticks) / seconds;
    state.counters["ticks_per_second"] = rate;
    state.SetLabel("every chapter, the first option of every choice");
    record({"headless throughput over the whole story", fixed(rate / 1e3, 0, "k ticks/s"), "",
            "(reported)", whole});
}
BENCHMARK(BM_HeadlessPlaythrough)->Unit(benchmark::kMillisecond)->Iterations(3);

// A program run to its end: its wall time, exit status, peak memory and what it printed.
struct Finished {
    double seconds = 0;
    int status = -1;
    double peak_mib = 0;
    std::string out;
};

Finished run_program(const std::vector<std::string>& args) {
    int out[2];
    Finished f;
    if (pipe(out) != 0) return f;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned == 0) {
        char buffer[4096];
        for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) f.out.append(buffer, n);
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        f.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        f.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        f.peak_mib = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
    close(out[0]);
    return f;
}

// The "name value" pairs a benchmark program prints.
std::map<std::string, double> report_of(const Finished& f) {
    std::map<std::string, double> values;
    std::istringstream in(f.out);
    std::string name;
    double value = 0;
    while (in >> name >> value) values[name] = value;
    return values;
}

bool needs_display(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (display && *display) return true;
    state.SkipWithError("needs a display: `make bench` runs this under Xvfb");
    return false;
}

const std::string game_binary = MW_GAME_BINARY;
const std::string bare_binary = MW_BARE_BINARY;
const std::string window_game = MW_WINDOW_GAME;

std::string save_dir() {
    static const std::string dir = [] {
        auto path = std::filesystem::temp_directory_path() / "mw-bench-save";
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return dir;
}

// Process start to the exit after the first frame of the title screen, the game and the bare
// program in turn, each started once before to warm the file cache.
void BM_StartUp(benchmark::State& state) {
    if (!needs_display(state)) return;
    const std::vector<std::string> game = {game_binary, "--save-dir", save_dir(), "--frames", "1"};
    const std::vector<std::string> bare = {bare_binary, "text", "--frames", "1"};
    run_program(game);
    run_program(bare);
    std::vector<double> game_ms, bare_ms;
    bool ok = true;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) {
            const Finished g = run_program(game), b = run_program(bare);
            ok = ok && g.status == 0 && b.status == 0;
            game_ms.push_back(g.seconds * 1000);
            bare_ms.push_back(b.seconds * 1000);
        }
        state.SetIterationTime(median(game_ms) / 1000);
    }
    if (!ok) state.SkipWithError("a program failed to draw its frame");
    const double ratio = median(game_ms) / median(bare_ms);
    state.counters["game_ms"] = median(game_ms);
    state.counters["bare_ms"] = median(bare_ms);
    state.counters["ratio"] = ratio;
    state.SetLabel("medians of " + std::to_string(state.range(0)) +
                   " runs each; target: within 1.2 times the bare program");
    record({"start-up to the first frame (median of " + std::to_string(state.range(0)) + ")",
            fixed(median(game_ms), 0, " ms"), fixed(median(bare_ms), 0, " ms"),
            "within 1.2 times: " + fixed(ratio, 2, " times"), ok && ratio <= 1.2});
}
BENCHMARK(BM_StartUp)->Arg(15)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

constexpr int idle_seconds = 10;

// The CPU a program's window takes over 10 s, as a percentage of one core.
double cpu_of(const std::vector<std::string>& args, double* peak_mib = nullptr) {
    const Finished f = run_program(args);
    auto values = report_of(f);
    if (f.status != 0 || !values.count("cpu_percent")) return -1;
    if (peak_mib) *peak_mib = values["peak_rss_mib"];
    return values["cpu_percent"];
}

double bare_peak_mib = 0;

// The bare program that shows a line, measured once and shown beside each of the game's figures.
double bare_text_cpu() {
    static const double cpu =
        cpu_of({bare_binary, "text", "--seconds", std::to_string(idle_seconds)}, &bare_peak_mib);
    return cpu;
}
// The bare program that animates, run right after each animated screen: what other work on the
// machine costs the two then is much the same, so their ratio holds from run to run.
double bare_pictures_cpu() {
    return cpu_of({bare_binary, "pictures", "--seconds", std::to_string(idle_seconds)});
}

// The main menu is held to a still frame's target, though its title pulses every tick and so
// every tick draws, as the title screen's do: it is also held to the animated target, beside
// the bare program that animates.
struct IdleScreen {
    const char* mode;
    const char* what;
    bool still_target;
    bool animated;
};
constexpr IdleScreen idle_screens[] = {
    {"dialogue", "a still dialogue frame", true, false},
    {"menu", "the main menu (its title pulses)", true, true},
    {"title", "the animated title screen", false, true},
};

void BM_IdleCost(benchmark::State& state) {
    if (!needs_display(state)) return;
    const IdleScreen& screen = idle_screens[state.range(0)];
    double cpu = 0;
    for (auto _ : state) {
        cpu = cpu_of({window_game, screen.mode, "--seconds", std::to_string(idle_seconds)});
        state.SetIterationTime(idle_seconds);
    }
    const double text = bare_text_cpu(), pictures = screen.animated ? bare_pictures_cpu() : 0;
    if (cpu < 0 || text < 0 || pictures < 0) state.SkipWithError("a program failed to run");
    state.counters["cpu_percent"] = cpu;
    state.counters["bare_text_percent"] = text;
    if (screen.animated) state.counters["bare_pictures_percent"] = pictures;
    const std::string what = std::string(screen.what) + ", CPU over 10 s";
    if (screen.still_target) {
        state.SetLabel(std::string(screen.what) + "; target: below 1 % of a core");
        std::string against = fixed(text, 2, " % (text)");
        if (screen.animated) against += ", " + fixed(pictures, 1, " % (pictures)");
        record({what, fixed(cpu, 2, " %"), against, "below 1 % of a core", cpu >= 0 && cpu < 1});
    }
    if (screen.animated) {
        const double ratio = cpu / pictures;
        if (!screen.still_target) {
            state.SetLabel(std::string(screen.what) +
                           "; target: within 1.3 times the bare program drawing pictures");
        }
        record({what + (screen.still_target ? ", as animated" : ""), fixed(cpu, 1, " %"),
                fixed(pictures, 1, " % (pictures)"),
                "within 1.3 times: " + fixed(ratio, 2, " times"), cpu >= 0 && ratio <= 1.3});
    }
}
BENCHMARK(BM_IdleCost)
    ->DenseRange(0, static_cast<int>(std::size(idle_screens)) - 1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

// The peak memory of the whole story played in a window, and what ten restarts leave.
void BM_Memory(benchmark::State& state) {
    if (!needs_display(state)) return;
    std::map<std::string, double> values;
    for (auto _ : state) {
        const Finished f = run_program({window_game, "playthrough"});
        values = report_of(f);
        state.SetIterationTime(f.seconds);
        if (f.status != 0 || !values["reached_the_end"] || !values["restarts_played"]) {
            state.SkipWithError("the playthrough did not reach the end of the story");
        }
    }
    bare_text_cpu();  // the bare program's peak comes with its idle run
    const double peak = values["peak_rss_mib"];
    const double growth = values["rss_after_restart_10_mib"] - values["rss_after_restart_1_mib"];
    state.counters["peak_MiB"] = peak;
    state.counters["bare_peak_MiB"] = bare_peak_mib;
    state.counters["after_restart_1_MiB"] = values["rss_after_restart_1_mib"];
    state.counters["after_restart_10_MiB"] = values["rss_after_restart_10_mib"];
    state.SetLabel("target: peak within 20 MiB of the bare program's; no growth from ten restarts");
    record({"peak memory over the whole story", fixed(peak, 1, " MiB"),
            fixed(bare_peak_mib, 1, " MiB"),
            "within 20 MiB: " + fixed(peak - bare_peak_mib, 1, " MiB over"),
            peak > 0 && peak - bare_peak_mib <= 20});
    record({"memory after restart 1 and after restart 10",
            fixed(values["rss_after_restart_1_mib"], 1, " / ") +
                fixed(values["rss_after_restart_10_mib"], 1, " MiB"),
            "", "no growth: " + fixed(growth, 1, " MiB"), peak > 0 && growth < 1});
}
BENCHMARK(BM_Memory)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_HeadlessFirstStateLine(benchmark::State& state) {
    const std::string command = std::string("printf 'state\\n' | ") + MW_GAME_BINARY +
                                " --headless --save-dir " + save_dir() + " 2>/dev/null";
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

void print_figures() {
    if (figures().empty()) return;
    std::printf("\n%-62s %-18s %-34s %-32s %s\n", "figure", "measured", "bare program", "target",
                "holds");
    for (const Figure& f : figures()) {
        std::printf("%-62s %-18s %-34s %-32s %s\n", f.what.c_str(), f.measured.c_str(),
                    f.against.empty() ? "-" : f.against.c_str(), f.target.c_str(),
                    f.holds ? "yes" : "NO");
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    print_figures();
    return 0;
}
