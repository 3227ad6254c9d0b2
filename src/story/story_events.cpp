/*
 * Passes each story event on to the listeners in the order they joined. The public reporting
 * methods differ only in the handler they call, and all go through `tell`. The list holds plain
 * pointers and owns no listener, so each must stop listening before it is destroyed.
 */
#include "story/story_events.hpp"

#include <algorithm>

namespace mw {

void StoryEvents::listen(StoryListener& listener) {
    // Joining twice leaves one entry, so no listener hears an event twice.
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) {
        listeners_.push_back(&listener);
    }
}

void StoryEvents::stop_listening(StoryListener& listener) {
    // Does nothing for a listener that isn't in the list.
    std::erase(listeners_, &listener);
}

template <class Handler>
void StoryEvents::tell(Handler handler) const {
    // A copy, so that a listener may stop listening while it hears an event.
    const std::vector<StoryListener*> listeners = listeners_;
    // Changes to the list made during an event count from the next one.
    for (StoryListener* l : listeners) handler(*l);
}

void StoryEvents::chapter_opened(int number, std::string_view label, std::string_view title) const {
    tell([&](StoryListener& l) { l.on_chapter_opened(number, label, title); });
}

void StoryEvents::line_shown(const ShownLine& line) const {
    tell([&](StoryListener& l) { l.on_line(line); });
}

void StoryEvents::options_offered(const std::vector<std::string>& captions) const {
    tell([&](StoryListener& l) { l.on_options(captions); });
}

void StoryEvents::option_taken(int option, std::string_view caption) const {
    tell([&](StoryListener& l) { l.on_option_taken(option, caption); });
}

}  // namespace mw
