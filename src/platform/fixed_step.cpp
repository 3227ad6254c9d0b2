#include "platform/fixed_step.hpp"

#include <algorithm>

namespace mw {

namespace {
constexpr double tick = 1.0 / ticks_per_second;
}

bool FixedStep::advance(Runtime& runtime, double seconds) {
    pending_ = std::min(pending_ + seconds, max_catch_up);
    while (pending_ >= tick && !runtime.quit_requested()) {
        runtime.step();
        pending_ -= tick;
    }
    return !runtime.quit_requested();
}

double FixedStep::until_next_tick() const {
    return std::max(tick - pending_, 0.0);
}

}  // namespace mw
