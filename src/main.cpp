// Wires one backend to the game: the desktop window, or scripted play on standard input.
//
//   midnight-whistle [--headless] [--save-dir DIR] [--seed N] [--assets DIR] [--story DIR]
//                    [--check-story]
//
// --story DIR plays the chapter scripts of a folder instead of those built in, so that a
// writer can try an edit without rebuilding.
// The game refuses to start on a chapter script with a fault: it prints every fault and exits
// non-zero rather than play a broken chapter.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "build_config.hpp"
#include "chapters/embedded_story.hpp"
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
#include "story/layout.hpp"

namespace {

struct Options {
    bool headless = false;
    bool check_story = false;
    std::optional<std::filesystem::path> save_dir;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> assets;
    std::optional<std::filesystem::path> story;
};

void usage() {
    std::fprintf(stderr,
                 "usage: midnight-whistle [--headless] [--save-dir DIR] [--seed N] [--assets DIR] "
                 "[--story DIR] [--check-story]\n");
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
        } else {
            return std::nullopt;
        }
    }
    return o;
}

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

// Every "*.story" file of a folder, in name order.
std::optional<std::vector<mw::SourceFile>> story_folder(const std::filesystem::path& dir) {
    std::error_code ec;
    std::vector<mw::SourceFile> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.path().extension() != ".story") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files.push_back({entry.path().filename().string(), text.str()});
    }
    if (ec) return std::nullopt;
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    return files;
}

std::filesystem::path save_dir(const Options& o) {
    if (o.save_dir) return *o.save_dir;
    if (char* pref = SDL_GetPrefPath("Talvora", "Midnight Whistle")) {
        std::filesystem::path p = pref;
        SDL_free(pref);
        return p;
    }
    mw::log(mw::LogLevel::warning, "no per-user data folder; saving beside the program");
    return ".";
}

}  // namespace

int main(int argc, char** argv) {
    auto options = parse(argc, argv);
    if (!options) {
        usage();
        return 2;
    }
    mw::SdlLibraries sdl(
        options->headless || options->check_story ? 0 : SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!sdl.ok()) return 1;

    const auto assets = asset_dir(*options);
    mw::FontSet fonts;
    std::string error;
    if (!fonts.load(assets / "fonts", mw::embedded_file("fonts/fonts.txt"), 1.0f, error)) {
        std::fprintf(stderr, "midnight-whistle: %s\n", error.c_str());
        return 1;
    }

    std::vector<std::string> manifest_errors;
    mw::SpriteTable sprites =
        mw::SpriteTable::parse(mw::embedded_file("pictures/manifest.txt"), &manifest_errors);
    for (const auto& e : manifest_errors)
        std::fprintf(stderr, "pictures/manifest.txt:%s\n", e.c_str());

    mw::TextFit fit;
    fit.measure = [&fonts](std::string_view s) { return fonts.width(mw::FontId::dialogue, s); };
    fit.estimate = [&fonts](std::string_view s) {
        return fonts.estimate_width(mw::FontId::dialogue, s);
    };
    if (const auto* button = sprites.frame("spr_button_choice", 0)) {
        fit.caption_width = static_cast<float>(button->width) - mw::layout::caption_dx * 2;
    }
    std::vector<mw::SourceFile> sources = mw::embedded_story_sources();
    if (options->story) {
        auto folder = story_folder(*options->story);
        if (!folder) {
            std::fprintf(stderr, "midnight-whistle: cannot read the story folder %s\n",
                         options->story->c_str());
            return 1;
        }
        sources = std::move(*folder);
    }
    mw::CheckedStory story = mw::load_story(sources, fit);
    for (const auto& fault : story.faults) std::fprintf(stderr, "%s\n", fault.to_string().c_str());
    if (!story.faults.empty() || !manifest_errors.empty()) {
        std::fprintf(stderr, "midnight-whistle: the story has %zu fault(s); not starting\n",
                     story.faults.size() + manifest_errors.size());
        return 1;
    }
    if (options->check_story) {
        std::printf("%zu chapter scripts checked, no faults.\n", story.chapters.size());
        if (!story.unwritten.empty()) {
            std::string list;
            for (int n : story.unwritten) list += (list.empty() ? "" : ", ") + std::to_string(n);
            std::printf("Chapters not written yet: %s.\n", list.c_str());
        }
        return 0;
    }

    const mw::Settings settings{mw::build::ad_unit_id, mw::build::twitter_url,
                                mw::build::facebook_url};
    mw::FolderFileStore folder(save_dir(*options));

    if (options->headless) {
        mw::EventRecord record;
        mw::RecordingAudio audio(record);
        mw::RecordingAds ads(record);
        mw::RecordingBrowser browser(record);
        mw::RecordingFileStore files(folder, record);
        mw::SystemRandom random =
            options->seed ? mw::SystemRandom(*options->seed) : mw::SystemRandom();
        mw::Game game({audio, files, browser, ads, random}, settings, std::move(story.chapters),
                      std::move(sprites));
        game.on_event = [&record](std::string e) { record.note(std::move(e)); };
        mw::OffscreenShot shot(game.runtime, fonts, assets / "pictures");
        mw::ScriptedPlay play(
            game, record, audio,
            [&shot](const std::string& path, std::string& why) { return shot.write(path, why); });
        game.start();
        return play.run(std::cin, std::cout);
    }

    mw::SdlAudio audio(assets / "audio");
    mw::LoggingAds ads;
    mw::SdlBrowser browser;
    mw::SystemRandom random = options->seed ? mw::SystemRandom(*options->seed) : mw::SystemRandom();
    mw::Game game({audio, folder, browser, ads, random}, settings, std::move(story.chapters),
                  std::move(sprites));
    mw::SdlWindow window(game.runtime, fonts, assets);
    if (!window.open()) return 1;
    game.start();
    window.run();
    return 0;
}
