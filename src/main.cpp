// Wires one backend to the game: the desktop window, or scripted play on standard input.
//
//   midnight-whistle [--headless [--screen-reader]] [--announce] [--save-dir DIR] [--seed N]
//                    [--assets DIR] [--story DIR] [--check-story] [--frames N]
//
// --screen-reader plays as on a phone whose screen reader is running: what the game announces
// shows as "say" events.
// --announce, in a window, prints what the game announces (each chapter as it opens, each line
// as "Speaker: text", each option on offer) to standard output, one line each; in scripted play,
// whose output is the state lines, it is --screen-reader.
// --story DIR plays the chapter scripts of a folder instead of those built in, so that a
// writer can try an edit without rebuilding.
// --frames N opens the window, draws N frames and exits 0, so that start-up can be timed from
// outside.
// The game refuses to start on a chapter script with a fault: it prints every fault and exits
// non-zero rather than play a broken chapter.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "build_config.hpp"
#include "embedded.hpp"
#include "game.hpp"
#include "platform/headless/recording.hpp"
#include "platform/sdl/desktop_services.hpp"
#include "platform/sdl/folder_file_store.hpp"
#include "platform/sdl/fonts.hpp"
#include "platform/sdl/sdl_app.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/text.hpp"
#include "scripted_play.hpp"
#include "start_up.hpp"

namespace {

struct Options {
    bool headless = false;
    bool check_story = false;
    bool screen_reader = false;
    bool announce = false;
    std::optional<std::filesystem::path> save_dir;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> assets;
    std::optional<std::filesystem::path> story;
    int frames = 0;  // 0: until the player quits
};

void usage() {
    std::fprintf(
        stderr,
        "usage: midnight-whistle [--headless [--screen-reader]] [--announce] [--save-dir DIR] "
        "[--seed N] [--assets DIR] [--story DIR] [--check-story] [--frames N]\n");
}

std::optional<Options> parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--check-story") {
            o.check_story = true;
        } else if (a == "--screen-reader") {
            o.screen_reader = true;
        } else if (a == "--announce") {
            o.announce = true;
        } else if (a == "--save-dir") {
            const char* v = value();
            if (!v) return std::nullopt;
            o.save_dir = v;
        } else if (a == "--assets") {
            const char* v = value();
            if (!v) return std::nullopt;
            o.assets = v;
        } else if (a == "--story") {
            const char* v = value();
            if (!v) return std::nullopt;
            o.story = v;
        } else if (a == "--seed") {
            const char* v = value();
            auto seed = v ? mw::parse_whole<std::uint64_t>(v) : std::nullopt;
            if (!seed) return std::nullopt;
            o.seed = *seed;
        } else if (a == "--frames") {
            const char* v = value();
            auto frames = v ? mw::parse_whole<int>(v) : std::nullopt;
            if (!frames || *frames < 1) return std::nullopt;
            o.frames = *frames;
        } else {
            return std::nullopt;
        }
    }
    if (o.frames > 0 && (o.headless || o.check_story)) return std::nullopt;  // frames need a window
    return o;
}

// The story loading and being checked, and the faults it has found: they go to standard error
// once it is done, so that a broken chapter is named before the program gives up.
struct Loading {
    std::ostringstream faults;
    std::future<std::optional<mw::GameData>> data;

    std::optional<mw::GameData> take() {
        auto loaded = data.get();
        std::cerr << faults.str();
        return loaded;
    }
};

// The assets beside the program, else those of the source tree it was built from.
std::filesystem::path asset_dir(const Options& o) {
    if (o.assets) return *o.assets;
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path beside = std::filesystem::path(base) / "assets";
        SDL_free(base);
        if (std::filesystem::exists(beside / "pictures")) return beside;
    }
    return mw::build::asset_dir;
}

// Where the save goes, said once in the log: the folder of --save-dir, or the per-user data
// folder. Nothing when there is none; the game then plays without saving.
std::optional<std::filesystem::path> save_dir(const Options& o) {
    if (o.save_dir) return *o.save_dir;
    auto folder = mw::per_user_data_folder([](const char* name) { return std::getenv(name); },
                                           mw::account_home_folder());
    if (!folder) {
        mw::log(mw::LogLevel::warning,
                "no per-user data folder (XDG_DATA_HOME and HOME are unset or not absolute paths, "
                "and the account has no home folder): this game will not be saved");
        return folder;
    }
    std::error_code ec;
    std::filesystem::create_directories(*folder, ec);
    if (ec) {
        mw::log(mw::LogLevel::warning, "cannot make the save folder " + folder->string() + ": " +
                                           ec.message() + "; this game will not be saved");
    } else {
        mw::log(mw::LogLevel::info, "the game is saved in " + folder->string());
    }
    return folder;
}

// A save folder that is not there: nothing is read, and every save is refused.
class NoSaveFolder : public mw::FileStore {
public:
    std::optional<std::string> read(std::string_view) override { return std::nullopt; }
    bool write(std::string_view name, std::string_view) override {
        mw::log(mw::LogLevel::warning,
                "not saving " + std::string(name) + ": there is no per-user data folder");
        return false;
    }
};

// Scripted play on standard input, with recording stand-ins for every service but the save
// folder. Screenshots draw with SDL's software renderer and fonts: SDL starts, without video,
// only when the first one is taken.
int play_headless(const Options& options, mw::GameData data, const mw::Settings& settings,
                  mw::FileStore& folder, const std::filesystem::path& assets) {
    mw::EventRecord record;
    mw::RecordingAudio audio(record);
    mw::RecordingAds ads(record);
    mw::RecordingBrowser browser(record);
    mw::RecordingFileStore files(folder, record);
    mw::RecordingAnnouncer announcer(record, options.screen_reader || options.announce);
    mw::SystemRandom random = options.seed ? mw::SystemRandom(*options.seed) : mw::SystemRandom();
    mw::Game game({audio, files, browser, ads, random, announcer}, settings,
                  std::move(data.chapters), std::move(data.sprites));
    game.on_event = [&record](std::string e) { record.note(std::move(e)); };
    struct Drawing {
        mw::SdlLibraries sdl{0};
        mw::FontSet fonts;
        std::unique_ptr<mw::OffscreenShot> shot;
    };
    std::unique_ptr<Drawing> drawing;
    auto screenshot = [&](const std::string& path, std::string& why) {
        if (!drawing) {
            auto started = std::make_unique<Drawing>();
            if (!started->sdl.ok()) {
                why = "cannot start SDL";
                return false;
            }
            if (!started->fonts.load(assets / "fonts", mw::embedded_file("fonts/fonts.txt"), 1.0f,
                                     why)) {
                return false;
            }
            started->shot = std::make_unique<mw::OffscreenShot>(game.runtime, started->fonts,
                                                                assets / "pictures");
            drawing = std::move(started);
        }
        return drawing->shot->write(path, why);
    };
    mw::ScriptedPlay play(game, record, audio, screenshot);
    game.start();
    return play.run(std::cin, std::cout);
}

int play_in_window(const Options& options, Loading& loading, const mw::Settings& settings,
                   mw::FileStore& folder, const std::filesystem::path& assets) {
    // SDL starts while the story is checked, which takes as long; nothing opens before the
    // check has passed.
    mw::SdlLibraries sdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    auto data = loading.take();
    if (!data || !sdl.ok()) return 1;
    mw::FontSet fonts;
    std::string error;
    if (!fonts.load(assets / "fonts", mw::embedded_file("fonts/fonts.txt"), 1.0f, error)) {
        std::fprintf(stderr, "midnight-whistle: %s\n", error.c_str());
        return 1;
    }
    mw::SdlAudio audio(assets / "audio");
    mw::LoggingAds ads;
    mw::SdlBrowser browser;
    mw::LoggingAnnouncer announcer(options.announce);
    mw::SystemRandom random = options.seed ? mw::SystemRandom(*options.seed) : mw::SystemRandom();
    mw::Game game({audio, folder, browser, ads, random, announcer}, settings,
                  std::move(data->chapters), std::move(data->sprites));
    game.start();
    mw::SdlWindow window(game.runtime, fonts, assets);
    if (!window.open()) return 1;
    window.run(options.frames, [&audio] { audio.open(); });
    return 0;
}

}  // namespace

static int run(int argc, char** argv) {
    auto options = parse(argc, argv);
    if (!options) {
        usage();
        return 2;
    }
    // The story is checked before anything plays, with the core's own text measure: the check
    // needs no SDL at all, so it runs on a thread of its own while a window's SDL starts.
    Loading loading;
    loading.data = std::async(std::launch::async, [&faults = loading.faults, &options] {
        return mw::load_game_data(options->story, faults);
    });
    const mw::Settings settings{mw::build::ad_unit_id, mw::build::twitter_url,
                                mw::build::facebook_url};
    const auto assets = asset_dir(*options);
    // The story checker reads no save and writes none.
    std::unique_ptr<mw::FileStore> folder = std::make_unique<NoSaveFolder>();
    if (!options->check_story) {
        if (auto dir = save_dir(*options)) folder = std::make_unique<mw::FolderFileStore>(*dir);
    }
    if (!options->headless && !options->check_story) {
        return play_in_window(*options, loading, settings, *folder, assets);
    }
    auto data = loading.take();
    if (!data) return 1;
    if (options->check_story) {
        for (const auto& warning : data->warnings) {
            const mw::Fault shown{warning.file, warning.line, "warning: " + warning.message};
            std::printf("%s\n", shown.to_string().c_str());
        }
        std::printf("%zu chapter scripts checked, no faults.\n", data->chapters.size());
        if (!data->unwritten.empty()) {
            std::string list;
            for (int n : data->unwritten) list += (list.empty() ? "" : ", ") + std::to_string(n);
            std::printf("Chapters not written yet: %s.\n", list.c_str());
        }
        return 0;
    }
    return play_headless(*options, std::move(*data), settings, *folder, assets);
}

int main(int argc, char** argv) {
    // Memory can run out under a tight address-space limit; the player is told so, not left
    // with a bare abort.
    try {
        return run(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs("midnight-whistle: out of memory\n", stderr);
        return 1;
    }
}
