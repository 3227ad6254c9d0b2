#include "platform/sdl/sdl_canvas.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/text_metrics.hpp"

namespace mw {

namespace {

SDL_Color to_sdl(Color c, float alpha) {
    const float a = std::clamp(alpha, 0.0f, 1.0f) * 255.0f;
    return {c.r, c.g, c.b, static_cast<Uint8>(std::lround(a))};
}

// A picture whose every pixel is opaque is drawn without blending, which is several times
// faster for a full-screen backdrop.
SDL_Texture* load_picture(SDL_Renderer* renderer, const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        log(LogLevel::warning, "cannot load " + path.string() + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return nullptr;
    bool opaque = true;
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(argb);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, argb);
    SDL_FreeSurface(argb);
    if (texture)
        SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return texture;
}

// Coverage of a pixel centre by a rounded rectangle of size w x h (device pixels), from its
// signed distance to the edge: 1 inside, 0 outside, smooth across one pixel.
float rounded_coverage(float px, float py, float w, float h, float r) {
    const float qx = std::fabs(px - w / 2) - (w / 2 - r);
    const float qy = std::fabs(py - h / 2) - (h / 2 - r);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    const float distance = outside + std::min(std::max(qx, qy), 0.0f) - r;
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// Tints white text by its four corner colours, blended bilinearly across the whole block.
void bake_corners(SDL_Surface* block, const Corners& c) {
    SDL_LockSurface(block);
    const float w = static_cast<float>(std::max(block->w - 1, 1));
    const float h = static_cast<float>(std::max(block->h - 1, 1));
    for (int y = 0; y < block->h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(block->pixels) + y * block->pitch);
        const float v = static_cast<float>(y) / h;
        for (int x = 0; x < block->w; ++x) {
            const Uint32 a = row[x] >> 24;
            if (a == 0) continue;
            const float u = static_cast<float>(x) / w;
            auto mix = [&](Uint8 tl, Uint8 tr, Uint8 br, Uint8 bl) {
                const float top = tl + (tr - tl) * u, bottom = bl + (br - bl) * u;
                return static_cast<Uint32>(std::lround(top + (bottom - top) * v));
            };
            row[x] = (a << 24) |
                     (mix(c.top_left.r, c.top_right.r, c.bottom_right.r, c.bottom_left.r) << 16) |
                     (mix(c.top_left.g, c.top_right.g, c.bottom_right.g, c.bottom_left.g) << 8) |
                     mix(c.top_left.b, c.top_right.b, c.bottom_right.b, c.bottom_left.b);
        }
    }
    SDL_UnlockSurface(block);
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, FontSet& fonts, const SpriteTable& sprites,
                     std::filesystem::path picture_dir)
    : renderer_(renderer), fonts_(fonts), sprites_(sprites), picture_dir_(std::move(picture_dir)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlCanvas::~SdlCanvas() {
    forget_texts();
    for (auto& [key, texture] : pictures_) {
        if (texture) SDL_DestroyTexture(texture);
    }
}

void SdlCanvas::forget_texts() {
    for (auto& [key, cached] : texts_) {
        if (cached.value.texture) SDL_DestroyTexture(cached.value.texture);
    }
    texts_.clear();
    text_order_.clear();
    cached_text_bytes_ = 0;
    for (auto& [key, texture] : shapes_) {
        if (texture) SDL_DestroyTexture(texture);
    }
    shapes_.clear();
}

void SdlCanvas::clear(Color color) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, 255);
    SDL_FRect all{0, 0, canvas_width, canvas_height};
    SDL_RenderFillRectF(renderer_, &all);
}

SDL_Texture* SdlCanvas::picture(std::string_view sprite, int frame, const SpriteFrame*& info) {
    info = sprites_.frame(sprite, frame);
    auto key = std::make_pair(std::string(sprite), frame);
    auto it = pictures_.find(key);
    if (it != pictures_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    if (!info) {
        log(LogLevel::warning, "no picture " + key.first + " frame " + std::to_string(frame));
    } else {
        const auto path = picture_dir_ / info->file;
        texture = load_picture(renderer_, path);
    }
    pictures_.emplace(std::move(key), texture);  // a failure is remembered and logged once
    return texture;
}

void SdlCanvas::draw_picture(std::string_view sprite, int frame, float x, float y, float scale,
                             float alpha) {
    const SpriteFrame* info = nullptr;
    SDL_Texture* texture = picture(sprite, frame, info);
    if (!texture || !info) return;
    SDL_SetTextureAlphaMod(texture,
                           static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255)));
    SDL_FRect dest{x - static_cast<float>(info->origin_x) * scale,
                   y - static_cast<float>(info->origin_y) * scale,
                   static_cast<float>(info->width) * scale,
                   static_cast<float>(info->height) * scale};
    SDL_RenderCopyF(renderer_, texture, nullptr, &dest);
}

const SdlCanvas::TextTexture& SdlCanvas::text_texture(std::string_view text,
                                                      const TextStyle& style) {
    TextKey key = text_cache_key(text, style);
    if (auto it = texts_.find(key); it != texts_.end()) {
        text_order_.splice(text_order_.begin(), text_order_, it->second.place);
        return it->second.value;
    }
    // The cache is bounded by its count and by the length of its texts, so that long names
    // drawn in many lines cannot fill the memory.
    while (!texts_.empty() && (texts_.size() >= max_cached_texts ||
                               cached_text_bytes_ + key.size() > max_cached_text_bytes)) {
        auto last = texts_.find(text_order_.back());
        if (last->second.value.texture) SDL_DestroyTexture(last->second.value.texture);
        cached_text_bytes_ -= last->first.size();
        texts_.erase(last);
        text_order_.pop_back();
    }
    const float density = fonts_.density();
    const TextLayout layout = lay_out(text, style);
    const std::vector<std::string>& lines = layout.lines;
    const float spacing = layout.line_spacing;
    std::vector<SDL_Surface*> surfaces;
    int width = 0, height = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SDL_Surface* s = fonts_.render_line(style.font, lines[i]);
        surfaces.push_back(s);
        if (!s) continue;
        width = std::max(width, s->w);
        height = std::max(
            height,
            static_cast<int>(std::lround(spacing * density * static_cast<float>(i))) + s->h);
    }
    TextTexture result;
    if (width > 0 && height > 0) {
        SDL_Surface* block =
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (block) {
            SDL_FillRect(block, nullptr, 0);
            for (std::size_t i = 0; i < surfaces.size(); ++i) {
                if (!surfaces[i]) continue;
                // Blended, so that a line's empty top rows never erase the descenders of the
                // line above where the spacing is less than the face's height.
                SDL_SetSurfaceBlendMode(surfaces[i], SDL_BLENDMODE_BLEND);
                SDL_Rect at{
                    0, static_cast<int>(std::lround(spacing * density * static_cast<float>(i))),
                    surfaces[i]->w, surfaces[i]->h};
                SDL_BlitSurface(surfaces[i], nullptr, block, &at);
            }
            bake_corners(block, style.colors);
            result.texture = SDL_CreateTextureFromSurface(renderer_, block);
            if (result.texture) SDL_SetTextureBlendMode(result.texture, SDL_BLENDMODE_BLEND);
            result.width = static_cast<float>(width) / density;
            result.height = static_cast<float>(height) / density;
            SDL_FreeSurface(block);
        }
    }
    for (SDL_Surface* s : surfaces) {
        if (s) SDL_FreeSurface(s);
    }
    text_order_.push_front(key);
    cached_text_bytes_ += key.size();
    auto [it, inserted] = texts_.emplace(std::move(key), Cached{result, text_order_.begin()});
    return it->second.value;
}

void SdlCanvas::draw_text(float x, float y, std::string_view text, const TextStyle& style) {
    if (text.empty() || style.alpha <= 0) return;
    const TextTexture& t = text_texture(text, style);
    if (!t.texture) return;
    SDL_SetTextureAlphaMod(t.texture, to_sdl(colors::white, style.alpha).a);
    const SDL_FRect dest{x, y, t.width, t.height};
    SDL_RenderCopyF(renderer_, t.texture, nullptr, &dest);
}

SDL_Texture* SdlCanvas::shape(float width, float height, float radius, bool outline, SDL_Color c) {
    const float d = fonts_.density();
    const int w = std::max(1, static_cast<int>(std::lround(width * d)));
    const int h = std::max(1, static_cast<int>(std::lround(height * d)));
    const float r = std::clamp(radius * d, 0.0f, std::min(w, h) / 2.0f);
    const ShapeKey key{w, h, static_cast<int>(std::lround(r * 4)), outline,
                       (Uint32{c.r} << 24) | (Uint32{c.g} << 16) | (Uint32{c.b} << 8) | c.a};
    if (auto it = shapes_.find(key); it != shapes_.end()) return it->second;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texture = nullptr;
    if (surface) {
        SDL_LockSurface(surface);
        const float line = std::max(1.0f, 2.0f * d);  // the outline's width
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                                  y * surface->pitch);
            for (int x = 0; x < w; ++x) {
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                float cover =
                    rounded_coverage(px, py, static_cast<float>(w), static_cast<float>(h), r);
                if (outline) {
                    const float inner = rounded_coverage(
                        px - line, py - line, static_cast<float>(w) - 2 * line,
                        static_cast<float>(h) - 2 * line, std::max(r - line, 0.0f));
                    cover = std::max(cover - inner, 0.0f);
                }
                row[x] = (static_cast<Uint32>(std::lround(cover * c.a)) << 24) |
                         (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b;
            }
        }
        SDL_UnlockSurface(surface);
        texture = SDL_CreateTextureFromSurface(renderer_, surface);
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(surface);
    }
    shapes_.emplace(key, texture);
    return texture;
}

void SdlCanvas::draw_shape(float x1, float y1, float x2, float y2, float radius, Color color,
                           float alpha, bool outline) {
    if (x2 <= x1 || y2 <= y1 || alpha <= 0) return;
    const SDL_Color c = to_sdl(color, alpha);
    // A plain rectangle as big as the canvas (the dimming behind a dialog) needs no texture.
    if (radius <= 0 && !outline) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        const SDL_FRect rect{x1, y1, x2 - x1, y2 - y1};
        SDL_RenderFillRectF(renderer_, &rect);
        return;
    }
    SDL_Texture* texture = shape(x2 - x1, y2 - y1, radius, outline, c);
    if (!texture) return;
    const SDL_FRect dest{x1, y1, x2 - x1, y2 - y1};
    SDL_RenderCopyF(renderer_, texture, nullptr, &dest);
}

void SdlCanvas::fill_round_rect(float x1, float y1, float x2, float y2, float radius, Color color,
                                float alpha) {
    draw_shape(x1, y1, x2, y2, radius, color, alpha, false);
}

void SdlCanvas::outline_round_rect(float x1, float y1, float x2, float y2, float radius,
                                   Color color, float alpha) {
    draw_shape(x1, y1, x2, y2, radius, color, alpha, true);
}

}  // namespace mw
