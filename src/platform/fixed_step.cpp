#include "platform/fixed_step.hpp"

#include <algorithm>

namespace mw {

bool FixedStep::advance(Runtime& runtime, double seconds) {
    pending_ = std::min(pending_ + seconds, max_catch_up);
    constexpr double tick = 1.0 / ticks_per_second;
    while (pending_ >= tick && !runtime.quit_requested()) {
        runtime.step();
        pending_ -= tick;
    }
    return !runtime.quit_requested();
}

}  // namespace mw
