// Golden screenshots: what a player sees at a few moments, drawn by the real drawing code into
// an offscreen picture and compared with the stored one within a small tolerance.
//
// Regenerate them all after a deliberate change of the look: `make golden`.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "../desktop/shipped_fonts.hpp"
#include "build_config.hpp"
#include "game.hpp"
#include "platform/headless/recording.hpp"
#include "platform/sdl/sdl_app.hpp"
#include "scripted_play.hpp"
#include "start_up.hpp"
#include "story/layout.hpp"

namespace mw {
namespace {

const std::filesystem::path golden_dir = MW_GOLDEN_DIR;

struct Difference {
    double mean = 0;     // mean absolute difference per channel, 0 to 255
    double changed = 0;  // share of pixels with a channel off by more than 24
};

std::optional<Difference> compare(const std::filesystem::path& a, const std::filesystem::path& b) {
    SDL_Surface* la = IMG_Load(a.c_str());
    SDL_Surface* lb = IMG_Load(b.c_str());
    std::optional<Difference> result;
    if (la && lb && la->w == lb->w && la->h == lb->h) {
        SDL_Surface* x = SDL_ConvertSurfaceFormat(la, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_Surface* y = SDL_ConvertSurfaceFormat(lb, SDL_PIXELFORMAT_ARGB8888, 0);
        Difference d;
        double total = 0;
        long changed = 0;
        for (int row = 0; row < x->h; ++row) {
            auto* px = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(x->pixels) +
                                                       row * x->pitch);
            auto* py = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(y->pixels) +
                                                       row * y->pitch);
            for (int col = 0; col < x->w; ++col) {
                int worst = 0;
                for (int shift = 0; shift < 24; shift += 8) {
                    const int diff = std::abs(static_cast<int>((px[col] >> shift) & 0xFF) -
                                              static_cast<int>((py[col] >> shift) & 0xFF));
                    total += diff;
                    worst = std::max(worst, diff);
                }
                changed += worst > 24;
            }
        }
        const double pixels = static_cast<double>(x->w) * x->h;
        d.mean = total / (pixels * 3);
        d.changed = static_cast<double>(changed) / pixels;
        result = d;
        SDL_FreeSurface(x);
        SDL_FreeSurface(y);
    }
    if (la) SDL_FreeSurface(la);
    if (lb) SDL_FreeSurface(lb);
    return result;
}

class Golden : public ::testing::TestWithParam<std::string> {};

TEST_P(Golden, MatchesTheStoredPicture) {
    const std::string name = GetParam();
    auto data = load_game_data(std::nullopt, std::cerr);
    ASSERT_TRUE(data);
    EventRecord record;
    RecordingAudio audio(record);
    RecordingAds ads(record);
    RecordingBrowser browser(record);
    MemoryFileStore files;
    SeededRandom random(1);
    RecordingAnnouncer announcer(record);
    Game game({audio, files, browser, ads, random, announcer},
              {build::ad_unit_id, build::twitter_url, build::facebook_url},
              std::move(data->chapters), std::move(data->sprites));
    OffscreenShot shot(game.runtime, test::shipped_fonts(),
                       std::filesystem::path(build::asset_dir) / "pictures");
    ScriptedPlay play(game, record, audio);
    game.start();
    std::ifstream commands(golden_dir / (name + ".txt"));
    ASSERT_TRUE(commands) << "no commands for " << name;
    std::ostringstream out;
    play.run(commands, out);
    EXPECT_EQ(out.str().find("error"), std::string::npos) << out.str();

    const auto actual = std::filesystem::path(MW_GOLDEN_OUT) / (name + ".png");
    std::filesystem::create_directories(actual.parent_path());
    std::string error;
    ASSERT_TRUE(shot.write(actual.string(), error)) << error;
    const auto expected = golden_dir / (name + ".png");
    if (std::getenv("MW_UPDATE_GOLDEN")) {
        std::filesystem::copy_file(actual, expected,
                                   std::filesystem::copy_options::overwrite_existing);
        return;
    }
    auto d = compare(actual, expected);
    ASSERT_TRUE(d) << "no stored picture " << expected << " of the same size; run `make golden`";
    EXPECT_LT(d->mean, 1.5) << name << " differs from " << expected << " (see " << actual << ")";
    EXPECT_LT(d->changed, 0.01) << name << " differs from " << expected << " (see " << actual
                                << ")";
}

INSTANTIATE_TEST_SUITE_P(Screens, Golden,
                         ::testing::Values("title_card", "dialogue_portrait", "look_chooser",
                                           "name_prompt", "choice_three", "main_menu", "credits",
                                           "large_dialogue", "large_choice", "descenders"));

// Lines stand 24 pixels apart while the face's descenders reach further below a line's top, so
// a line drawn clipped to the spacing loses the tails of its g, j, p, q and y. In the golden
// picture of a line wrapped over the whole panel, the rows just past each line's 24 pixels,
// above the next line's capitals, hold the ink of those tails on every line, the last included.
TEST(Golden, DescendersStandWholeOnEveryLineOfAWrappedText) {
    SDL_Surface* loaded = IMG_Load((golden_dir / "descenders.png").c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    const auto lit = [&](int row) {
        int count = 0;
        for (int x = 0; x < shot->w; ++x) {
            const Uint8* p = static_cast<const Uint8*>(shot->pixels) + row * shot->pitch + x * 4;
            count += p[0] > 150 && p[1] > 150 && p[2] > 150;
        }
        return count;
    };
    for (int line = 0; line < layout::panel_lines; ++line) {
        const int top = static_cast<int>(layout::dialogue_y + layout::line_spacing * line);
        int tails = 0;
        for (int row = top + 24; row < top + 27; ++row) tails += lit(row);
        EXPECT_GT(tails, 20) << "line " << line + 1 << " lost its descenders";
    }
    SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace mw
