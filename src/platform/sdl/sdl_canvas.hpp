// The drawing canvas on an SDL renderer, in canvas pixels (800 x 1280).
//
// A picture is decoded when a frame first draws it and kept as a texture. A text is rasterised
// once per (font, text, wrap, spacing) in the lines the core laid it out in, and kept while it
// is in use, so nothing is rasterised again every tick; its four corner colours are blended
// across the block when it is rasterised. Both are kept in caches bounded in bytes
// (texture_cache.hpp), so memory does not grow with the screens seen.
// Rounded rectangles are coverage masks computed from the distance to their edge, so their
// edges are smooth; each is made once per size and colour, and kept with the texts.
//
// A screen that redraws every tick though most of it stays still (the main menu, whose title
// pulses over its buttons) has what stays still drawn once into a layer of its own, an opaque
// picture of the whole canvas; each frame then copies the layer and draws only what moves, so
// far fewer pixels are blended a tick. The layer is used only where drawing it first gives the
// very pixels the frame's own order gives: it starts with an opaque picture that hides the whole
// canvas, and nothing that moves lies under anything still drawn after it.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/headless/recording.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/fonts.hpp"
#include "platform/sdl/texture_cache.hpp"
#include "platform/services.hpp"
#include "platform/sprites.hpp"

namespace mw {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A picture decoded from its file and not yet a texture: the part of loading that needs no
// renderer, and so may run on another thread.
struct DecodedPicture {
    Surface surface;  // null if the file could not be read
    bool opaque = false;
};
using DecodedPictures = std::map<std::string, DecodedPicture>;  // by sprite and frame

// Starts decoding, on a thread of its own, every picture the runtime's screen draws now: the
// first frame's pictures, ready by the time the window that draws them has opened.
std::future<DecodedPictures> decode_pictures_ahead(const Runtime& runtime,
                                                   const std::filesystem::path& picture_dir);

// What a canvas keeps, in bytes of pixels, of pictures and of the texts and rounded rectangles
// it rasterises, beyond what the frame being drawn uses (texture_cache.hpp): a backdrop and the
// portraits of two speakers, and the panel and texts of a choice. The title screen draws more
// at once than that, and brings the logo's pictures back from their files as it cycles them.
struct CanvasBudget {
    std::size_t pictures = 7u << 20;
    std::size_t texts = 1u << 20;
};

class SdlCanvas : public Canvas {
public:
    SdlCanvas(SDL_Renderer* renderer, FontSet& fonts, const SpriteTable& sprites,
              std::filesystem::path picture_dir, CanvasBudget budget = {});
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // Draws the runtime's screen as one frame, on black where the window's letterbox shows, and
    // presents it.
    void present(const Runtime& runtime);

    void clear(Color color) override;
    void draw_picture(std::string_view sprite, int frame, float x, float y, float scale,
                      float alpha) override;
    void draw_text(float x, float y, std::string_view text, const TextStyle& style) override;
    void fill_round_rect(float x1, float y1, float x2, float y2, float radius, Color color,
                         float alpha) override;
    void outline_round_rect(float x1, float y1, float x2, float y2, float radius, Color color,
                            float alpha) override;

    // Drops rasterised texts and rounded rectangles, after the pixel density changed.
    void forget_texts();
    // Pictures decoded ahead; each becomes a texture when first drawn.
    void adopt(DecodedPictures pictures);

    const TextureCache& pictures() const { return pictures_; }
    const TextureCache& texts() const { return texts_; }
    // Whether the frame presented last copied the still layer rather than drew all of it.
    bool drew_over_layer() const { return drew_over_layer_; }
    // Lets go of the still layer, whose pixels a renderer may have lost (a device reset).
    void forget_layer();
    // A frame must stay the same this many frames in what is still before a layer is made, and
    // what is still over its opaque picture must cover this share of the canvas.
    static constexpr int layer_after_frames = 30;
    static constexpr float layer_least_share = 0.125f;

private:
    using Call = RecordingCanvas::Call;
    struct Box {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    // The device pixels the canvas takes in the window, when they are whole pixels.
    struct Placement {
        int x = 0, y = 0, w = 0, h = 0;
        float scale_x = 1, scale_y = 1;
        friend bool operator==(const Placement&, const Placement&) = default;
    };
    std::optional<Placement> placement() const;
    void replay(const Call& call);
    // Where a call draws, in canvas pixels; none if it draws nothing.
    std::optional<Box> box_of(const Call& call);
    // Whether a call is an opaque picture that hides the whole canvas.
    bool hides_canvas(const Call& call);
    // Marks what a call draws as drawn in this frame, so that the caches keep it.
    void touch(const Call& call);
    // Whether the layer holds `calls`' still part as it stands, with the rest drawable over it.
    bool layer_fits(const std::vector<Call>& calls, const std::vector<bool>& still);
    // Draws the frame's calls over the still layer, making it first if it is due; false if the
    // frame is to be drawn whole.
    bool draw_over_layer(const std::vector<Call>& calls);
    bool make_layer(const std::vector<Call>& calls, const std::vector<bool>& still,
                    const Placement& at);
    const CachedTexture& text_texture(std::string_view text, const TextStyle& style);
    SDL_Texture* picture(std::string_view sprite, int frame, const SpriteFrame*& info);
    // A rounded rectangle (or its outline) in one colour with anti-aliased edges, at device
    // pixel size, made once per size and colour.
    SDL_Texture* shape(float width, float height, float radius, bool outline, SDL_Color color);
    struct ShapeSize {
        int w = 0, h = 0;
        float radius = 0;
        std::string key;
    };
    ShapeSize shape_size(float width, float height, float radius, bool outline,
                         SDL_Color color) const;
    // Lets go of every texture the runtime's screen does not draw now.
    void keep_only_what_draws(const Runtime& runtime);
    void draw_shape(float x1, float y1, float x2, float y2, float radius, Color color, float alpha,
                    bool outline);
    void flush_clear();
    void release_dropped();
    // Draws a whole texture into `dest`.
    void copy(SDL_Texture* texture, const SDL_FRect& dest);

    SDL_Renderer* renderer_;
    std::optional<Color> pending_clear_;  // a clear not yet drawn
    FontSet& fonts_;
    const SpriteTable& sprites_;
    std::filesystem::path picture_dir_;
    std::uint64_t frame_ = 0;   // frames presented
    std::size_t released_ = 0;  // textures let go of by the last flush
    std::string screen_;        // the runtime's screen at the frame presented last
    TextureCache pictures_;
    std::set<std::string> missing_;  // pictures that could not be loaded
    DecodedPictures decoded_;
    TextureCache texts_;             // and the rounded rectangles
    std::vector<Call> last_calls_;   // what the frame before drew
    std::vector<bool> last_still_;   // which of its calls the frame before it drew too
    int still_frames_ = 0;           // frames in a row whose still calls were the same
    SDL_Texture* layer_ = nullptr;   // what is still, drawn once
    std::vector<Call> layer_calls_;  // the frame it was made from
    std::vector<bool> layer_still_;  // and which of its calls it holds
    Placement layer_at_;
    bool drew_over_layer_ = false;
};

}  // namespace mw
