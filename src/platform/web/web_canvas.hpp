// The browser's canvas: each frame's drawing kept as a list of operations and handed to the
// page's Canvas 2D in one call. The page's loop offers it a frame only when the runtime says one
// is due (or the page asks for a redraw, after its size or pixel density changed), so a still
// screen costs the page no drawing at all.
//
// Pictures and texts are made on the page once and drawn by number. A picture is fetched and
// decoded the first time it is drawn; the sprite's other frames follow in the background. A
// text is laid out here by the core (`lay_out`), so every line breaks where it breaks on the
// desktop, and the page rasterises those lines at the screen's pixel density with the shipped
// faces, its four corner colours blended across the block as the desktop blends them; it is
// kept while in use, as the desktop keeps its text textures.
//
// The page draws a frame only once every picture, face and text it needs is ready. Until then it
// keeps the frame it drew last (at first, its loading screen) and the same frame is offered
// again on the next animation frame.
#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/services.hpp"
#include "platform/sprites.hpp"

namespace mw {

class WebCanvas : public Canvas {
public:
    explicit WebCanvas(const SpriteTable& sprites) : sprites_(sprites) {}
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    void clear(Color color) override;
    void draw_picture(std::string_view sprite, int frame, float x, float y, float scale,
                      float alpha) override;
    void draw_text(float x, float y, std::string_view text, const TextStyle& style) override;
    void fill_round_rect(float x1, float y1, float x2, float y2, float radius, Color color,
                         float alpha) override;
    void outline_round_rect(float x1, float y1, float x2, float y2, float radius, Color color,
                            float alpha) override;

    // Starts a new frame's list.
    void begin() { ops_.clear(); }
    // Hands the frame to the page; false, drawing nothing, while something the frame needs is
    // still loading.
    bool present();
    // Whether the page asks for a frame of its own accord: its size or pixel density changed,
    // or a face a text waited for has come.
    static bool wants_redraw();

    static constexpr std::size_t max_cached_texts = 256;

    // One drawing operation as the page reads it: eight floats. Colours are 0xRRGGBB, which a
    // float holds exactly.
    struct Op {
        enum Kind { clear = 0, picture = 1, text = 2, fill = 3, outline = 4 };
        float kind = 0;
        float what = 0;  // the picture's or text's number, or the colour
        float x = 0, y = 0, w = 0, h = 0;
        float radius = 0;
        float alpha = 1;
        friend bool operator==(const Op&, const Op&) = default;
    };

private:
    // The page's number for a sprite's frame; -1 for a frame the manifest lacks.
    int picture(std::string_view sprite, int frame);
    // The page's number for a text block in a style, made on first use.
    int text_block(std::string_view text, const TextStyle& style);
    void shape(Op::Kind kind, float x1, float y1, float x2, float y2, float radius, Color color,
               float alpha);

    const SpriteTable& sprites_;
    std::map<std::pair<std::string, int>, int, std::less<>> pictures_;
    int next_picture_ = 0;

    std::list<std::string> text_order_;  // keys, most recently used first
    struct Cached {
        int id;
        std::list<std::string>::iterator place;
    };
    std::unordered_map<std::string, Cached> texts_;
    std::vector<int> free_text_ids_;
    int next_text_ = 0;

    std::vector<Op> ops_;
};

}  // namespace mw
