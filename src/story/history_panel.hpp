// The history panel: an overlay that shows the history of lines, newest at the bottom, each
// under the name it was shown with, and the options the player took marked as such. A drag, the
// wheel, the arrow and page keys, Home and End scroll it; the round close control, Escape, Enter
// or the back key closes it. The chapter waits while it is open, as under every overlay. The
// history cannot change while the panel stands, so it is laid out once, when it opens.
#pragma once

#include <string>
#include <vector>

#include "platform/accessible.hpp"
#include "platform/overlay.hpp"

namespace mw {

class Game;

class HistoryPanel : public Overlay, public Describable {
public:
    static constexpr Rect box{20, 40, 760, 1200};
    // Where the lines stand inside the box.
    static constexpr Rect list{box.x + 32, box.y + 110, box.w - 88, box.h - 134};

    explicit HistoryPanel(Game& game);

    void handle(const InputEvent& event) override;
    void draw(Canvas& canvas) const override;
    void describe(std::vector<Described>& out) const override;
    void dismiss() { close(); }

    // Canvas pixels scrolled up from the newest line, and the most there is to scroll.
    float scroll() const { return scroll_; }
    float most_scroll() const;
    // The rows drawn now, top to bottom: a name label or one line of a text.
    std::vector<std::string> shown_rows() const;

private:
    struct Row {
        std::string text;
        Corners colors;
        float y;  // from the top of the whole history
    };
    void scroll_by(float pixels);
    template <class Draw>
    void each_shown(Draw draw) const;

    std::vector<Row> rows_;
    std::vector<std::string> spoken_;  // each entry as a screen reader says it
    TextStyle style_;
    float height_ = 0;  // of the whole history
    float scroll_ = 0;
};

}  // namespace mw
