// The one fixed-step driver every backend's loop shares: it turns the real time a backend
// measures into ticks of the runtime, so the window and the browser page run the game at the
// same rate and catch up the same way.
#pragma once

#include "platform/runtime.hpp"

namespace mw {

class FixedStep {
public:
    // After a stall (a dragged window, a phone waking up) the game catches up this many seconds
    // at most, a little at a time, rather than everything it missed at once.
    static constexpr double max_catch_up = 0.25;

    // Adds `seconds` of real time and runs the ticks now due. False once the app has ended.
    bool advance(Runtime& runtime, double seconds);

private:
    double pending_ = 0;  // seconds of game time not yet ticked
};

}  // namespace mw
