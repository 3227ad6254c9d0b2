/*
 * Copies each embedded "story/" file ending in ".story" into a source named without those first
 * six characters.
 */
#include "chapters/embedded_story.hpp"

#include "embedded.hpp"

namespace mw {

std::vector<SourceFile> embedded_story_sources() {
    std::vector<SourceFile> sources;
    for (const auto& f : embedded_files()) {
        if (f.name.starts_with("story/") && f.name.ends_with(".story")) {
            sources.push_back({std::string(f.name.substr(6)), std::string(f.data)});
        }
    }
    return sources;
}

}  // namespace mw
