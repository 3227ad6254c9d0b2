#include "platform/web/web_page.hpp"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <string_view>

#include "platform/accessible.hpp"
#include "platform/dialogs.hpp"
#include "platform/json.hpp"

EM_JS(void, mw_js_start_page, (), { MW.page.start(); });
// The canvas point under a point of the page (CSS pixels from the canvas's corner); 0 where it
// falls in the letterbox.
EM_JS(int, mw_js_page_to_canvas, (double x, double y, float* out), {
    const point = MW.canvas.toCanvas(x, y);
    HEAPF32[out >> 2] = point.x;
    HEAPF32[(out >> 2) + 1] = point.y;
    return point.inside ? 1 : 0;
});
// The dialogs stand over the box where the game draws its own.
EM_JS(void, mw_js_show_prompt,
      (float x, float y, float w, float h, const char* caption, const char* text), {
          MW.dialog.prompt({x : x, y : y, w : w, h : h}, UTF8ToString(caption), UTF8ToString(text));
      });
EM_JS(void, mw_js_show_message, (float x, float y, float w, float h, const char* text),
      { MW.dialog.message({x : x, y : y, w : w, h : h}, UTF8ToString(text)); });
EM_JS(void, mw_js_hide_dialog, (), { MW.dialog.hide(); });
EM_JS(void, mw_js_end_page, (), { MW.page.end(); });
// The screen's controls and texts for a screen reader, as a JSON list.
EM_JS(void, mw_js_set_controls, (const char* json), { MW.controls.update(UTF8ToString(json)); });
// Whether the loop rests: the page's tests wait for ticks only while it runs.
EM_JS(void, mw_js_rest, (int resting), { MW.page.resting = resting != 0; });

namespace mw {

namespace {

WebPage* current = nullptr;

std::optional<Key> key_of(const EmscriptenKeyboardEvent& e) {
    if (e.ctrlKey || e.metaKey || e.altKey) return std::nullopt;
    const std::string_view key = e.key;
    if (key == "Backspace" || key == "BrowserBack" || key == "GoBack") return Key::back;
    if (key == "Escape") return Key::escape;
    if (key == "Enter") return Key::enter;
    if (key == "a" || key == "A") return Key::a;
    if (key == "ArrowUp") return Key::up;
    if (key == "ArrowDown") return Key::down;
    if (key == "PageUp") return Key::page_up;
    if (key == "PageDown") return Key::page_down;
    if (key == "Home") return Key::home;
    if (key == "End") return Key::end;
    return std::nullopt;
}

}  // namespace

void WebPage::start() {
    current = this;
    const auto touch = [](int type, const EmscriptenTouchEvent* e, void* self) -> EM_BOOL {
        static_cast<WebPage*>(self)->wake();
        auto& page = *static_cast<WebPage*>(self);
        page.last_touch_ms_ = emscripten_get_now();
        for (int i = 0; i < e->numTouches; ++i) {
            const EmscriptenTouchPoint& t = e->touches[i];
            if (!t.isChanged) continue;
            // A second finger is a pinch to zoom, not a tap.
            if (type == EMSCRIPTEN_EVENT_TOUCHSTART && e->numTouches == 1) {
                page.tap_at_page(t.targetX, t.targetY);
            }
            // The first finger down drags; it is followed until it lifts.
            if (type == EMSCRIPTEN_EVENT_TOUCHSTART && page.dragging_ < 0) {
                page.dragging_ = t.identifier;
                page.drag_y_ = t.targetY;
            } else if (t.identifier == page.dragging_ && type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                page.drag_to(t.targetX, t.targetY);
            } else if (t.identifier == page.dragging_) {
                page.dragging_ = -1;
            }
        }
        // The page's style lets no finger scroll the page or double-tap zoom it, but lets a pinch
        // zoom it, so a touch's start and moves go on to the browser. Its end does not: that is
        // what stops the mouse events a browser fakes after a tap.
        return type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
    };
    emscripten_set_touchstart_callback("#canvas", this, EM_FALSE, touch);
    emscripten_set_touchmove_callback("#canvas", this, EM_FALSE, touch);
    emscripten_set_touchend_callback("#canvas", this, EM_FALSE, touch);
    emscripten_set_touchcancel_callback("#canvas", this, EM_FALSE, touch);
    emscripten_set_mousedown_callback(
        "#canvas", this, EM_FALSE, [](int, const EmscriptenMouseEvent* e, void* self) -> EM_BOOL {
            auto& page = *static_cast<WebPage*>(self);
            // A browser that fakes a mouse press after a touch all the same: the touch was the tap.
            if (emscripten_get_now() - page.last_touch_ms_ < 1000) return EM_TRUE;
            page.wake();
            if (e->button == 0) page.tap_at_page(e->targetX, e->targetY);
            return EM_TRUE;  // no text selection, no focus moved
        });
    emscripten_set_mousemove_callback(
        "#canvas", this, EM_FALSE, [](int, const EmscriptenMouseEvent* e, void* self) -> EM_BOOL {
            auto& page = *static_cast<WebPage*>(self);
            if (!(e->buttons & 1)) return EM_FALSE;
            page.drag_to(e->targetX, e->targetY - e->movementY, e->targetY);
            return EM_TRUE;
        });
    emscripten_set_wheel_callback(
        "#canvas", this, EM_FALSE, [](int, const EmscriptenWheelEvent* e, void* self) -> EM_BOOL {
            auto& page = *static_cast<WebPage*>(self);
            // Notches: a line mode counts three lines a notch, a pixel mode a hundred pixels.
            const double per_notch = e->deltaMode == DOM_DELTA_LINE   ? 3
                                     : e->deltaMode == DOM_DELTA_PAGE ? 1
                                                                      : 100;
            if (e->deltaY != 0) {
                page.post(InputEvent::wheel_turn(static_cast<float>(-e->deltaY / per_notch)));
            }
            return EM_TRUE;
        });
    emscripten_set_keydown_callback(
        EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE,
        [](int, const EmscriptenKeyboardEvent* e, void* self) -> EM_BOOL {
            auto& page = *static_cast<WebPage*>(self);
            // An in-page dialog has the keys while it shows (Enter and Escape answer it).
            if (page.dialog_shows() || page.runtime_.quit_requested()) return EM_FALSE;
            const auto key = key_of(*e);
            if (!key) return EM_FALSE;
            // A held key repeats: it counts once, so holding Backspace restarts the game once.
            if (!e->repeat) page.post(InputEvent::key_press(*key));
            return EM_TRUE;
        });
    mw_js_start_page();
    schedule();
}

void WebPage::schedule() {
    // Until something it needs has loaded, the frame is offered again every animation frame.
    resting_ = runtime_.at_rest() && !waiting_;
    mw_js_rest(resting_ ? 1 : 0);
    if (!resting_) request_frame();
}

void WebPage::request_frame() {
    emscripten_request_animation_frame(
        [](double now, void* self) -> EM_BOOL {
            auto& page = *static_cast<WebPage*>(self);
            if (page.frame(now)) page.schedule();
            return EM_FALSE;
        },
        this);
}

void WebPage::wake() {
    if (!resting_ || runtime_.quit_requested()) return;
    // The ticks that fell due during the rest changed nothing, and all came before what woke it.
    const double now = emscripten_get_now();
    if (!held_ && last_ms_ >= 0) clock_.advance(runtime_, (now - last_ms_) / 1000.0);
    last_ms_ = now;
    resting_ = false;
    mw_js_rest(0);
    request_frame();
}

void WebPage::post(InputEvent event) {
    if (runtime_.quit_requested()) return;
    // While the frame on offer waits for a picture, the player still sees the screen before it.
    // A wait of a moment (a picture decoded again) holds the input until the frame is drawn, as
    // a frame on the desktop would; past that the wait is a download, the page shows that it is
    // loading, and input would act on a screen nobody has seen: it is dropped.
    if (waiting_) {
        if (emscripten_get_now() - waiting_since_ < hold_ms)
            held_input_.push_back(std::move(event));
        return;
    }
    wake();  // first, so the ticks of the rest run before the input, as they fell due
    runtime_.post(std::move(event));
}

void WebPage::tap_at_page(long css_x, long css_y) {
    float point[2] = {0, 0};
    // A tap in the letterbox lands on no element: it is a tap anywhere.
    if (mw_js_page_to_canvas(static_cast<double>(css_x), static_cast<double>(css_y), point)) {
        post(InputEvent::tap_at(point[0], point[1]));
    } else {
        post(InputEvent::tap_anywhere());
    }
}

void WebPage::drag_to(long css_x, long css_y) {
    drag_to(css_x, drag_y_, css_y);
    drag_y_ = css_y;
}

void WebPage::drag_to(long css_x, long from_css_y, long to_css_y) {
    if (runtime_.quit_requested() || from_css_y == to_css_y) return;
    float from[2] = {0, 0}, to[2] = {0, 0};
    mw_js_page_to_canvas(static_cast<double>(css_x), static_cast<double>(from_css_y), from);
    mw_js_page_to_canvas(static_cast<double>(css_x), static_cast<double>(to_css_y), to);
    post(InputEvent::drag_by(to[1] - from[1]));
}

void WebPage::follow_controls() {
    controls_ = describe_screen(runtime_);
    static constexpr const char* roles[] = {"button", "toggle", "text"};
    std::string json = "[";
    for (const Described& d : controls_) {
        json += (json.size() > 1 ? "," : "") + std::string("{\"label\":") + json::quote(d.label) +
                ",\"role\":\"" + roles[static_cast<int>(d.role)] +
                "\",\"pressed\":" + (d.pressed ? "true" : "false") +
                ",\"x\":" + json::number(d.box.x) + ",\"y\":" + json::number(d.box.y) +
                ",\"w\":" + json::number(d.box.w) + ",\"h\":" + json::number(d.box.h) + "}";
    }
    json += "]";
    if (json == controls_json_) return;
    controls_json_ = std::move(json);
    mw_js_set_controls(controls_json_.c_str());
}

void WebPage::use_control(int index) {
    if (runtime_.quit_requested() || index < 0 ||
        static_cast<std::size_t>(index) >= controls_.size()) {
        return;
    }
    post(tap_for(controls_[static_cast<std::size_t>(index)]));
}

bool WebPage::frame(double now_ms) {
    // An animation frame's time is when the frame began, which may come before the time a wake
    // read.
    const double elapsed = last_ms_ < 0 ? 0 : std::max(now_ms - last_ms_, 0.0) / 1000.0;
    last_ms_ = std::max(now_ms, last_ms_);
    // Nor does the game's time run on a screen not yet drawn: a reply's timer or a fade starts
    // when the player can see it.
    if (!held_ && !waiting_) clock_.advance(runtime_, elapsed);
    if (runtime_.quit_requested()) {
        end();
        return false;
    }
    follow_overlays();
    // The page's own reasons to draw: a new size or density, or a frame that waited.
    if (waiting_ || WebCanvas::wants_redraw()) runtime_.redraw();
    if (runtime_.frame_due()) {
        // What the page's buttons stand for changes only with what is drawn.
        follow_controls();
        canvas_.begin();
        runtime_.draw(canvas_);
        const bool was_waiting = waiting_;
        waiting_ = !canvas_.present();
        if (waiting_ && !was_waiting) waiting_since_ = emscripten_get_now();
        if (!waiting_ && was_waiting) {
            std::vector<InputEvent> held = std::move(held_input_);
            held_input_.clear();
            if (emscripten_get_now() - waiting_since_ < hold_ms) {
                for (InputEvent& event : held) runtime_.post(std::move(event));
            }
        }
    }
    return true;
}

void WebPage::end() {
    mw_js_hide_dialog();
    mw_js_set_controls("[]");
    mw_js_end_page();
}

void WebPage::follow_overlays() {
    const Overlay* top = runtime_.overlays().top();
    if (top == followed_) return;
    followed_ = top;
    dialog_ = true;
    const Rect& b = dialog::box;
    if (const auto* prompt = runtime_.overlays().top_as<TextPrompt>()) {
        mw_js_show_prompt(b.x, b.y, b.w, b.h, prompt->caption().c_str(),
                          prompt->default_text().c_str());
    } else if (const auto* message = runtime_.overlays().top_as<MessageBox>()) {
        mw_js_show_message(b.x, b.y, b.w, b.h, message->text().c_str());
    } else {
        // Any other overlay draws itself on the canvas, as on the desktop.
        dialog_ = false;
        mw_js_hide_dialog();
    }
}

void WebPage::answered() {
    // The page hid its dialog itself; whatever opens next is shown afresh.
    followed_ = nullptr;
    dialog_ = false;
}

void WebPage::back() {
    // While an in-page dialog shows, it has the back button too: nothing happens.
    if (dialog_shows()) return;
    post(InputEvent::key_press(Key::back));
}

// The game stands still while an overlay is open, so an answer takes effect at once, as
// scripted play's does.
void WebPage::answer_prompt(std::string text) {
    wake();
    if (auto* prompt = runtime_.overlays().top_as<TextPrompt>()) prompt->answer(std::move(text));
    answered();
}

void WebPage::cancel_prompt() {
    wake();
    if (auto* prompt = runtime_.overlays().top_as<TextPrompt>()) prompt->cancel();
    answered();
}

void WebPage::close_message() {
    wake();
    if (auto* message = runtime_.overlays().top_as<MessageBox>()) message->dismiss();
    answered();
}

}  // namespace mw

// What the page's own parts call.
extern "C" {

EMSCRIPTEN_KEEPALIVE void mw_page_redraw() {
    if (mw::current) mw::current->wake();
}

EMSCRIPTEN_KEEPALIVE void mw_page_back() {
    if (mw::current) mw::current->back();
}

EMSCRIPTEN_KEEPALIVE void mw_page_answer(const char* text) {
    if (mw::current) mw::current->answer_prompt(text ? text : "");
}

EMSCRIPTEN_KEEPALIVE void mw_page_cancel() {
    if (mw::current) mw::current->cancel_prompt();
}

EMSCRIPTEN_KEEPALIVE void mw_page_close_message() {
    if (mw::current) mw::current->close_message();
}

EMSCRIPTEN_KEEPALIVE void mw_page_use_control(int index) {
    if (mw::current) mw::current->use_control(index);
}
}
