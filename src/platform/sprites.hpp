// The picture manifest: for every sprite, its frames with their file, size and reference
// point. Game code reads sizes and reference points from here, never from constants.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.hpp"

namespace mw {

struct SpriteFrame {
    std::string file;
    int width = 0;
    int height = 0;
    int origin_x = 0;
    int origin_y = 0;
};

class SpriteTable {
public:
    // Lines "sprite frame file width height origin_x origin_y"; '#' starts a comment line.
    // Damaged lines are reported in `errors` (as "line N: ...") and skipped.
    static SpriteTable parse(std::string_view manifest, std::vector<std::string>* errors = nullptr);

    const SpriteFrame* frame(std::string_view sprite, int frame) const;
    // The number of frames numbered from 0 without a gap.
    int frame_count(std::string_view sprite) const;
    // The picture's box when its reference point stands at (x, y), scaled about that point.
    std::optional<Rect> box(std::string_view sprite, int frame, float x, float y,
                            float scale = 1.0f) const;
    const std::map<std::string, std::map<int, SpriteFrame>, std::less<>>& all() const {
        return sprites_;
    }

private:
    std::map<std::string, std::map<int, SpriteFrame>, std::less<>> sprites_;
};

}  // namespace mw
