#include "platform/sdl/sdl_canvas.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/text_layout.hpp"

namespace mw {

namespace {

SDL_Color to_sdl(Color c, float alpha) {
    const float a = std::clamp(alpha, 0.0f, 1.0f) * 255.0f;
    return {c.r, c.g, c.b, static_cast<Uint8>(std::lround(a))};
}

// Points around a rounded rectangle, pushed `d` pixels outward (inward when negative).
std::vector<SDL_FPoint> outline_points(float x1, float y1, float x2, float y2, float radius, float d) {
    const float r = std::clamp(radius, 1.25f, std::min(x2 - x1, y2 - y1) / 2);
    const int steps = std::clamp(static_cast<int>(r / 2), 4, 16);
    const struct {
        float cx, cy, start;
    } corners[] = {
        {x2 - r, y1 + r, -static_cast<float>(M_PI) / 2},
        {x2 - r, y2 - r, 0},
        {x1 + r, y2 - r, static_cast<float>(M_PI) / 2},
        {x1 + r, y1 + r, static_cast<float>(M_PI)},
    };
    std::vector<SDL_FPoint> points;
    points.reserve(static_cast<std::size_t>(4 * (steps + 1)));
    for (const auto& c : corners) {
        for (int i = 0; i <= steps; ++i) {
            const float a = c.start + static_cast<float>(M_PI) / 2 * static_cast<float>(i) / static_cast<float>(steps);
            points.push_back({c.cx + (r + d) * std::cos(a), c.cy + (r + d) * std::sin(a)});
        }
    }
    return points;
}

SDL_Vertex vertex(SDL_FPoint p, SDL_Color c) { return {p, c, {0, 0}}; }

std::string text_key(std::string_view text, const TextStyle& style) {
    std::string key;
    key.reserve(text.size() + 24);
    key += static_cast<char>('0' + static_cast<int>(style.font));
    key += std::to_string(style.wrap_width) + "/" + std::to_string(style.line_spacing) + "/";
    key.append(text);
    return key;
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
        texture = IMG_LoadTexture(renderer_, path.c_str());
        if (!texture) log(LogLevel::warning, "cannot load " + path.string() + ": " + IMG_GetError());
    }
    pictures_.emplace(std::move(key), texture);  // a failure is remembered and logged once
    return texture;
}

void SdlCanvas::draw_picture(std::string_view sprite, int frame, float x, float y, float scale,
                             float alpha) {
    const SpriteFrame* info = nullptr;
    SDL_Texture* texture = picture(sprite, frame, info);
    if (!texture || !info) return;
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255)));
    SDL_FRect dest{x - static_cast<float>(info->origin_x) * scale,
                   y - static_cast<float>(info->origin_y) * scale,
                   static_cast<float>(info->width) * scale, static_cast<float>(info->height) * scale};
    SDL_RenderCopyF(renderer_, texture, nullptr, &dest);
}

float SdlCanvas::text_width(FontId font, std::string_view text) { return fonts_.width(font, text); }

const SdlCanvas::TextTexture& SdlCanvas::text_texture(std::string_view text, const TextStyle& style) {
    TextKey key = text_key(text, style);
    if (auto it = texts_.find(key); it != texts_.end()) {
        text_order_.splice(text_order_.begin(), text_order_, it->second.place);
        return it->second.value;
    }
    while (texts_.size() >= max_cached_texts) {
        auto last = texts_.find(text_order_.back());
        if (last->second.value.texture) SDL_DestroyTexture(last->second.value.texture);
        texts_.erase(last);
        text_order_.pop_back();
    }
    const float density = fonts_.density();
    auto lines = wrap_lines(text, style.wrap_width,
                            [&](std::string_view s) { return fonts_.width(style.font, s); });
    const float spacing = style.line_spacing > 0 ? style.line_spacing : fonts_.line_height(style.font);
    std::vector<SDL_Surface*> surfaces;
    int width = 0, height = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SDL_Surface* s = fonts_.render_line(style.font, lines[i]);
        surfaces.push_back(s);
        if (!s) continue;
        width = std::max(width, s->w);
        height = std::max(height, static_cast<int>(std::lround(spacing * density * static_cast<float>(i))) + s->h);
    }
    TextTexture result;
    if (width > 0 && height > 0) {
        SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (block) {
            SDL_FillRect(block, nullptr, 0);
            for (std::size_t i = 0; i < surfaces.size(); ++i) {
                if (!surfaces[i]) continue;
                SDL_SetSurfaceBlendMode(surfaces[i], SDL_BLENDMODE_NONE);
                SDL_Rect at{0, static_cast<int>(std::lround(spacing * density * static_cast<float>(i))),
                            surfaces[i]->w, surfaces[i]->h};
                SDL_BlitSurface(surfaces[i], nullptr, block, &at);
            }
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
    auto [it, inserted] = texts_.emplace(std::move(key), Cached{result, text_order_.begin()});
    return it->second.value;
}

void SdlCanvas::draw_text(float x, float y, std::string_view text, const TextStyle& style) {
    if (text.empty() || style.alpha <= 0) return;
    const TextTexture& t = text_texture(text, style);
    if (!t.texture) return;
    const Corners& c = style.colors;
    const SDL_Vertex v[4] = {
        {{x, y}, to_sdl(c.top_left, style.alpha), {0, 0}},
        {{x + t.width, y}, to_sdl(c.top_right, style.alpha), {1, 0}},
        {{x + t.width, y + t.height}, to_sdl(c.bottom_right, style.alpha), {1, 1}},
        {{x, y + t.height}, to_sdl(c.bottom_left, style.alpha), {0, 1}},
    };
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, t.texture, v, 4, indices, 6);
}

void SdlCanvas::ring(float x1, float y1, float x2, float y2, float radius, float inner, float outer,
                     SDL_Color in, SDL_Color out) {
    const auto a = outline_points(x1, y1, x2, y2, radius, inner);
    const auto b = outline_points(x1, y1, x2, y2, radius, outer);
    std::vector<SDL_Vertex> v;
    v.reserve(a.size() * 6);
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::size_t j = (i + 1) % a.size();
        v.push_back(vertex(a[i], in));
        v.push_back(vertex(b[i], out));
        v.push_back(vertex(b[j], out));
        v.push_back(vertex(a[i], in));
        v.push_back(vertex(b[j], out));
        v.push_back(vertex(a[j], in));
    }
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void SdlCanvas::fill_round_rect(float x1, float y1, float x2, float y2, float radius, Color color,
                                float alpha) {
    if (x2 <= x1 || y2 <= y1) return;
    const SDL_Color solid = to_sdl(color, alpha);
    SDL_Color clear = solid;
    clear.a = 0;
    const auto inner = outline_points(x1, y1, x2, y2, radius, -0.5f);
    std::vector<SDL_Vertex> v;
    const SDL_FPoint centre{(x1 + x2) / 2, (y1 + y2) / 2};
    for (std::size_t i = 0; i < inner.size(); ++i) {
        v.push_back(vertex(centre, solid));
        v.push_back(vertex(inner[i], solid));
        v.push_back(vertex(inner[(i + 1) % inner.size()], solid));
    }
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
    ring(x1, y1, x2, y2, radius, -0.5f, 0.5f, solid, clear);
}

void SdlCanvas::outline_round_rect(float x1, float y1, float x2, float y2, float radius,
                                   Color color, float alpha) {
    if (x2 <= x1 || y2 <= y1) return;
    const SDL_Color solid = to_sdl(color, alpha);
    SDL_Color clear = solid;
    clear.a = 0;
    ring(x1, y1, x2, y2, radius, -1.5f, -0.5f, clear, solid);
    ring(x1, y1, x2, y2, radius, -0.5f, 0.5f, solid, solid);
    ring(x1, y1, x2, y2, radius, 0.5f, 1.5f, solid, clear);
}

}  // namespace mw
