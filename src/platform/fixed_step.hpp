// The one fixed-step driver every backend's loop shares: it turns the real time a backend
// measures into ticks of the runtime, so the window and the browser page run the game at the
// same rate and catch up the same way.
//
// A backend's turn: `advance` by the real time since the last turn, then draw a frame only if
// `Runtime::frame_due()` says the screen changed. A backend that can sleep (the window) waits
// for its next event or for `until_next_tick()`, whichever comes first, so it never spins; one
// that is called back by the display (a browser's animation frame) just does the turn.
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
    // Seconds of real time until the next tick is due; 0 when one is due already.
    double until_next_tick() const;

private:
    double pending_ = 0;  // seconds of game time not yet ticked
};

}  // namespace mw
