#include "platform/web/web_canvas.hpp"

#include <emscripten.h>

#include <algorithm>

#include "platform/text_metrics.hpp"

// The page's side of the canvas (page.js): pictures, text blocks and the frame itself.
EM_JS(void, mw_js_picture, (int id, const char* file, const char* sprite, int later),
      { MW.canvas.picture(id, UTF8ToString(file), UTF8ToString(sprite), later != 0); });
EM_JS(void, mw_js_text_block,
      (int id, int font, float spacing, float width, float height, int top_left, int top_right,
       int bottom_right, int bottom_left),
      {
          MW.canvas.textBlock(id, font, spacing, width, height,
                              [ top_left, top_right, bottom_right, bottom_left ]);
      });
EM_JS(void, mw_js_text_line, (int id, const char* line),
      { MW.canvas.textLine(id, UTF8ToString(line)); });
EM_JS(void, mw_js_text_edge, (int id, float dx, float dy, float alpha),
      { MW.canvas.textEdge(id, dx, dy, alpha); });
EM_JS(void, mw_js_text_drop, (int id), { MW.canvas.dropText(id); });
EM_JS(int, mw_js_wants_redraw, (), { return MW.canvas.wantsRedraw() ? 1 : 0; });
EM_JS(int, mw_js_draw_frame, (const float* ops, int count),
      { return MW.canvas.drawFrame(HEAPF32.subarray(ops >> 2, (ops >> 2) + count * 8)) ? 1 : 0; });

namespace mw {

// The list crosses as raw floats, so a field added to Op must also change the factor 8 in
// mw_js_draw_frame and the page's reader.
static_assert(sizeof(WebCanvas::Op) == 8 * sizeof(float), "the page reads eight floats an op");

namespace {

int rgb(Color c) {
    return (c.r << 16) | (c.g << 8) | c.b;
}

}  // namespace

void WebCanvas::clear(Color color) {
    // Appends like any other operation; what was listed before stays in the list until begin.
    ops_.push_back({Op::clear, static_cast<float>(rgb(color))});
}

int WebCanvas::picture(std::string_view sprite, int frame) {
    if (auto it = pictures_.find(std::make_pair(std::string(sprite), frame)); it != pictures_.end())
        return it->second;
    // The frame asked for is fetched at once; the sprite's others are numbered now and marked
    // for later (the page fetches them when drawn, or a timed animation's in the background),
    // so that a portrait's other looks or a backdrop's other scenes never delay a screen.
    auto all = sprites_.all().find(sprite);
    if (all == sprites_.all().end() || !all->second.contains(frame)) {
        log(LogLevel::warning,
            "no picture " + std::string(sprite) + " frame " + std::to_string(frame));
        pictures_.emplace(std::make_pair(std::string(sprite), frame), -1);
        return -1;
    }
    for (const auto& [number, info] : all->second) {
        const int id = next_picture_++;
        pictures_.emplace(std::make_pair(std::string(sprite), number), id);
        mw_js_picture(id, info.file.c_str(), all->first.c_str(), number != frame ? 1 : 0);
    }
    return pictures_.find(std::make_pair(std::string(sprite), frame))->second;
}

void WebCanvas::draw_picture(std::string_view sprite, int frame, float x, float y, float scale,
                             float alpha) {
    // The number is asked for before alpha is tested, so a picture drawn fully transparent is
    // already announced to the page and can load before it fades in.
    const int id = picture(sprite, frame);
    const SpriteFrame* info = sprites_.frame(sprite, frame);
    if (id < 0 || !info || alpha <= 0) return;
    // The page receives the top left corner and the scaled size: x 100 with origin 16 at scale 2
    // puts the left edge at 68.
    ops_.push_back(
        {Op::picture, static_cast<float>(id), x - static_cast<float>(info->origin_x) * scale,
         y - static_cast<float>(info->origin_y) * scale, static_cast<float>(info->width) * scale,
         static_cast<float>(info->height) * scale, 0, std::clamp(alpha, 0.0f, 1.0f)});
}

int WebCanvas::text_block(std::string_view text, const TextStyle& style) {
    std::string key = text_cache_key(text, style);
    if (auto it = texts_.find(key); it != texts_.end()) {
        // Splicing moves the key to the front without copying it, and the iterator stored in the
        // cache stays valid.
        text_order_.splice(text_order_.begin(), text_order_, it->second.place);
        return it->second.id;
    }
    // text_order_ and texts_ hold the same keys, so both lose the entry. The key at the back is
    // needed for the lookup and is popped last.
    while (texts_.size() >= max_cached_texts) {
        auto last = texts_.find(text_order_.back());
        mw_js_text_drop(last->second.id);
        free_text_ids_.push_back(last->second.id);
        texts_.erase(last);
        text_order_.pop_back();
    }
    // Freed numbers are used before new ones, so text numbers stay below max_cached_texts: the
    // 257th distinct text takes over the number of the one just dropped.
    int id = next_text_;
    if (free_text_ids_.empty()) {
        ++next_text_;
    } else {
        id = free_text_ids_.back();
        free_text_ids_.pop_back();
    }
    const TextLayout layout = lay_out(text, style);
    const Rect box = text_box(0, 0, text, style);
    const Corners& c = style.colors;
    // The block is announced before its lines and edge copies, which refer to it by number and go
    // over in order. Alpha isn't sent, since the key leaves it out and the same block serves every
    // opacity.
    mw_js_text_block(id, static_cast<int>(style.font), layout.line_spacing, box.w, box.h,
                     rgb(c.top_left), rgb(c.top_right), rgb(c.bottom_right), rgb(c.bottom_left));
    for (const std::string& line : layout.lines) mw_js_text_line(id, line.c_str());
    for (const EdgeCopy& c : edge_copies(style.edge)) mw_js_text_edge(id, c.dx, c.dy, c.alpha);
    // The list takes a copy of the key before the map moves it away, and begin() then points at
    // that new front entry.
    text_order_.push_front(key);
    texts_.emplace(std::move(key), Cached{id, text_order_.begin()});
    return id;
}

void WebCanvas::draw_text(float x, float y, std::string_view text, const TextStyle& style) {
    if (text.empty() || style.alpha <= 0) return;
    const int id = text_block(text, style);
    ops_.push_back({Op::text, static_cast<float>(id), x, y, 0, 0, 0, std::min(style.alpha, 1.0f)});
}

void WebCanvas::shape(Op::Kind kind, float x1, float y1, float x2, float y2, float radius,
                      Color color, float alpha) {
    // Corners in the wrong order or an empty area draw nothing. This also keeps the upper bound of
    // the clamp below positive.
    if (x2 <= x1 || y2 <= y1 || alpha <= 0) return;
    // A radius can't pass half the shorter side: 30 on a box of 100 by 20 becomes 10.
    const float r = std::clamp(radius, 0.0f, std::min(x2 - x1, y2 - y1) / 2);
    ops_.push_back({static_cast<float>(kind), static_cast<float>(rgb(color)), x1, y1, x2 - x1,
                    y2 - y1, r, std::min(alpha, 1.0f)});
}

void WebCanvas::fill_round_rect(float x1, float y1, float x2, float y2, float radius, Color color,
                                float alpha) {
    shape(Op::fill, x1, y1, x2, y2, radius, color, alpha);
}

void WebCanvas::outline_round_rect(float x1, float y1, float x2, float y2, float radius,
                                   Color color, float alpha) {
    shape(Op::outline, x1, y1, x2, y2, radius, color, alpha);
}

// The list is left as it is, so a frame the page turned down can be offered again without being
// redrawn.
bool WebCanvas::present() {
    return mw_js_draw_frame(reinterpret_cast<const float*>(ops_.data()),
                            static_cast<int>(ops_.size())) != 0;
}

bool WebCanvas::wants_redraw() {
    return mw_js_wants_redraw() != 0;
}

}  // namespace mw
