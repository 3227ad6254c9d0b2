/*
 * Lays the whole history out as rows once, then shows the part of them that the scroll position
 * selects. The constructor wraps each entry into rows, each with an offset from the top of the
 * history, and builds the spoken texts beside them. Input changes only the scroll position, which
 * counts pixels up from the newest line and is kept between 0 and `most_scroll`. Drawing turns
 * that position into a canvas offset and skips the rows that don't fit in the list.
 */
#include "story/history_panel.hpp"

#include <algorithm>

#include "game.hpp"
#include "platform/text_metrics.hpp"
#include "story/announcements.hpp"
#include "story/layout.hpp"
#include "story/panel.hpp"
#include "story/scene.hpp"

namespace mw {

namespace {

constexpr Color taken_color = colors::amber;  // the amber of the game's controls
constexpr std::string_view taken_mark = "You chose: ";
constexpr float wheel_rows = 3;  // rows a notch of the wheel scrolls

}  // namespace

// The text size is read here only, and the style kept from it serves for measuring, scrolling and
// drawing alike, so the row offsets always agree with the font drawn.
HistoryPanel::HistoryPanel(Game& game) {
    const layout::SizedLayout& text = layout::text_layout(game.player_settings().size());
    style_.font = text.font;
    style_.wrap_width = list.w;
    style_.line_spacing = text.line_spacing;
    const float spacing = text.line_spacing;
    float y = 0;
    for (const HistoryEntry& e : game.history.entries()) {
        // Half a row separates entries; the first one, still at 0, gets no gap above it.
        if (y > 0) y += spacing / 2;
        if (!e.name.empty()) {
            const SpeakerRow* row = speaker_row(e.speaker);
            // A speaker without a row of its own gets a white label.
            const Corners label = system_text(row ? row->label_color : colors::white);
            for (std::string& line : lay_out(e.name, style_).lines) {
                rows_.push_back({std::move(line), label, y});
                y += spacing;
            }
        }
        const std::string shown = e.taken ? std::string(taken_mark) + e.text : e.text;
        for (std::string& line : lay_out(shown, style_).lines) {
            rows_.push_back({std::move(line), e.taken ? solid(taken_color) : system_text(), y});
            y += spacing;
        }
        spoken_.push_back(spoken(e.taken          ? shown
                                 : e.name.empty() ? e.text
                                                  : e.name + ": " + e.text));
    }
    // The last row advanced `y` by a full spacing, but only the height of its letters counts.
    // Three rows at spacing 24 with letters 20 high make 72 + (20 - 24) = 68.
    height_ = y + (line_height(style_.font) - spacing);
}

// The list is 1200 - 134 = 1066 high, so a history of 1500 scrolls by 434 and one that fits
// scrolls by 0.
float HistoryPanel::most_scroll() const {
    return std::max(0.0f, height_ - list.h);
}

void HistoryPanel::scroll_by(float pixels) {
    scroll_ = std::clamp(scroll_ + pixels, 0.0f, most_scroll());
}

void HistoryPanel::handle(const InputEvent& event) {
    if (closes_panel(event) || tap_in(event, close_box(box))) {
        close();
        return;
    }
    const float row = style_.line_spacing;
    // A page is one row short of the list, so a row of the old view stays in sight as a landmark:
    // 1066 - 24 = 1042 in the standard size.
    const float page = list.h - row;
    switch (event.kind) {
        case InputEvent::Kind::drag:
            scroll_by(event.delta);
            break;
        case InputEvent::Kind::wheel:
            scroll_by(event.delta * row * wheel_rows);
            break;
        case InputEvent::Kind::key:
            if (event.key == Key::up) scroll_by(row);
            if (event.key == Key::down) scroll_by(-row);
            if (event.key == Key::page_up) scroll_by(page);
            if (event.key == Key::page_down) scroll_by(-page);
            // Positive amounts go towards older lines. Home and End pass the full range and rely
            // on the clamp in `scroll_by` to stop exactly at the oldest or the newest line.
            if (event.key == Key::home) scroll_by(most_scroll());
            if (event.key == Key::end) scroll_by(-most_scroll());
            break;
        default:
            break;
    }
}

// Calls `draw` with each visible row and its canvas y; `draw` and `shown_rows` share it, so both
// see the same rows. For a history of 1500 at scroll 0, the base is 150 + 1066 - 1066 - 434 =
// -284, which puts its end at 1216, the list's bottom. At scroll 434 the base is 150, the list's
// top. A history of 300 starts at 916 and so also ends at the bottom.
template <class Draw>
void HistoryPanel::each_shown(Draw draw) const {
    // Newest at the bottom of the list; only whole rows inside it are drawn, since nothing
    // clips what is drawn.
    const float base = list.y + list.h - std::min(height_, list.h) - most_scroll() + scroll_;
    const float tall = line_height(style_.font);
    for (const Row& r : rows_) {
        const float y = base + r.y;
        if (y >= list.y && y + tall <= list.y + list.h) draw(r, y);
    }
}

std::vector<std::string> HistoryPanel::shown_rows() const {
    std::vector<std::string> out;
    each_shown([&](const Row& r, float) { out.push_back(r.text); });
    return out;
}

void HistoryPanel::draw(Canvas& canvas) const {
    draw_panel(canvas, box, "History");
    if (rows_.empty()) {
        TextStyle quiet = style_;
        quiet.colors = solid(colors::silver);
        canvas.draw_text(list.x, list.y, "No lines yet.", quiet);
        return;
    }
    TextStyle style = style_;
    style.wrap_width = -1;  // each row is one line already
    each_shown([&](const Row& r, float y) {
        style.colors = r.colors;
        canvas.draw_text(list.x, y, r.text, style);
    });
    // A history that fits needs no scroll bar, and leaving here also keeps the division by
    // `most_scroll` below from dividing by zero.
    if (most_scroll() <= 0) return;
    // Where the list stands in the whole history.
    const float track_x = box.x + box.w - 34;
    // The thumb takes the share of the track that the list takes of the history, about 758 of 1066
    // for a history of 1500, but never less than 48. It stands at the bottom at scroll 0 and at
    // the top at full scroll.
    const float thumb = std::max(48.0f, list.h * list.h / height_);
    const float top = list.y + (list.h - thumb) * (1 - scroll_ / most_scroll());
    canvas.fill_round_rect(track_x, list.y, track_x + 8, list.y + list.h, 4, Color{40, 60, 120},
                           0.8f);
    canvas.fill_round_rect(track_x, top, track_x + 8, top + thumb, 4, colors::silver, 1.0f);
}

void HistoryPanel::describe(std::vector<Described>& out) const {
    // Every entry is described, oldest first, even when scrolled out of view, so the texts carry
    // an empty rectangle instead of a place on screen.
    for (const std::string& s : spoken_) out.push_back({s, Rect{}, Described::Role::text});
    out.push_back({"Close the history", close_box(box)});
}

}  // namespace mw
