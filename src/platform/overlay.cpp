#include "platform/overlay.hpp"

namespace mw {

void Overlay::close() {
    if (stack_) stack_->close(*this);
}

void OverlayStack::handle(const InputEvent& event) {
    // The overlay may close itself while it handles the event, so nothing of it is read after.
    if (Overlay* overlay = top()) overlay->handle(event);
}

void OverlayStack::draw(Canvas& canvas) const {
    for (const auto& overlay : overlays_) overlay->draw(canvas);
}

void OverlayStack::close(Overlay& overlay) {
    std::erase_if(overlays_, [&](const auto& o) { return o.get() == &overlay; });
}

}  // namespace mw
