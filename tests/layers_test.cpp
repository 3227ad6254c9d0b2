// The layers of src/ and what each may include, as docs/architecture.md draws them: the game
// never sees SDL, the browser or a system header of the platform, the platform never sees the
// game, no backend sees another, and the chapters lean on the story but not the story on the
// chapters.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

#include "build_config.hpp"

namespace mw {
namespace {

namespace fs = std::filesystem;

struct Layer {
    std::string_view folder;  // under src/; "" for the files at its top
    std::vector<std::string_view> may_include;
    bool system_headers;  // SDL, POSIX and the like; otherwise only the C++ standard library
};

// The first layer whose folder a file's path starts with is its own.
const Layer layers[] = {
    {"platform/sdl/", {"platform/"}, true},
    {"platform/web/", {"platform/"}, true},
    {"platform/", {"platform/"}, false},
    {"state/", {"platform/", "state/"}, false},
    {"story/", {"platform/", "state/", "story/", "game.hpp"}, false},
    {"chapters/", {"platform/", "state/", "story/", "chapters/", "embedded.hpp"}, false},
    {"screens/", {"platform/", "state/", "story/", "chapters/", "screens/", "game.hpp"}, false},
    {"",
     {"platform/", "state/", "story/", "chapters/", "screens/", "game.hpp", "embedded.hpp",
      "scripted_play.hpp", "start_up.hpp"},
     false},
};

// The backends' folders: only a backend's own files reach into it, whatever else a layer may
// include.
constexpr std::string_view backends[] = {"platform/sdl/", "platform/web/"};

bool reaches_into_another_backend(std::string_view path, std::string_view header) {
    return std::any_of(std::begin(backends), std::end(backends), [&](std::string_view backend) {
        return header.starts_with(backend) && !path.starts_with(backend);
    });
}

TEST(Layers, EveryFileIncludesOnlyWhatItsLayerMay) {
    const fs::path src = fs::path(build::asset_dir).parent_path() / "src";
    const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".hpp" && ext != ".cpp") continue;
        const std::string path = fs::relative(entry.path(), src).generic_string();
        // The programs' mains wire a backend to the game, and may see both.
        if (path == "main.cpp" || path == "web_main.cpp") continue;
        const Layer* layer = nullptr;
        for (const Layer& l : layers) {
            if (path.starts_with(l.folder)) {
                layer = &l;
                break;
            }
        }
        ASSERT_NE(layer, nullptr) << path;
        ++files;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string header = m[2];
            if (m[1] == "<") {
                const bool standard = header.find_first_of("./") == std::string::npos;
                EXPECT_TRUE(standard || layer->system_headers)
                    << path << " includes <" << header << ">, a header of the platform";
                continue;
            }
            const bool allowed =
                std::any_of(layer->may_include.begin(), layer->may_include.end(),
                            [&](std::string_view prefix) { return header.starts_with(prefix); });
            EXPECT_TRUE(allowed && !reaches_into_another_backend(path, header))
                << path << " includes \"" << header << "\", beyond its layer";
        }
    }
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace mw
