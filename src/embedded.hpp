// Data files carried inside the binary: the chapter scripts and the picture and font
// manifests. Names are relative to the assets folder ("story/chapter_01.story").
#pragma once

#include <span>
#include <string_view>

namespace mw {

struct EmbeddedFile {
    std::string_view name;
    std::string_view data;
};

std::span<const EmbeddedFile> embedded_files();

inline std::string_view embedded_file(std::string_view name) {
    for (const auto& f : embedded_files()) {
        if (f.name == name) return f.data;
    }
    return {};
}

}  // namespace mw
