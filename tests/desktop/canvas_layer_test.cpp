// The still layer of the desktop canvas: a screen that redraws every tick with most of it still
// has the still part drawn once and copied after, and every frame's pixels are those the
// screen's own drawing order gives.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "build_config.hpp"
#include "embedded.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "shipped_fonts.hpp"

namespace mw {
namespace {

// A menu-like screen: an opaque backdrop, a picture that pulses, then four buttons, a small
// picture and a name, all still unless a case moves them.
struct Menu : Element {
    Menu() : Element("menu") {}
    void on_draw(Canvas& canvas) const override {
        canvas.clear(Color{10, 14, 40});
        canvas.draw_picture("spr_menu_backdrop", 0, 0, 0);
        canvas.draw_picture("spr_menu_title", 0, 400, title_y, title_scale);
        if (!buttons) return;
        for (int i = 0; i < 4; ++i) {
            canvas.draw_picture("spr_button_newgame", 0, 400, 520.0f + 130.0f * i, 1.0f,
                                i == 3 ? last_button_alpha : 1.0f);
        }
        canvas.draw_picture("spr_head_player", 0, 400, 1040);
        TextStyle style;
        style.colors = system_text(colors::magenta);
        canvas.draw_text(460, 1040, "Robin", style);
    }
    float title_y = 250, title_scale = 0.7f, last_button_alpha = 1.0f;
    bool buttons = true;
};

// The software renderer on a picture of the canvas's size.
struct Target {
    Target() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Target() {
        canvas.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SdlCanvas& open(const Runtime& runtime) {
        canvas = std::make_unique<SdlCanvas>(renderer, test::shipped_fonts(), runtime.sprites(),
                                             std::filesystem::path(build::asset_dir) / "pictures");
        return *canvas;
    }
    bool same_pixels(const Target& other) const {
        return std::memcmp(surface->pixels, other.surface->pixels,
                           static_cast<std::size_t>(surface->pitch) * surface->h) == 0;
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlCanvas> canvas;
};

struct LayerCase {
    const char* what;
    float title_y;
    bool buttons;
    bool layered;  // once the frames have stayed alike long enough
};

class CanvasLayer : public ::testing::TestWithParam<LayerCase> {
protected:
    CanvasLayer() { test::shipped_fonts(); }  // SDL, before the renderers
    Runtime runtime{SpriteTable::parse(embedded_file("pictures/manifest.txt"))};

    // The frame the canvas drew, against the same screen drawn whole by a canvas of its own.
    void expect_drawn_as_a_whole(const Target& drawn, const std::string& when) {
        Target whole;
        whole.open(runtime).present(runtime);
        EXPECT_TRUE(drawn.same_pixels(whole)) << when;
    }
};

TEST_P(CanvasLayer, EveryFrameHasThePixelsOfTheScreenDrawnWhole) {
    const LayerCase& c = GetParam();
    Menu& menu = runtime.create<Menu>();
    menu.title_y = c.title_y;
    menu.buttons = c.buttons;
    Target window;
    SdlCanvas& canvas = window.open(runtime);
    const int frames = SdlCanvas::layer_after_frames + 5;
    for (int i = 0; i < frames; ++i) {
        menu.title_scale = 0.65f + 0.001f * static_cast<float>(i);
        canvas.present(runtime);
    }
    EXPECT_EQ(canvas.drew_over_layer(), c.layered);
    expect_drawn_as_a_whole(window, "while the title pulses");

    // A still part that changes, even a little, cannot come from the layer made before it.
    menu.last_button_alpha = 0.5f;
    canvas.present(runtime);
    EXPECT_FALSE(canvas.drew_over_layer());
    expect_drawn_as_a_whole(window, "as a button fades");
    for (int i = 0; i < frames; ++i) {
        menu.title_scale = 0.7f + 0.001f * static_cast<float>(i);
        canvas.present(runtime);
    }
    EXPECT_EQ(canvas.drew_over_layer(), c.layered) << "made again once the frames stay alike";
    expect_drawn_as_a_whole(window, "after the button faded");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasLayer,
    ::testing::Values(LayerCase{"the title moves over nothing still", 250, true, true},
                      LayerCase{"the title moves under a button drawn after it", 600, true, false},
                      LayerCase{"too little is still over the backdrop to be worth a layer", 250,
                                false, false}),
    [](const auto& info) {
        return std::string(info.param.layered ? "Layered" : "Whole") + std::to_string(info.index);
    });

}  // namespace
}  // namespace mw
