// What the desktop keeps in memory as screens come and go: the bounded texture caches of the
// canvas, and the sound device, which opens after the first frame.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "build_config.hpp"
#include "embedded.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "platform/sdl/texture_cache.hpp"
#include "shipped_fonts.hpp"

namespace mw {
namespace {

// Sizes without textures: what the cache decides, not what it draws.
CachedTexture of_bytes(std::size_t bytes) {
    // The null texture and zero size are enough here, since the tests look only at the byte count
    // and the frame of last use.
    return {nullptr, 0, 0, bytes};
}

// The last argument of each cache call is the frame number, and it must be kept in step by hand
// because no canvas drives the cache here.
TEST(TextureCache, PastItsBudgetTheLeastRecentlyDrawnGoButNeverWhatThisFrameDrew) {
    TextureCache cache(10);
    cache.insert("a", of_bytes(4), 1);
    cache.insert("b", of_bytes(4), 2);
    ASSERT_NE(cache.find("a", 3), nullptr);  // now drawn after b
    // Holding 8 bytes, 4 more would make 12 against a budget of 10, so one entry has to go.
    // Finding "a" in frame 3 made "b", last used in frame 2, the older one.
    cache.make_room(4, 4);
    EXPECT_FALSE(cache.contains("b")) << "the least recently drawn goes first";
    EXPECT_TRUE(cache.contains("a"));
    cache.insert("c", of_bytes(4), 4);
    EXPECT_EQ(cache.bytes(), 8u);

    // This marks "a" with the same frame that asks for room. Dropping "c" leaves 4 bytes, and
    // adding 8 gives 12, over the budget of 10, because "a" may not be dropped in frame 5.
    cache.find("a", 5);
    cache.make_room(8, 5);
    EXPECT_FALSE(cache.contains("c"));
    EXPECT_TRUE(cache.contains("a")) << "drawn in this frame: kept over the budget";
    cache.insert("d", of_bytes(8), 5);
    EXPECT_EQ(cache.bytes(), 12u);

    // Both remaining entries were last used in frame 5, so neither survives for frame 6. With "b"
    // and "c" gone earlier, all four entries made are now counted as dropped.
    cache.keep_only(6);
    EXPECT_EQ(cache.bytes(), 0u) << "a frame that drew none of them keeps none";
    EXPECT_EQ(cache.made(), 4u);
    EXPECT_EQ(cache.dropped(), 4u);
}

// A screen that draws the backdrops numbered in `shown`, one on top of the other.
struct Backdrops : Element {
    explicit Backdrops(std::vector<int> frames) : Element("backdrops"), shown(std::move(frames)) {}
    void on_draw(Canvas& canvas) const override {
        for (int frame : shown) canvas.draw_picture("spr_backdrop", frame, 0, 0);
    }
    // Tests change this between presents to choose what the next frame draws.
    std::vector<int> shown;
};

class CanvasMemory : public ::testing::Test {
protected:
    CanvasMemory() {
        test::shipped_fonts();  // SDL, before the renderer
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 800, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    ~CanvasMemory() override {
        // The canvas goes first because its textures belong to the renderer, and the renderer goes
        // before the surface it draws on. Left to the member's own destructor, the canvas would
        // outlive both.
        canvas_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    // The budget gives the bytes for pictures first, then those for texts. A second call replaces
    // the canvas, so a reference from an earlier call must not be used afterwards.
    SdlCanvas& canvas(CanvasBudget budget) {
        canvas_ = std::make_unique<SdlCanvas>(renderer_, test::shipped_fonts(), runtime.sprites(),
                                              std::filesystem::path(build::asset_dir) / "pictures",
                                              budget);
        return *canvas_;
    }

    // Bytes of one full-screen picture at four bytes a pixel: 4,096,000.
    static constexpr std::size_t backdrop = 800 * 1280 * 4;
    Runtime runtime{SpriteTable::parse(embedded_file("pictures/manifest.txt"))};

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
};

TEST_F(CanvasMemory, PicturesStayWithinTheBudgetAndComeBackFromTheirFiles) {
    SdlCanvas& c = canvas({2 * backdrop, 1u << 20});
    auto& screen = runtime.create<Backdrops>(std::vector<int>{0});
    // Two backdrops fit, so 2 pushes out 0, 3 pushes out 1, 4 pushes out 2, and the final 0 has to
    // be loaded a second time: six loads for five pictures.
    for (int frame : {0, 1, 2, 3, 4, 0}) {
        screen.shown = {frame};
        c.present(runtime);
        EXPECT_LE(c.pictures().bytes(), 2 * backdrop) << "after backdrop " << frame;
    }
    EXPECT_EQ(c.pictures().made(), 6u) << "backdrop 0 was let go of, and loaded again";
    // The cache holds 4 and 0 at this point, so all three are new loads, taking the count from 6
    // to 9.
    screen.shown = {1, 2, 3};
    c.present(runtime);
    EXPECT_EQ(c.pictures().bytes(), 3 * backdrop) << "all a frame draws stays, over the budget";
    c.present(runtime);
    EXPECT_EQ(c.pictures().made(), 9u) << "and is not loaded again for the next frame";
}

TEST_F(CanvasMemory, ANewScreenLetsGoOfWhatItDoesNotDraw) {
    SdlCanvas& c = canvas({8 * backdrop, 1u << 20});
    runtime.add_screen("three", [&] { runtime.create<Backdrops>(std::vector<int>{0, 1, 2}); });
    runtime.add_screen("one", [&] { runtime.create<Backdrops>(std::vector<int>{2}); });
    runtime.open_screen("three");
    c.present(runtime);
    EXPECT_EQ(c.pictures().bytes(), 3 * backdrop);
    runtime.open_screen("one");
    // Backdrops 0 and 1 go although eight would fit; 2 stays loaded, so the count of loads remains
    // 3.
    c.present(runtime);
    EXPECT_EQ(c.pictures().bytes(), backdrop) << "well within the budget, all the same";
    EXPECT_EQ(c.pictures().made(), 3u) << "what both screens draw is kept across the change";
}

// A line drawn with no wrapping, in the dialogue's face.
struct Line : Element {
    Line() : Element("line") {}
    void on_draw(Canvas& canvas) const override { canvas.draw_text(0, 0, text, TextStyle{}); }
    std::string text;
};

TEST_F(CanvasMemory, TextsCountTheirOwnLengthAgainstTheBudgetThoughTheyDrawNothing) {
    constexpr std::size_t budget = 1u << 20;
    SdlCanvas& c = canvas({backdrop, budget});
    auto& line = runtime.create<Line>();
    // Zero-width spaces: a text of 150 KB that rasterises to nothing at all.
    for (int i = 1; i <= 40; ++i) {
        line.text.clear();
        // Each of these characters takes three bytes in UTF-8, and adding `i` makes every text
        // different, so none can be served from an earlier entry.
        for (int k = 0; k < 50000 + i; ++k) line.text += "\u200b";
        c.present(runtime);
        EXPECT_LE(c.texts().bytes(), budget) << "after text " << i;
    }
    // Seven texts of just over 150,000 bytes exceed 1,048,576, so at most six of the forty fit
    // together; 30 leaves some slack.
    EXPECT_GE(c.texts().dropped(), 30u) << "the older texts were let go of";
}

TEST(SdlAudio, TheTrackAskedForBeforeTheDeviceOpensPlaysWhenItOpens) {
    // SDL's dummy driver needs no sound hardware. It is chosen before SDL starts so that opening
    // the device picks it up.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    test::shipped_fonts();  // SDL
    SdlAudio audio(std::filesystem::path(build::asset_dir) / "audio");
    audio.play_loop("bgm_menu");
    EXPECT_TRUE(audio.is_playing("bgm_menu")) << "until the device opens, the track counts as on";
    ASSERT_TRUE(audio.open());
    // This asks the mixer itself, since `is_playing` already answered true before there was a
    // device.
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_TRUE(audio.is_playing("bgm_menu"));
    // A new loop takes the place of the current one, so only the latest track counts as playing.
    audio.play_loop("bgm_party");
    EXPECT_TRUE(audio.is_playing("bgm_party"));
    EXPECT_FALSE(audio.is_playing("bgm_menu"));
}

}  // namespace
}  // namespace mw
