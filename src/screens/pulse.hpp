// Pulsing graphics: pictures whose scale swings slowly between two bounds.
//
// Every tick the scale moves 0.001 in its direction; once it is past a bound it turns. So it
// swings between one step past each bound. A scale that starts outside the band first moves
// into it: from above it shrinks (its first step still grows it, and turns it), from below it
// grows. Scales are counted in whole thousandths, so a turn comes exactly one step past the
// bound however long the graphic has pulsed.
#pragma once

#include <string>

#include "platform/runtime.hpp"

namespace mw {

class Pulse {
public:
    // Bounds and start in thousandths of the picture's own size: (400, 600, 500) pulses
    // between 0.4 and 0.6 from 0.5.
    constexpr Pulse(int lower, int upper, int start)
        : lower_(lower), upper_(upper), scale_(start) {}

    constexpr void step() {
        scale_ += growing_ ? 1 : -1;
        if (scale_ > upper_) {
            growing_ = false;
        } else if (scale_ < lower_) {
            growing_ = true;
        }
    }
    // Back to growing, as on an element's creation.
    constexpr void restart() { growing_ = true; }

    float scale() const { return static_cast<float>(scale_) / 1000.0f; }
    int thousandths() const { return scale_; }
    bool growing() const { return growing_; }

private:
    int lower_;
    int upper_;
    int scale_;
    bool growing_ = true;
};

// A picture that pulses about its reference point. It takes no presses.
class PulsingPicture : public Element {
public:
    PulsingPicture(std::string name, std::string sprite, float x, float y, Pulse pulse)
        : Element(std::move(name)), sprite_(std::move(sprite)), x_(x), y_(y), pulse_(pulse) {}

    void on_create() override { pulse_.restart(); }
    void on_tick() override { pulse_.step(); }
    void on_draw(Canvas& canvas) const override;
    std::optional<Rect> drawn_box() const override;

    const Pulse& pulse() const { return pulse_; }

private:
    std::string sprite_;
    float x_;
    float y_;
    Pulse pulse_;
};

}  // namespace mw
