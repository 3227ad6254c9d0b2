/*
 * Real time is banked in pending_ and spent one runtime step at a time.
 */
#include "platform/fixed_step.hpp"

#include <algorithm>

namespace mw {

bool FixedStep::advance(Runtime& runtime, double seconds) {
    // Capping the sum, carried time included, allows about 15 steps a call.
    pending_ = std::min(pending_ + seconds, max_catch_up);
    while (pending_ >= seconds_per_tick && !runtime.quit_requested()) {
        runtime.step();
        pending_ -= seconds_per_tick;
    }
    return !runtime.quit_requested();
}

double FixedStep::until_next_tick() const {
    return std::max(seconds_per_tick - pending_, 0.0);
}

}  // namespace mw
