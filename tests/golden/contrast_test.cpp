// Contrast of the story's texts, measured on the shipped pictures the way the canvas blends
// them: white dialogue text on the panel over every backdrop, each speaker's name label, and
// the captions on their controls. Ratios as the web's accessibility guidelines define them;
// the worst pixel behind a text decides.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "build_config.hpp"
#include "platform/sprites.hpp"
#include "platform/text_metrics.hpp"
#include "story/layout.hpp"
#include "story/scene.hpp"

namespace mw {
namespace {

const std::filesystem::path pictures = std::filesystem::path(build::asset_dir) / "pictures";

double channel(double c) {
    c /= 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(double r, double g, double b) {
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

double luminance(Color c) {
    return luminance(c.r, c.g, c.b);
}

double contrast(double lighter, double darker) {
    return (std::max(lighter, darker) + 0.05) / (std::min(lighter, darker) + 0.05);
}

struct Picture {
    SDL_Surface* surface = nullptr;
    explicit Picture(const std::string& file) {
        if (SDL_Surface* loaded = IMG_Load((pictures / file).c_str())) {
            surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() { SDL_FreeSurface(surface); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    // Red, green, blue and alpha of a pixel.
    const Uint8* at(int x, int y) const {
        return static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    }
};

const SpriteTable& shipped_sprites() {
    static const SpriteTable table = [] {
        std::ifstream in(pictures / "manifest.txt");
        std::stringstream text;
        text << in.rdbuf();
        return SpriteTable::parse(text.str());
    }();
    return table;
}

// The lightest luminance of `box` of a backdrop once the panel's blue is blended over it.
double lightest_under_panel(const Picture& backdrop, const Rect& box) {
    const Color blue = layout::panel_blue;
    const double a = layout::panel_opacity;
    double lightest = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.h); ++y) {
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.w); ++x) {
            const Uint8* p = backdrop.at(x, y);
            lightest = std::max(lightest,
                                luminance(a * blue.r + (1 - a) * p[0], a * blue.g + (1 - a) * p[1],
                                          a * blue.b + (1 - a) * p[2]));
        }
    }
    return lightest;
}

const double white = luminance(colors::white);
const double silver = luminance(colors::silver);

// The whole panel at its deepest (the Large text size), and its first line, where the name
// label stands, at either size.
constexpr Rect panel_box{layout::panel_left, layout::panel_top,
                         layout::panel_right - layout::panel_left,
                         layout::large_text.panel_bottom - layout::panel_top};

TEST(Contrast, PanelTextAndNameLabelsOverEveryBackdrop) {
    const auto& backdrops = shipped_sprites().all().at("spr_backdrop");
    ASSERT_GE(backdrops.size(), 14u);
    const float label_bottom =
        layout::large_text.name_label_y + line_height(FontId::dialogue_large) + 2;
    const Rect label_box{0, 0, canvas_width / 2, label_bottom};
    double worst_panel = 0, worst_label = 0;
    for (const auto& [index, frame] : backdrops) {
        const Picture backdrop(frame.file);
        ASSERT_NE(backdrop.surface, nullptr) << frame.file << ": " << IMG_GetError();
        ASSERT_EQ(backdrop.surface->w, 800);
        const double panel = lightest_under_panel(backdrop, panel_box);
        EXPECT_GT(contrast(white, panel), 7.0) << frame.file;
        EXPECT_GT(contrast(silver, panel), 4.5) << frame.file << ": the text's silver corners";
        worst_panel = std::max(worst_panel, panel);
        worst_label = std::max(worst_label, lightest_under_panel(backdrop, label_box));
    }
    std::cout << "panel text over the lightest backdrop pixel: white "
              << contrast(white, worst_panel) << ":1, silver " << contrast(silver, worst_panel)
              << ":1\n";
    for (const char* id : {"player", "player_chris", "Sophia", "Chris", "Anna", "Lily", "Adam",
                           "groundskeeper", "withers"}) {
        const SpeakerRow* row = speaker_row(id);
        ASSERT_NE(row, nullptr);
        const double ratio = contrast(luminance(row->label_color), worst_label);
        EXPECT_GE(ratio, 4.5) << id;
        std::cout << "name label " << id << ": " << ratio << ":1\n";
    }
}

// A caption stands on its control's body from a little right of its left edge to short of its
// chevron; the control is opaque there, so the backdrop plays no part.
TEST(Contrast, CaptionsOnTheirControls) {
    for (const char* sprite :
         {"spr_button_choice", "spr_button_choice_large", "spr_button_confirm"}) {
        const SpriteFrame* frame = shipped_sprites().frame(sprite, 0);
        ASSERT_NE(frame, nullptr) << sprite;
        const Picture control(frame->file);
        ASSERT_NE(control.surface, nullptr) << frame->file << ": " << IMG_GetError();
        const int top = frame->origin_y - 30, bottom = frame->origin_y + 30;
        const int left = static_cast<int>(layout::caption_dx), right = frame->width - 70;
        double lightest = 0;
        int translucent = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const Uint8* p = control.at(x, y);
                translucent += p[3] < 250;
                lightest = std::max(lightest, luminance(p[0], p[1], p[2]));
            }
        }
        EXPECT_EQ(translucent, 0) << sprite << " lets the backdrop show through its caption";
        EXPECT_GT(contrast(white, lightest), 7.0) << sprite;
        EXPECT_GT(contrast(silver, lightest), 4.5) << sprite;
        std::cout << "caption on " << sprite << ": white " << contrast(white, lightest)
                  << ":1, silver " << contrast(silver, lightest) << ":1\n";
    }
}

}  // namespace
}  // namespace mw
