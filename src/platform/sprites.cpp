/*
 * Parses the manifest into a map of sprites, each a map from frame number to its entry, and
 * answers lookups from it. Pointers returned by frame point into that map, so they last no longer
 * than the table.
 */
#include "platform/sprites.hpp"

#include <sstream>

namespace mw {

SpriteTable SpriteTable::parse(std::string_view manifest, std::vector<std::string>* errors) {
    SpriteTable table;
    std::istringstream in{std::string(manifest)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream fields(line);
        std::string sprite;
        int frame = -1;
        SpriteFrame f;
        // Fields are split at whitespace, so a file name cannot contain any; text after the
        // seventh field is ignored, and origins may be negative.
        if (!(fields >> sprite >> frame >> f.file >> f.width >> f.height >> f.origin_x >>
              f.origin_y) ||
            frame < 0 || f.width <= 0 || f.height <= 0) {
            if (errors)
                errors->push_back("line " + std::to_string(number) + ": not a picture entry");
            continue;
        }
        // A later line for the same sprite and frame replaces the earlier one.
        table.sprites_[sprite][frame] = std::move(f);
    }
    return table;
}

const SpriteFrame* SpriteTable::frame(std::string_view sprite, int frame) const {
    auto s = sprites_.find(sprite);
    if (s == sprites_.end()) return nullptr;
    auto f = s->second.find(frame);
    return f == s->second.end() ? nullptr : &f->second;
}

int SpriteTable::frame_count(std::string_view sprite) const {
    auto s = sprites_.find(sprite);
    if (s == sprites_.end()) return 0;
    // Frames 0, 1 and 3 count as 2, and a sprite without frame 0 counts as 0.
    int n = 0;
    while (s->second.count(n)) ++n;
    return n;
}

std::optional<Rect> SpriteTable::box(std::string_view sprite, int frame, float x, float y,
                                     float scale) const {
    const SpriteFrame* f = this->frame(sprite, frame);
    if (!f) return std::nullopt;
    // For width 100, origin_x 50, x 400 and scale 2, the left edge is 400 - 50 * 2 = 300 and the
    // width 200.
    return Rect{x - static_cast<float>(f->origin_x) * scale,
                y - static_cast<float>(f->origin_y) * scale, static_cast<float>(f->width) * scale,
                static_cast<float>(f->height) * scale};
}

}  // namespace mw
