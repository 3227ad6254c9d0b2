// Overlays: what stands over a screen and freezes it while it is open.
//
// Overlays stack. The top one takes every input event, and nothing under it hears any: not the
// screen's elements, not the global keys, not the overlays below. No tick passes while any is
// open. They are drawn over the screen, bottom to top. Opening one returns at once: an overlay is
// a state the game waits in, never a nested loop. The name prompt and the message box are the
// first two kinds; a history or a settings panel is a new kind of the same shape.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/input.hpp"
#include "platform/services.hpp"

namespace mw {

class OverlayStack;

class Overlay {
public:
    virtual ~Overlay() = default;
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    // An input event, while this overlay is on top. An overlay that closes itself here, or
    // leaves the screen (which closes every overlay), touches nothing of its own afterwards.
    virtual void handle(const InputEvent& event) = 0;
    virtual void draw(Canvas& canvas) const = 0;
    // Whether typed text is wanted while this overlay is on top (a phone shows its keyboard).
    virtual bool wants_text_input() const { return false; }

protected:
    Overlay() = default;
    // Takes this overlay off its stack and destroys it, so the caller touches nothing of it
    // afterwards: whatever it still needs, it moves out first.
    void close();

private:
    friend class OverlayStack;
    OverlayStack* stack_ = nullptr;
};

class OverlayStack {
public:
    template <class T, class... Args>
    T& open(Args&&... args) {
        auto overlay = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *overlay;
        ref.stack_ = this;
        overlays_.push_back(std::move(overlay));
        return ref;
    }

    bool empty() const { return overlays_.empty(); }
    Overlay* top() const { return overlays_.empty() ? nullptr : overlays_.back().get(); }
    // The top overlay, if it is of kind T.
    template <class T>
    T* top_as() const {
        return dynamic_cast<T*>(top());
    }
    // The highest overlay of kind T, wherever it stands.
    template <class T>
    T* find() const {
        for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it) {
            if (auto* found = dynamic_cast<T*>(it->get())) return found;
        }
        return nullptr;
    }

    // Hands the event to the top overlay.
    void handle(const InputEvent& event);
    void draw(Canvas& canvas) const;
    bool wants_text_input() const { return top() && top()->wants_text_input(); }

    void close(Overlay& overlay);
    // Closes every overlay without an answer, when the screen that opened them goes away.
    void clear() { overlays_.clear(); }

private:
    std::vector<std::unique_ptr<Overlay>> overlays_;
};

}  // namespace mw
