#include "platform/runtime.hpp"

#include <algorithm>
#include <cassert>
#include <type_traits>

namespace mw {

namespace {

// A value whose bytes are all it holds, with no padding to differ between equal values.
template <class T>
constexpr bool plain_bytes =
    std::is_floating_point_v<T> || std::has_unique_object_representations_v<T>;

// A canvas that draws nothing and writes down every call with its arguments, byte for byte:
// two frames whose records are equal draw the same picture.
class CallRecord : public Canvas {
public:
    explicit CallRecord(std::string& out) : out_(out) { out_.clear(); }

    void clear(Color color) override { put('c', color); }
    void draw_picture(std::string_view sprite, int frame, float x, float y, float scale,
                      float alpha) override {
        put('p', frame, x, y, scale, alpha);
        put_text(sprite);
    }
    void draw_text(float x, float y, std::string_view text, const TextStyle& style) override {
        // Every field of the style: the binding stops compiling when a field is added, so a
        // new one cannot be left out of the record (and a change to it alone go undrawn).
        const auto& [font, colors, alpha, wrap_width, line_spacing, edge] = style;
        put('t', x, y, font, colors, alpha, wrap_width, line_spacing, edge);
        put_text(text);
    }
    void fill_round_rect(float x1, float y1, float x2, float y2, float radius, Color color,
                         float alpha) override {
        put('f', x1, y1, x2, y2, radius, color, alpha);
    }
    void outline_round_rect(float x1, float y1, float x2, float y2, float radius, Color color,
                            float alpha) override {
        put('o', x1, y1, x2, y2, radius, color, alpha);
    }

private:
    template <class... T>
    void put(const T&... values) {
        // Padding bytes could differ between equal values and cause needless frames, so types that
        // have them do not compile here.
        static_assert((plain_bytes<T> && ...));
        (out_.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    }
    void put_text(std::string_view text) {
        // The length comes first, so that the end of a text cannot be mistaken for the start of
        // the next call.
        put(text.size());
        out_.append(text);
    }
    std::string& out_;
};

}  // namespace

void Runtime::add_screen(std::string name, ScreenBuilder builder) {
    // The check is gone when NDEBUG is defined; a second screen of the same name would then never
    // open, as open_screen() takes the first match.
    assert(!has_screen(name) && "a screen name is registered once");
    screens_.push_back({std::move(name), std::move(builder)});
}

bool Runtime::has_screen(std::string_view name) const {
    return std::any_of(screens_.begin(), screens_.end(),
                       [&](const Screen& s) { return s.name == name; });
}

bool Runtime::open_screen(std::string_view name) {
    auto it = std::find_if(screens_.begin(), screens_.end(),
                           [&](const Screen& s) { return s.name == name; });
    if (it == screens_.end()) {
        log(LogLevel::warning, "no screen named " + std::string(name) + "; staying on " + screen_);
        return false;
    }
    // From here on the name is read from the screen's own entry: the argument may point into an
    // element that this call frees.
    remove_all();
    // Set before the builder runs, so that the builder and each on_create() already see the new
    // name.
    screen_ = it->name;
    ++dispatch_depth_;
    it->builder();
    --dispatch_depth_;
    // Frees what the builder itself removed. When a handler opened the screen the depth is still
    // above zero, and step() frees the old elements at its end.
    purge();
    return true;
}

void Runtime::adopt(std::unique_ptr<Element> element) {
    element->runtime_ = this;
    Element& ref = *element;
    elements_.push_back(std::move(element));
    // The element is already stored and knows its runtime, so on_create() may look it up, create
    // others or remove it. No purge follows, because create() still returns a reference to it.
    ++dispatch_depth_;
    ref.on_create();
    --dispatch_depth_;
}

void Runtime::remove(Element& element) {
    element.removed_ = true;
}

void Runtime::remove_group(std::string_view group) {
    for (auto& e : elements_) {
        if (e->group_ == group) e->removed_ = true;
    }
}

void Runtime::remove_all() {
    for (auto& e : elements_) e->removed_ = true;
    overlays_.clear();
    // Raised even when there was nothing to remove, so a loop in progress stops before it reaches
    // the elements of the next screen.
    ++generation_;
    purge();
}

Element* Runtime::find(std::string_view name) const {
    // Walks from the newest back, so of several elements with one name the last created is found.
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        if (!(*it)->removed_ && (*it)->name_ == name) return it->get();
    }
    return nullptr;
}

bool Runtime::group_exists(std::string_view group) const {
    return std::any_of(elements_.begin(), elements_.end(),
                       [&](const auto& e) { return !e->removed_ && e->group_ == group; });
}

std::vector<const Element*> Runtime::elements() const {
    std::vector<const Element*> live;
    live.reserve(elements_.size());
    for (const auto& e : elements_) {
        if (!e->removed_) live.push_back(e.get());
    }
    return live;
}

void Runtime::request_quit() {
    quit_ = true;
    if (quit_hook_) quit_hook_();
}

bool Runtime::interrupted(std::uint64_t generation) const {
    return generation != generation_ || !overlays_.empty() || quit_;
}

void Runtime::purge() {
    // Elements are only freed between handlers, never under a running one.
    if (dispatch_depth_ > 0) return;
    std::erase_if(elements_, [](const auto& e) { return e->removed_; });
}

void Runtime::dispatch_tap(const InputEvent& event) {
    const std::uint64_t generation = generation_;
    // Elements created by a handler land past this count and do not hear the tap that created
    // them.
    const std::size_t count = elements_.size();
    if (!event.anywhere_only) {
        // The press goes to the topmost element under the point: the highest layer, and of
        // those the newest.
        Element* target = nullptr;
        for (std::size_t i = 0; i < count; ++i) {
            Element& e = *elements_[i];
            if (e.removed_) continue;
            auto box = e.bounds();
            if (!box || !box->contains(event.x, event.y)) continue;
            // With >= a later element wins a tie: of layers 1, 3, 3 the third is chosen, the same
            // one draw() paints last.
            if (!target || e.layer_ >= target->layer_) target = &e;
        }
        if (target) {
            target->on_press();
            if (interrupted(generation)) return;
        }
    }
    // The tap anywhere reaches the elements that stood when the touch came, pressed one
    // included, unless the press removed them.
    for (std::size_t i = 0; i < count; ++i) {
        Element& e = *elements_[i];
        if (e.removed_) continue;
        e.on_tap();
        if (interrupted(generation)) return;
    }
}

void Runtime::dispatch_key(Key key) {
    const std::uint64_t generation = generation_;
    const std::size_t count = elements_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Element& e = *elements_[i];
        if (e.removed_) continue;
        e.on_key(key);
        if (interrupted(generation)) return;
    }
    if (global_keys_) global_keys_(key);
}

void Runtime::dispatch(const InputEvent& event) {
    // Asked for each event: once an event opens an overlay, the rest of the batch goes to it, and
    // once one closes the last overlay, the rest reach the elements.
    if (!overlays_.empty()) {
        overlays_.handle(event);
        return;
    }
    switch (event.kind) {
        case InputEvent::Kind::tap:
            dispatch_tap(event);
            break;
        case InputEvent::Kind::key:
            dispatch_key(event.key);
            break;
        case InputEvent::Kind::text:
        case InputEvent::Kind::drag:
        case InputEvent::Kind::wheel:
            break;  // typed text, drags and wheels only matter to an overlay
    }
}

bool Runtime::at_rest() const {
    // Waiting input counts even under an overlay, since the overlay has yet to handle it.
    if (quit_ || !queue_.empty()) return false;
    if (!overlays_.empty()) return true;
    return std::none_of(elements_.begin(), elements_.end(), [](const auto& e) {
        return !e->removed_ && (e->tick_updates_ || e->timer_);
    });
}

void Runtime::step() {
    if (quit_) return;
    ++dispatch_depth_;
    std::vector<InputEvent> events;
    // The queue is emptied first, so events posted by handlers wait for the next step.
    events.swap(queue_);
    if (!overlays_.empty()) {
        // The game stands still: the top overlay takes the input and no tick passes.
        for (const auto& event : events) {
            if (quit_) break;
            dispatch(event);
        }
        --dispatch_depth_;
        purge();
        return;
    }
    ++tick_;
    for (const auto& event : events) {
        if (quit_) break;
        dispatch(event);
    }
    // Read after the input, so a screen opened by a tap gets its timers and updates in this same
    // tick. An overlay opened by input still skips both.
    const std::uint64_t generation = generation_;
    if (!interrupted(generation)) {
        const std::size_t count = elements_.size();
        for (std::size_t i = 0; i < count && !interrupted(generation); ++i) {
            Element& e = *elements_[i];
            if (e.removed_ || !e.timer_) continue;
            // A timer set to 2 during input drops to 1 in this tick and fires in the next; one set
            // to 1 fires at once.
            if (--*e.timer_ > 0) continue;
            // Cleared before the call, so that on_timer() can set the timer again.
            e.timer_.reset();
            e.on_timer();
        }
    }
    if (!interrupted(generation)) {
        // Counted anew, so elements created by input or by a timer get their first update in this
        // tick.
        const std::size_t count = elements_.size();
        for (std::size_t i = 0; i < count && !interrupted(generation); ++i) {
            Element& e = *elements_[i];
            if (!e.removed_) e.on_tick();
        }
    }
    --dispatch_depth_;
    purge();
}

void Runtime::draw(Canvas& canvas) const {
    std::vector<const Element*> order = elements();
    // The sort must be stable: within a layer, creation order decides what lies on top, and
    // dispatch_tap() relies on the same order.
    std::stable_sort(order.begin(), order.end(),
                     [](const Element* a, const Element* b) { return a->layer() < b->layer(); });
    for (const Element* e : order) e->on_draw(canvas);
    overlays_.draw(canvas);
}

bool Runtime::frame_due() {
    // The record is made even when redraw_ is set, because the next comparison needs the calls of
    // this frame. Floats compare by their bits, so a change from 0.0 to -0.0 costs a frame.
    CallRecord record(calls_);
    draw(record);
    if (!redraw_ && calls_ == drawn_calls_) return false;
    redraw_ = false;
    drawn_calls_.swap(calls_);
    return true;
}

}  // namespace mw
