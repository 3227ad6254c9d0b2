/*
 * Gathers screen reader entries by casting the top overlay, or each element, to Describable.
 */
#include "platform/accessible.hpp"

#include "platform/runtime.hpp"

namespace mw {

std::vector<Described> describe_screen(const Runtime& runtime) {
    std::vector<Described> out;
    if (const Overlay* top = runtime.overlays().top()) {
        // A top overlay that is not Describable gives an empty list, not the elements beneath.
        if (const auto* d = dynamic_cast<const Describable*>(top)) d->describe(out);
        return out;
    }
    for (const Element* e : runtime.elements()) {
        if (const auto* d = dynamic_cast<const Describable*>(e)) d->describe(out);
    }
    return out;
}

}  // namespace mw
