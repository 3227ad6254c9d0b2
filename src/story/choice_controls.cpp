/*
 * Offers the options at a choice frame and applies the one the player presses. The effects table
 * is searched by chapter, frame and option, and the row found names the score to change, the
 * amount and the notification text. A press looks up its effect while the store still points at
 * the choice frame, reports the option, changes the score, starts the reply timer and only then
 * moves the frame on and removes the group. Position, picture and caption style are worked out
 * from the text size at each call, so the drawn control and its press area stay in step.
 */
#include "story/choice_controls.hpp"

#include "game.hpp"
#include "platform/text_metrics.hpp"
#include "story/announcements.hpp"
#include "story/chapter_runner.hpp"
#include "story/layout.hpp"
#include "story/notification.hpp"

namespace mw {

namespace {

// A row is matched by chapter, frame and option together. An empty `temp_love` matches any lead,
// which is why one option of chapter 10 can have two rows that differ only there.
struct EffectRow {
    int chapter;
    int frame;
    int option;
    std::optional<int> temp_love;  // only chapter 10's row depends on it
    ChoiceEffect effect;
};

// Every option that changes a score. The notification texts differ in letter case between
// rows on purpose; each row keeps its own.
const EffectRow effect_rows[] = {
    {1, 12, 0, {}, {&Store::sophia_friend, 1, "Sophia Friend +1"}},
    {1, 12, 1, {}, {&Store::sophia_love, 1, "Sophia Love +1"}},
    {2, 2, 0, {}, {&Store::popularity, 1, "Popularity +1"}},
    {2, 2, 1, {}, {&Store::popularity, 2, "Popularity +2"}},
    {2, 12, 0, {}, {&Store::chris_friend, 1, "Chris Friend +1"}},
    {2, 12, 1, {}, {&Store::chris_love, 1, "Chris love +1"}},
    {3, 6, 0, {}, {&Store::sophia_friend, 1, "Sophia Friend +1"}},
    {4, 39, 0, {}, {&Store::sophia_friend, 1, "Sophia Friend +1"}},
    {4, 39, 1, {}, {&Store::sophia_love, 1, "Sophia Love +1"}},
    {4, 50, 0, {}, {&Store::chris_friend, 1, "Chris Friend +1"}},
    {4, 50, 1, {}, {&Store::chris_love, 1, "Chris Love +1"}},
    {8, 23, 0, {}, {&Store::anna_friend, 1, "Anna Friend +1"}},
    {8, 23, 1, {}, {&Store::anna_love, 1, "Anna Love +1"}},
    {9, 21, 0, {}, {&Store::chris_love, 1, "Chris love +1"}},
    {9, 21, 1, {}, {&Store::sophia_love, 1, "Sophia love +1"}},
    {10, 44, 0, 0, {&Store::chris_love, 1, "Chris love +1"}},
    {10, 44, 0, 1, {&Store::sophia_love, 1, "Sophia love +1"}},
};

}  // namespace

// Scans the table in order and returns the first match, so two rows with the same key would leave
// the second unused. An option without a row, such as option 1 at chapter 3 frame 6, gives
// nothing, and the caller then changes no score and raises no notification.
std::optional<ChoiceEffect> choice_effect(int chapter, int frame, int option,
                                          std::optional<int> temp_love) {
    for (const auto& row : effect_rows) {
        if (row.chapter != chapter || row.frame != frame || row.option != option) continue;
        // A lead not decided yet counts as 0: at chapter 10 frame 44, option 0 then raises
        // `chris_love`, while a lead of 1 skips that row and reaches the `sophia_love` one.
        if (row.temp_love && row.temp_love != temp_love.value_or(0)) continue;
        return row.effect;
    }
    return std::nullopt;
}

// `option` must be 0, 1 or 2, as it indexes the array with no range check. The view points at
// static text, so it stays valid after the call.
std::string_view ChoiceButton::name_for(int option) {
    static constexpr std::string_view names[] = {"button_choice_a", "button_choice_b",
                                                 "button_choice_c"};
    return names[option];
}

ChoiceButton::ChoiceButton(Game& game, int option)
    : Element(std::string(name_for(option))), game_(game), option_(option) {
    set_group(std::string(default_choice));
    set_layer(layout::controls);
}

const layout::SizedLayout& ChoiceButton::text() const {
    return layout::text_layout(game_.player_settings().size());
}

// Option 2 stands at 880 + 2 * 115 = 1110 in the standard size and at 888 + 2 * 116 = 1120 in the
// large one.
float ChoiceButton::y() const {
    return text().choice_first_y + text().choice_spacing * static_cast<float>(option_);
}

std::string_view ChoiceButton::sprite() const {
    // A picture table without the Large control's picture (a test's) keeps the standard one.
    const std::string_view large = text().choice_sprite;
    return game_.sprites().frame(large, 0) ? large : choice_button_sprite;
}

// Uses the same picture and height as `on_draw`, so the area that takes presses follows a change
// of text size. It is empty when the picture table has no box for the picture.
std::optional<Rect> ChoiceButton::bounds() const {
    return game_.sprites().box(sprite(), 0, layout::choice_x, y());
}

const std::string& ChoiceButton::caption() const {
    const Store& s = game_.store;
    return option_ == 0 ? s.choice_a : option_ == 1 ? s.choice_b : s.choice_c;
}

void ChoiceButton::on_press() {
    Store& s = game_.store;
    ChapterObject* playing = game_.chapter_object(s.current_chapter);
    // The one row that reads a romance lead is chapter 10's, so the lead is the playing one's.
    const std::optional<int> temp_love = playing ? playing->temp_love : std::nullopt;
    // Must run before `current_frame` moves on, since the table is keyed by the choice frame and
    // not by the reply's.
    const auto effect = choice_effect(s.current_chapter, s.current_frame, option_, temp_love);
    s.temp_choice = option_;
    game_.story_events.option_taken(option_, caption());
    if (effect) {
        // `field` is a pointer to a member of `Store`, so a single statement serves every score in
        // the table.
        add_to(s.*(effect->field), effect->amount);
        raise_notification(game_, std::string(effect->notification));
    }
    // With no chapter object for the current chapter there is no timer to start, but the choice is
    // still recorded and the frame still advances.
    if (playing) playing->set_timer(reply_delay_ticks);
    s.current_frame += 1;
    // Comes last because this button belongs to the group it removes.
    runtime().remove_group(default_choice);
}

void draw_caption(Canvas& canvas, float x, float y, std::string_view caption,
                  const layout::SizedLayout& text) {
    TextStyle style;
    style.font = text.font;
    style.wrap_width = text.caption_wrap;
    style.line_spacing = text.line_spacing;
    // Moves `y` up by half the measured height before either draw, so the shadow and the caption
    // shift together. A block 72 pixels tall starts 36 above the given point.
    if (text.centred_captions) y -= text_box(x, y, caption, style).h / 2;
    TextStyle shadow = style;
    shadow.colors = solid(colors::black);
    canvas.draw_text(x + 1, y - 1, caption, shadow);
    canvas.draw_text(x, y, caption, style);
}

void ChoiceButton::describe(std::vector<Described>& out) const {
    if (auto box = bounds()) out.push_back({spoken(caption()), *box});
}

void ChoiceButton::on_draw(Canvas& canvas) const {
    canvas.draw_picture(sprite(), 0, layout::choice_x, y());
    draw_caption(canvas, layout::choice_x + layout::caption_dx, y() + text().caption_dy, caption(),
                 text());
}

}  // namespace mw
