#include "platform/sdl/sdl_canvas.hpp"

#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "platform/headless/recording.hpp"
#include "platform/text_metrics.hpp"

namespace mw {

namespace {

SDL_Color to_sdl(Color c, float alpha) {
    const float a = std::clamp(alpha, 0.0f, 1.0f) * 255.0f;
    return {c.r, c.g, c.b, static_cast<Uint8>(std::lround(a))};
}

// The texture format of an opaque picture of three bytes a pixel.
constexpr Uint32 opaque_texture_format = SDL_PIXELFORMAT_RGB888;

// Whether every pixel of a surface is opaque, so that it can be drawn without blending, which
// is several times faster for a full-screen backdrop. A format without alpha is opaque as it
// stands; one with alpha in another layout than 32 bits a pixel is converted to be read.
bool is_opaque(SDL_Surface*& surface) {
    const SDL_PixelFormat* f = surface->format;
    if (SDL_HasColorKey(surface)) return false;
    if (f->Amask == 0 && !SDL_ISPIXELFORMAT_INDEXED(f->format)) return true;
    if (f->Amask == 0 || f->BytesPerPixel != 4) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!argb) return false;
        SDL_FreeSurface(surface);
        surface = argb;
    }
    const Uint32 amask = surface->format->Amask;
    bool opaque = true;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & amask) != amask) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

// An opaque picture of three bytes a pixel is made a texture a band at a time (make_texture).
// Decoded ahead, on a thread of its own, it is given the texture's own layout there instead,
// so that the window's thread has only to copy it up when the first frame is due.
enum class Layout { as_decoded, as_texture };

DecodedPicture decode_picture(const std::filesystem::path& path,
                              Layout layout = Layout::as_decoded) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        log(LogLevel::warning, "cannot load " + path.string() + ": " + IMG_GetError());
        return {};
    }
    const bool opaque = is_opaque(loaded);
    if (layout == Layout::as_texture && loaded->format->BytesPerPixel != 4) {
        if (SDL_Surface* ready = SDL_ConvertSurfaceFormat(loaded, opaque_texture_format, 0)) {
            SDL_FreeSurface(loaded);
            loaded = ready;
        }
    }
    return {Surface(loaded), opaque};
}

SDL_Texture* make_texture(SDL_Renderer* renderer, const DecodedPicture& picture) {
    SDL_Surface* s = picture.surface.get();
    if (!s) return nullptr;
    SDL_Texture* texture = nullptr;
    if (s->format->BytesPerPixel == 4) {
        texture = SDL_CreateTextureFromSurface(renderer, s);
    } else {
        // An opaque picture of three bytes a pixel (a backdrop) goes up a band of rows at a
        // time, so that it never needs a second full-size copy on its way to the texture.
        constexpr Uint32 format = opaque_texture_format;
        constexpr int band_rows = 64;
        texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
        std::vector<Uint32> band(static_cast<std::size_t>(s->w) * band_rows);
        const int pitch = s->w * 4;
        for (int y = 0; texture && y < s->h; y += band_rows) {
            const int rows = std::min(band_rows, s->h - y);
            const SDL_Rect part{0, y, s->w, rows};
            if (SDL_ConvertPixels(s->w, rows, s->format->format,
                                  static_cast<const Uint8*>(s->pixels) + y * s->pitch, s->pitch,
                                  format, band.data(), pitch) != 0 ||
                SDL_UpdateTexture(texture, &part, band.data(), pitch) != 0) {
                SDL_DestroyTexture(texture);
                texture = nullptr;
            }
        }
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture, picture.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    return texture;
}

std::string picture_key(std::string_view sprite, int frame) {
    return std::string(sprite) + ' ' + std::to_string(frame);  // no sprite name holds a blank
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

// What a screen draws, with texts measured as this canvas measures them, so that whatever is
// placed or cut by a text's width records the very calls the real frame makes.
struct ScreenCalls : RecordingCanvas {
    float text_width(FontId font, std::string_view text) override {
        return Canvas::text_width(font, text);
    }
};

}  // namespace

std::future<DecodedPictures> decode_pictures_ahead(const Runtime& runtime,
                                                   const std::filesystem::path& picture_dir) {
    ScreenCalls screen;
    runtime.draw(screen);
    std::map<std::string, std::filesystem::path> files;
    for (const auto& call : screen.calls) {
        if (call.kind != RecordingCanvas::Call::Kind::picture) continue;
        if (const SpriteFrame* info = runtime.sprites().frame(call.name, call.frame)) {
            files.emplace(picture_key(call.name, call.frame), picture_dir / info->file);
        }
    }
    return std::async(std::launch::async, [files = std::move(files)] {
        DecodedPictures decoded;
        for (const auto& [key, path] : files)
            decoded.emplace(key, decode_picture(path, Layout::as_texture));
        return decoded;
    });
}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, FontSet& fonts, const SpriteTable& sprites,
                     std::filesystem::path picture_dir, CanvasBudget budget)
    : renderer_(renderer),
      fonts_(fonts),
      sprites_(sprites),
      picture_dir_(std::move(picture_dir)),
      pictures_(budget.pictures),
      texts_(budget.texts) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlCanvas::~SdlCanvas() {
    forget_layer();
    forget_texts();
}

void SdlCanvas::adopt(DecodedPictures pictures) {
    for (auto& [key, picture] : pictures) decoded_.insert_or_assign(key, std::move(picture));
}

void SdlCanvas::forget_texts() {
    forget_layer();  // its texts were rasterised at the old density
    texts_.clear();
}

void SdlCanvas::present(const Runtime& runtime) {
    auto changes = [this] {
        return pictures_.made() + pictures_.dropped() + texts_.made() + texts_.dropped();
    };
    const std::size_t before = changes();
    // What the screen before needed and a new one does not draw goes before the new one's
    // pictures are made, rather than wait for the budget to push it out.
    if (runtime.screen() != screen_) {
        screen_ = runtime.screen();
        if (frame_ > 0) keep_only_what_draws(runtime);  // before the first, nothing is made
    }
    ScreenCalls frame;
    runtime.draw(frame);
    // The letterbox is black. Cleared every frame even where an opaque picture hides the whole
    // window: a software GL that is not cleared keeps the frame before in memory as well.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    drew_over_layer_ = draw_over_layer(frame.calls);
    if (!drew_over_layer_) {
        for (const Call& call : frame.calls) replay(call);
    }
    flush_clear();
    SDL_RenderPresent(renderer_);
    ++frame_;
#ifdef __GLIBC__
    // Textures made or let go of have freed their decoded pictures or their own pixels: the
    // heap gives what it no longer uses back to the system, rather than hold the most that a
    // screen change ever took.
    if (changes() != before) malloc_trim(0);
#endif
}

std::optional<SdlCanvas::Placement> SdlCanvas::placement() const {
    Placement p;
    SDL_RenderGetScale(renderer_, &p.scale_x, &p.scale_y);
    SDL_Rect view;
    SDL_RenderGetViewport(renderer_, &view);
    const float x = static_cast<float>(view.x) * p.scale_x,
                y = static_cast<float>(view.y) * p.scale_y;
    const float w = canvas_width * p.scale_x, h = canvas_height * p.scale_y;
    auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-3f; };
    if (!whole(x) || !whole(y) || !whole(w) || !whole(h)) return std::nullopt;
    p.x = static_cast<int>(std::lround(x));
    p.y = static_cast<int>(std::lround(y));
    p.w = static_cast<int>(std::lround(w));
    p.h = static_cast<int>(std::lround(h));
    return p;
}

void SdlCanvas::replay(const Call& c) {
    switch (c.kind) {
        case Call::Kind::clear:
            clear(c.color);
            break;
        case Call::Kind::picture:
            draw_picture(c.name, c.frame, c.x, c.y, c.scale, c.alpha);
            break;
        case Call::Kind::text:
            draw_text(c.x, c.y, c.name, c.style);
            break;
        case Call::Kind::fill:
            fill_round_rect(c.x, c.y, c.x2, c.y2, c.radius, c.color, c.alpha);
            break;
        case Call::Kind::outline:
            outline_round_rect(c.x, c.y, c.x2, c.y2, c.radius, c.color, c.alpha);
            break;
    }
}

std::optional<SdlCanvas::Box> SdlCanvas::box_of(const Call& c) {
    switch (c.kind) {
        case Call::Kind::clear:
            return Box{0, 0, canvas_width, canvas_height};
        case Call::Kind::picture: {
            const SpriteFrame* info = sprites_.frame(c.name, c.frame);
            if (!info) return std::nullopt;
            const float x = c.x - static_cast<float>(info->origin_x) * c.scale,
                        y = c.y - static_cast<float>(info->origin_y) * c.scale;
            return Box{x, y, x + static_cast<float>(info->width) * c.scale,
                       y + static_cast<float>(info->height) * c.scale};
        }
        case Call::Kind::text: {
            if (c.name.empty() || c.style.alpha <= 0) return std::nullopt;
            const CachedTexture& t = text_texture(c.name, c.style);
            return Box{c.x - t.inset, c.y - t.inset, c.x - t.inset + t.width,
                       c.y - t.inset + t.height};
        }
        case Call::Kind::fill:
        case Call::Kind::outline:
            return Box{c.x, c.y, c.x2, c.y2};
    }
    return std::nullopt;
}

bool SdlCanvas::hides_canvas(const Call& c) {
    if (c.kind != Call::Kind::picture) return false;
    const SpriteFrame* info = nullptr;
    SDL_Texture* texture = picture(c.name, c.frame, info);
    const std::optional<Box> box = box_of(c);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    if (!texture || !box || SDL_GetTextureBlendMode(texture, &blend) != 0) return false;
    return blend == SDL_BLENDMODE_NONE && box->x1 <= 0 && box->y1 <= 0 && box->x2 >= canvas_width &&
           box->y2 >= canvas_height;
}

void SdlCanvas::touch(const Call& call) {
    if (call.kind == Call::Kind::picture) {
        pictures_.find(picture_key(call.name, call.frame), frame_);
    } else if (call.kind == Call::Kind::text) {
        texts_.find(text_cache_key(call.name, call.style), frame_);
    } else if (call.kind == Call::Kind::fill || call.kind == Call::Kind::outline) {
        const ShapeSize s =
            shape_size(call.x2 - call.x, call.y2 - call.y, call.radius,
                       call.kind == Call::Kind::outline, to_sdl(call.color, call.alpha));
        texts_.find(s.key, frame_);
    }
}

bool SdlCanvas::layer_fits(const std::vector<Call>& calls, const std::vector<bool>& still) {
    // Clears, then an opaque picture that hides them and the whole canvas, all of them still.
    std::size_t base = 0;
    while (base < calls.size() && calls[base].kind == Call::Kind::clear) {
        if (!still[base]) return false;
        ++base;
    }
    if (base == calls.size() || !still[base] || !hides_canvas(calls[base])) return false;
    // Whatever moves is drawn after the layer, so it must lie under nothing still drawn after
    // it; a pixel's margin allows for the smoothing of a scaled picture's edge.
    std::vector<Box> moving;
    for (std::size_t i = base + 1; i < calls.size(); ++i) {
        if (calls[i].kind == Call::Kind::clear) return false;
        const std::optional<Box> box = box_of(calls[i]);
        if (!box) continue;
        if (!still[i]) {
            moving.push_back(*box);
            continue;
        }
        for (const Box& m : moving) {
            if (m.x1 < box->x2 + 1 && box->x1 < m.x2 + 1 && m.y1 < box->y2 + 1 &&
                box->y1 < m.y2 + 1) {
                return false;
            }
        }
    }
    return true;
}

bool SdlCanvas::draw_over_layer(const std::vector<Call>& calls) {
    // Which calls the frame before made just as this one does.
    std::vector<bool> still(calls.size(), false);
    if (calls.size() == last_calls_.size()) {
        for (std::size_t i = 0; i < calls.size(); ++i) still[i] = calls[i] == last_calls_[i];
    }
    still_frames_ = still == last_still_ ? still_frames_ + 1 : 0;
    last_calls_ = calls;
    last_still_ = still;

    const std::optional<Placement> at = placement();
    if (layer_) {
        // The layer holds the calls it was made from that were still then: they must be
        // drawn as they were, and what else this frame draws must fit over it.
        bool holds = at && *at == layer_at_ && calls.size() == layer_calls_.size();
        for (std::size_t i = 0; holds && i < calls.size(); ++i) {
            still[i] = layer_still_[i];
            if (layer_still_[i] && !(calls[i] == layer_calls_[i])) holds = false;
        }
        if (!holds || !layer_fits(calls, still)) forget_layer();
    }
    if (!layer_) {
        // A frame drawn again with nothing moving (the window exposed) gains nothing by one.
        const bool moves = std::find(still.begin(), still.end(), false) != still.end();
        if (!at || !moves || still_frames_ < layer_after_frames || !layer_fits(calls, still))
            return false;
        // Only worth its pixels where what is still over the opaque picture is large.
        float area = 0;
        bool past_base = false;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].kind == Call::Kind::clear) continue;
            if (!past_base) {
                past_base = true;
                continue;
            }
            if (!still[i]) continue;
            if (const std::optional<Box> box = box_of(calls[i])) {
                area += std::max(0.0f,
                                 std::min(box->x2, float{canvas_width}) - std::max(box->x1, 0.0f)) *
                        std::max(0.0f,
                                 std::min(box->y2, float{canvas_height}) - std::max(box->y1, 0.0f));
            }
        }
        if (area < layer_least_share * canvas_width * canvas_height) return false;
        if (!make_layer(calls, still, *at)) return false;
    }
    const SDL_FRect all{0, 0, canvas_width, canvas_height};
    SDL_RenderCopyF(renderer_, layer_, nullptr, &all);
    pending_clear_.reset();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (still[i]) {
            touch(calls[i]);  // kept for the layer's next making
        } else {
            replay(calls[i]);
        }
    }
    return true;
}

bool SdlCanvas::make_layer(const std::vector<Call>& calls, const std::vector<bool>& still,
                           const Placement& at) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE))
        return false;
    SDL_Texture* layer = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, at.w, at.h);
    if (!layer) return false;
    // Drawn at the window's own scale, so that each still call lands on the very device pixels
    // it would have in the window, less the canvas's offset there.
    if (SDL_SetRenderTarget(renderer_, layer) != 0) {
        SDL_DestroyTexture(layer);
        return false;
    }
    SDL_RenderSetScale(renderer_, at.scale_x, at.scale_y);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (still[i]) replay(calls[i]);
    }
    flush_clear();
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(layer, SDL_ScaleModeNearest);  // copied pixel for pixel
    layer_ = layer;
    layer_calls_ = calls;
    layer_still_ = still;
    layer_at_ = at;
    return true;
}

void SdlCanvas::forget_layer() {
    if (layer_) SDL_DestroyTexture(layer_);
    layer_ = nullptr;
}

void SdlCanvas::clear(Color color) {
    // Held back until something is drawn over it: a picture that hides the whole canvas makes
    // it unseen, and a software renderer then fills the canvas once a frame instead of twice.
    pending_clear_ = color;
}

void SdlCanvas::flush_clear() {
    if (!pending_clear_) return;
    const Color c = *pending_clear_;
    pending_clear_.reset();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);  // opaque: nothing to blend with
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    const SDL_FRect all{0, 0, canvas_width, canvas_height};
    SDL_RenderFillRectF(renderer_, &all);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlCanvas::release_dropped() {
    // A texture the frame before drew stays in the renderer's hands until drawing has moved on
    // past that frame: what this frame has queued goes to the renderer now, so that the memory
    // of the textures let go of is back before a new one takes its own.
    const std::size_t dropped = pictures_.dropped() + texts_.dropped();
    if (dropped == released_) return;
    released_ = dropped;
    SDL_RenderFlush(renderer_);
}

void SdlCanvas::copy(SDL_Texture* texture, const SDL_FRect& dest) {
    // A texture drawn pixel for pixel samples the same with either filter, and the nearest is
    // much the cheaper on a software renderer; anything scaled keeps the smooth one.
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    float sx = 0, sy = 0;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    const bool pixel_for_pixel = sx == 1.0f && sy == 1.0f && dest.w == static_cast<float>(w) &&
                                 dest.h == static_cast<float>(h) && dest.x == std::floor(dest.x) &&
                                 dest.y == std::floor(dest.y);
    SDL_SetTextureScaleMode(texture, pixel_for_pixel ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_RenderCopyF(renderer_, texture, nullptr, &dest);
}

SDL_Texture* SdlCanvas::picture(std::string_view sprite, int frame, const SpriteFrame*& info) {
    info = sprites_.frame(sprite, frame);
    const std::string key = picture_key(sprite, frame);
    if (const CachedTexture* kept = pictures_.find(key, frame_)) return kept->texture;
    if (missing_.count(key)) return nullptr;
    SDL_Texture* texture = nullptr;
    if (!info) {
        log(LogLevel::warning,
            "no picture " + std::string(sprite) + " frame " + std::to_string(frame));
    } else {
        pictures_.make_room(static_cast<std::size_t>(info->width) * info->height * 4, frame_);
        release_dropped();
        if (auto ahead = decoded_.find(key); ahead != decoded_.end()) {
            texture = make_texture(renderer_, ahead->second);
            decoded_.erase(ahead);
        } else {
            texture = make_texture(renderer_, decode_picture(picture_dir_ / info->file));
        }
    }
    if (!texture) {
        missing_.insert(key);  // so that the failure is logged once
        return nullptr;
    }
    pictures_.insert(key, {texture, 0, 0, TextureCache::bytes_of(texture)}, frame_);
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
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    // An opaque picture replaces what is under it, so a clear it hides wholly is never drawn.
    if (blend == SDL_BLENDMODE_NONE && dest.x <= 0 && dest.y <= 0 &&
        dest.x + dest.w >= canvas_width && dest.y + dest.h >= canvas_height) {
        pending_clear_.reset();
    }
    flush_clear();
    copy(texture, dest);
}

namespace {

// The text block `block` over its dark edge, in a new surface larger by `reach` device pixels
// on every side; null if it cannot be made.
SDL_Surface* with_edge(SDL_Surface* block, std::span<const EdgeCopy> copies, float density,
                       int reach) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, block->w + 2 * reach, block->h + 2 * reach,
                                                      32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, 0);
    SDL_SetSurfaceBlendMode(block, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(block, 0, 0, 0);
    for (const EdgeCopy& c : copies) {
        SDL_SetSurfaceAlphaMod(block, static_cast<Uint8>(std::lround(c.alpha * 255)));
        SDL_Rect at{reach + static_cast<int>(std::lround(c.dx * density)),
                    reach + static_cast<int>(std::lround(c.dy * density)), block->w, block->h};
        SDL_BlitSurface(block, nullptr, out, &at);
    }
    SDL_SetSurfaceColorMod(block, 255, 255, 255);
    SDL_SetSurfaceAlphaMod(block, 255);
    SDL_Rect at{reach, reach, block->w, block->h};
    SDL_BlitSurface(block, nullptr, out, &at);
    return out;
}

}  // namespace

const CachedTexture& SdlCanvas::text_texture(std::string_view text, const TextStyle& style) {
    const std::string key = text_cache_key(text, style);
    if (const CachedTexture* kept = texts_.find(key, frame_)) return *kept;
    // The cache holds the text itself twice (its order and its table), which counts against
    // the budget too, so that many long texts that draw small cannot fill the memory.
    const std::size_t key_bytes = 2 * key.size();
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
    // Room is made even for a text that draws nothing, since its length still counts.
    const bool drawn = width > 0 && height > 0;
    const auto copies = edge_copies(style.edge);
    const int reach = copies.empty() ? 0 : static_cast<int>(std::ceil(edge_reach * density));
    texts_.make_room((drawn ? static_cast<std::size_t>(width + 2 * reach) *
                                  static_cast<std::size_t>(height + 2 * reach) * 4
                            : 0) +
                         key_bytes,
                     frame_);
    release_dropped();
    CachedTexture result;
    if (drawn) {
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
            int pad = 0;
            if (reach > 0) {
                if (SDL_Surface* edged = with_edge(block, copies, density, reach)) {
                    SDL_FreeSurface(block);
                    block = edged;
                    pad = reach;
                }
            }
            result.texture = SDL_CreateTextureFromSurface(renderer_, block);
            if (result.texture) SDL_SetTextureBlendMode(result.texture, SDL_BLENDMODE_BLEND);
            result.width = static_cast<float>(block->w) / density;
            result.height = static_cast<float>(block->h) / density;
            result.inset = static_cast<float>(pad) / density;
            SDL_FreeSurface(block);
        }
    }
    for (SDL_Surface* s : surfaces) {
        if (s) SDL_FreeSurface(s);
    }
    result.bytes = TextureCache::bytes_of(result.texture) + key_bytes;
    return texts_.insert(key, result, frame_);
}

void SdlCanvas::draw_text(float x, float y, std::string_view text, const TextStyle& style) {
    if (text.empty() || style.alpha <= 0) return;
    const CachedTexture& t = text_texture(text, style);
    if (!t.texture) return;
    SDL_SetTextureAlphaMod(t.texture, to_sdl(colors::white, style.alpha).a);
    flush_clear();
    copy(t.texture, {x - t.inset, y - t.inset, t.width, t.height});
}

SdlCanvas::ShapeSize SdlCanvas::shape_size(float width, float height, float radius, bool outline,
                                           SDL_Color c) const {
    const float d = fonts_.density();
    ShapeSize s;
    s.w = std::max(1, static_cast<int>(std::lround(width * d)));
    s.h = std::max(1, static_cast<int>(std::lround(height * d)));
    s.radius = std::clamp(radius * d, 0.0f, std::min(s.w, s.h) / 2.0f);
    // Kept with the texts, under a key no text's can take: those start with a font's digit.
    s.key = "shape " + std::to_string(s.w) + ' ' + std::to_string(s.h) + ' ' +
            std::to_string(std::lround(s.radius * 4)) + (outline ? " o " : " f ") +
            std::to_string(c.r) + ' ' + std::to_string(c.g) + ' ' + std::to_string(c.b) + ' ' +
            std::to_string(c.a);
    return s;
}

void SdlCanvas::keep_only_what_draws(const Runtime& runtime) {
    ScreenCalls screen;
    runtime.draw(screen);
    for (const auto& call : screen.calls) touch(call);
    pictures_.keep_only(frame_);
    texts_.keep_only(frame_);
}

SDL_Texture* SdlCanvas::shape(float width, float height, float radius, bool outline, SDL_Color c) {
    const ShapeSize size = shape_size(width, height, radius, outline, c);
    const int w = size.w, h = size.h;
    const float r = size.radius;
    const std::string& key = size.key;
    if (const CachedTexture* kept = texts_.find(key, frame_)) return kept->texture;
    texts_.make_room(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, frame_);
    release_dropped();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texture = nullptr;
    if (surface) {
        SDL_LockSurface(surface);
        const float line = std::max(1.0f, 2.0f * fonts_.density());  // the outline's width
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
    texts_.insert(key, {texture, 0, 0, TextureCache::bytes_of(texture)}, frame_);
    return texture;
}

void SdlCanvas::draw_shape(float x1, float y1, float x2, float y2, float radius, Color color,
                           float alpha, bool outline) {
    if (x2 <= x1 || y2 <= y1 || alpha <= 0) return;
    flush_clear();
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
    copy(texture, {x1, y1, x2 - x1, y2 - y1});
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
