// The drawing canvas on an SDL renderer, in canvas pixels (800 x 1280).
//
// Pictures are loaded once per frame and kept as textures. A text is rasterised once per
// (font, text, wrap, spacing) in the lines the core laid it out in, and kept while it is in
// use, so nothing is rasterised again every tick; its four corner colours are blended across
// the block when it is rasterised.
// Rounded rectangles are coverage masks computed from the distance to their edge, so their
// edges are smooth; each is made once per size and colour.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/sdl/fonts.hpp"
#include "platform/services.hpp"
#include "platform/sprites.hpp"

namespace mw {

class SdlCanvas : public Canvas {
public:
    SdlCanvas(SDL_Renderer* renderer, FontSet& fonts, const SpriteTable& sprites,
              std::filesystem::path picture_dir);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    void clear(Color color) override;
    void draw_picture(std::string_view sprite, int frame, float x, float y, float scale,
                      float alpha) override;
    void draw_text(float x, float y, std::string_view text, const TextStyle& style) override;
    void fill_round_rect(float x1, float y1, float x2, float y2, float radius, Color color,
                         float alpha) override;
    void outline_round_rect(float x1, float y1, float x2, float y2, float radius, Color color,
                            float alpha) override;

    // Drops rasterised texts and shapes, after the pixel density changed.
    void forget_texts();

    static constexpr std::size_t max_cached_texts = 256;
    static constexpr std::size_t max_cached_text_bytes = 8u << 20;

private:
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        float width = 0, height = 0;  // canvas pixels
    };
    const TextTexture& text_texture(std::string_view text, const TextStyle& style);
    SDL_Texture* picture(std::string_view sprite, int frame, const SpriteFrame*& info);
    // A rounded rectangle (or its outline) in one colour with anti-aliased edges, at device
    // pixel size, made once per size and colour.
    SDL_Texture* shape(float width, float height, float radius, bool outline, SDL_Color color);
    void draw_shape(float x1, float y1, float x2, float y2, float radius, Color color, float alpha,
                    bool outline);

    SDL_Renderer* renderer_;
    FontSet& fonts_;
    const SpriteTable& sprites_;
    std::filesystem::path picture_dir_;
    std::map<std::pair<std::string, int>, SDL_Texture*, std::less<>> pictures_;
    using ShapeKey = std::tuple<int, int, int, bool, Uint32>;
    std::map<ShapeKey, SDL_Texture*> shapes_;

    using TextKey = std::string;
    std::list<TextKey> text_order_;  // most recently used first
    struct Cached {
        TextTexture value;
        std::list<TextKey>::iterator place;
    };
    std::unordered_map<TextKey, Cached> texts_;
    std::size_t cached_text_bytes_ = 0;  // the length of the cached texts' keys
};

}  // namespace mw
