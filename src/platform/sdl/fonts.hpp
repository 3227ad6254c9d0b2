// The game's fonts on SDL_ttf, with fallback faces and right-to-left text. They draw the lines
// the core has laid out; the core measures text from its own glyph tables, which a test holds
// to this file's `width`.
//
// Each line is cut into runs: a run keeps one face (the main face, or the first fallback that
// has the characters the main face lacks), one writing direction and one script. Runs are put
// in visual order with FriBidi and each is shaped by HarfBuzz inside SDL_ttf in its own
// direction, so a player's name in any script draws as its letters. Faces are opened at the
// output's pixel density so text stays sharp; sizes are given in canvas pixels.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.hpp"

namespace mw {

class FontSet {
public:
    FontSet() = default;
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // Reads a manifest of "id file size" and "fallback file" lines and opens every face at
    // `density` device pixels per canvas pixel. False, with the reason, if a main face fails.
    bool load(const std::filesystem::path& font_dir, std::string_view manifest, float density,
              std::string& error);
    // Reopens every face for a new pixel density.
    void set_density(float density);
    float density() const { return density_; }

    // SDL_ttf's own width of one line, its line height and its ascent, in canvas pixels.
    float width(FontId font, std::string_view text);
    float line_height(FontId font);
    float ascent(FontId font);
    // One line in white, at device pixel size; null for an empty line. The caller frees it.
    SDL_Surface* render_line(FontId font, std::string_view text);

private:
    struct Run {
        std::string text;
        int face;   // 0: the main face, then the fallbacks in order
        int level;  // bidi embedding level; odd is right-to-left
        const char* script;
    };
    std::vector<Run> runs(FontId font, std::string_view text);
    // A fallback face is opened the first time a text needs it.
    TTF_Font* face(FontId font, int index);
    void close_all();

    struct Slot {
        std::filesystem::path file;
        int size = 0;
        TTF_Font* main = nullptr;
        std::vector<TTF_Font*> fallbacks;
        std::vector<bool> tried;
    };
    std::array<Slot, 3> slots_;
    std::vector<std::filesystem::path> fallback_files_;
    float density_ = 1.0f;
};

}  // namespace mw
