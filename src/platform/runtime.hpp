// The game runtime: a fixed-rate loop of ticks, screens opened by name, and the elements on
// them with their handlers.
//
// A backend drives a Runtime and nothing else of the game: it posts input, lets a FixedStep turn
// its clock into calls of `step()`, calls `draw()` for a frame only when `frame_due()` says the
// screen changed, and reads what the runtime asks of it (`wants_text_input()`,
// `quit_requested()`). Nothing here waits or reads a clock. Input arrives as posted events and
// is handled at the start of the next tick, in the order it came.
// Within one tick the phases run in this order: input, timers, per-tick updates. A press on an
// element is handled before the tap anywhere of the same touch, and a tap before a timer that runs
// out in the same tick.
//
// While an overlay is open (the name prompt, the message box, or any later panel) the game stands
// still: `step()` hands the input to the top overlay and nothing else moves on, the tick count
// included.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/input.hpp"
#include "platform/overlay.hpp"
#include "platform/services.hpp"
#include "platform/sprites.hpp"

namespace mw {

class Runtime;
class Element;

// Whether elements of type T have per-tick updates: an `on_tick` of their own or of a base
// between them and Element. One hidden from the runtime counts as one.
template <class T>
constexpr bool has_tick_updates() {
    if constexpr (requires { &T::on_tick; }) {
        return !std::is_same_v<decltype(&T::on_tick), void (Element::*)()>;
    } else {
        return true;
    }
}

// A screen element. Every handler is optional: an element overrides the ones it needs and the
// rest do nothing.
class Element {
public:
    explicit Element(std::string name) : name_(std::move(name)) {}
    virtual ~Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    virtual void on_create() {}
    virtual void on_tick() {}
    virtual void on_draw(Canvas&) const {}
    virtual void on_press() {}
    virtual void on_tap() {}  // a tap anywhere on the screen
    virtual void on_timer() {}
    virtual void on_key(Key) {}
    // The box that takes presses, in canvas pixels; elements without one take no presses.
    virtual std::optional<Rect> bounds() const { return std::nullopt; }
    // The box of what the element draws, in canvas pixels: where a test finds it on screen.
    virtual std::optional<Rect> drawn_box() const { return bounds(); }
    virtual float opacity() const { return 1.0f; }

    const std::string& name() const { return name_; }
    const std::string& group() const { return group_; }
    void set_group(std::string group) { group_ = std::move(group); }
    int layer() const { return layer_; }
    void set_layer(int layer) { layer_ = layer; }

    // The element's one one-shot timer, counted in ticks. Setting it again restarts the count.
    void set_timer(int ticks) { timer_ = ticks > 0 ? std::optional<int>(ticks) : std::nullopt; }
    std::optional<int> timer() const { return timer_; }

    bool removed() const { return removed_; }

protected:
    Runtime& runtime() const { return *runtime_; }

private:
    friend class Runtime;
    std::string name_;
    std::string group_;
    int layer_ = 0;
    std::optional<int> timer_;
    bool removed_ = false;
    bool tick_updates_ = true;
    Runtime* runtime_ = nullptr;
};

class Runtime {
public:
    using ScreenBuilder = std::function<void()>;
    using KeyHandler = std::function<void(Key)>;

    explicit Runtime(SpriteTable sprites = {}) : sprites_(std::move(sprites)) {}
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    void add_screen(std::string name, ScreenBuilder builder);
    bool has_screen(std::string_view name) const;
    // Removes every element and builds the named screen. An unknown name changes nothing.
    bool open_screen(std::string_view name);
    const std::string& screen() const { return screen_; }

    template <class T, class... Args>
    T& create(Args&&... args) {
        auto element = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *element;
        static_cast<Element&>(ref).tick_updates_ = has_tick_updates<T>();
        adopt(std::move(element));
        return ref;
    }
    void remove(Element& element);
    void remove_group(std::string_view group);
    void remove_all();

    // The newest element of that name still on the screen.
    Element* find(std::string_view name) const;
    bool exists(std::string_view name) const { return find(name) != nullptr; }
    bool group_exists(std::string_view group) const;
    // Every element on the screen, in creation order.
    std::vector<const Element*> elements() const;

    // Global keys run after the elements' own key handlers, unless one of those ended the
    // app, changed the screen or opened an overlay.
    void set_global_keys(KeyHandler handler) { global_keys_ = std::move(handler); }

    void post(InputEvent event) { queue_.push_back(std::move(event)); }
    void step();
    // Whether a tick would change nothing: no input waits, and nothing on the screen has a
    // timer running or per-tick updates (or an overlay holds the game still). Until input
    // comes nothing can change, so a backend may sleep until it does; the ticks that fall due
    // meanwhile change nothing and may run late, as long as they run before that input.
    bool at_rest() const;
    void draw(Canvas& canvas) const;
    std::uint64_t tick() const { return tick_; }

    // Whether the backend should draw a frame now: what `draw()` would draw differs from the
    // frame drawn last (an element created, removed, moved, faded or scaled, a text or picture
    // changed, an overlay opened or closed), or the backend asked for one with `redraw()`. A
    // true answer counts as that frame drawn, so the backend draws it at once. A still screen
    // costs one pass over the elements' drawing, which draws nothing, and no frame.
    bool frame_due();
    // The next `frame_due()` is true whatever changed: the backend's own reasons, such as a
    // window resized or exposed, or the textures it drew with lost.
    void redraw() { redraw_ = true; }

    OverlayStack& overlays() { return overlays_; }
    const OverlayStack& overlays() const { return overlays_; }

    // The pictures every element and every backend place and draw by.
    const SpriteTable& sprites() const { return sprites_; }

    // Ends the app: no tick runs after this. The hook hears every request, whoever makes it (a
    // handler, or a backend whose window was closed).
    void request_quit();
    void set_quit_hook(std::function<void()> hook) { quit_hook_ = std::move(hook); }
    bool quit_requested() const { return quit_; }

    // Whether the backend should take typed text now (on a phone: show the keyboard).
    bool wants_text_input() const { return overlays_.wants_text_input(); }

private:
    void adopt(std::unique_ptr<Element> element);
    void dispatch(const InputEvent& event);
    void dispatch_tap(const InputEvent& event);
    void dispatch_key(Key key);
    // True once a handler has done something that ends the current phase: a new screen, an
    // open overlay or the end of the app.
    bool interrupted(std::uint64_t generation) const;
    void purge();

    struct Screen {
        std::string name;
        ScreenBuilder builder;
    };
    SpriteTable sprites_;
    std::vector<Screen> screens_;
    std::string screen_;
    std::vector<std::unique_ptr<Element>> elements_;
    std::vector<InputEvent> queue_;
    KeyHandler global_keys_;
    std::function<void()> quit_hook_;
    OverlayStack overlays_;
    std::uint64_t tick_ = 0;
    std::uint64_t generation_ = 0;  // bumped whenever the screen's elements are all replaced
    int dispatch_depth_ = 0;
    bool quit_ = false;
    // The calls the frame drawn last made, and this turn's, compared call for call.
    std::string drawn_calls_;
    std::string calls_;
    bool redraw_ = true;  // no frame drawn yet
};

}  // namespace mw
