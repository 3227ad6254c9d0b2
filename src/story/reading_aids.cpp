/*
 * Turns the length of a line into a waiting time, and places the controls and the timer that use
 * it on a chapter screen. `AutoAdvance` counts ticks while a line may move on by itself, and
 * `on_line` sets the count back whenever a new line is reported. The corner controls only open
 * overlays. `add_reading_aids` sets up a screen being built, while `follow_auto_advance` brings a
 * standing one into line with a changed setting.
 */
#include "story/reading_aids.hpp"

#include <cmath>

#include "game.hpp"
#include "platform/text_layout.hpp"
#include "story/chapter_runner.hpp"
#include "story/choice_controls.hpp"
#include "story/history_panel.hpp"
#include "story/layout.hpp"
#include "story/settings_panel.hpp"

namespace mw {

namespace {
constexpr std::string_view auto_advance_name = "auto_advance";
}

// Twenty characters take 1.2 + 0.055 * 20 = 2.3 seconds at normal speed, 3.45 at slow and 1.38 at
// fast. An empty line still gets the pause.
int reading_ticks(std::string_view line, AutoSpeed speed) {
    constexpr double pause = 1.2, per_character = 0.055;  // seconds, at the normal speed
    const double factor = speed == AutoSpeed::slow ? 1.5 : speed == AutoSpeed::fast ? 0.6 : 1.0;
    double characters = 0;
    // Steps by whole UTF-8 characters, so an accented letter counts once and not once per byte.
    for (std::size_t i = 0; i < line.size(); i += utf8_length(line, i)) characters += 1;
    const double seconds = (pause + per_character * characters) * factor;
    return static_cast<int>(std::lround(seconds * ticks_per_second));
}

void open_settings(Game& game) {
    game.runtime.overlays().open<SettingsPanel>(game);
}

void open_history(Game& game) {
    game.runtime.overlays().open<HistoryPanel>(game);
}

CornerControl::CornerControl(Game& game, Opens opens)
    : Element(opens == Opens::settings ? "button_chapter_settings" : "button_chapter_history"),
      game_(game),
      opens_(opens) {
    set_layer(layout::corner);
}

void CornerControl::on_press() {
    opens_ == Opens::settings ? open_settings(game_) : open_history(game_);
}

std::optional<Rect> CornerControl::bounds() const {
    return opens_ == Opens::settings ? layout::settings_corner : layout::history_corner;
}

void CornerControl::on_draw(Canvas& canvas) const {
    const Rect r = *bounds();
    canvas.draw_picture(opens_ == Opens::settings ? settings_sprite : history_sprite, 0,
                        r.x + r.w / 2, r.y + r.h / 2);
}

void CornerControl::describe(std::vector<Described>& out) const {
    out.push_back({opens_ == Opens::settings ? "Settings" : "History of lines", *bounds()});
}

AutoAdvance::AutoAdvance(Game& game) : Element(std::string(auto_advance_name)), game_(game) {
    game_.story_events.listen(*this);
}

// The event list holds plain pointers, so the element must take itself off before it goes.
AutoAdvance::~AutoAdvance() {
    game_.story_events.stop_listening(*this);
}

void AutoAdvance::on_tick() {
    const PlayerSettings& settings = game_.player_settings();
    ChapterObject* chapter = game_.chapter_object(game_.store.current_chapter);
    const Frame* frame = chapter ? chapter->frame_to_run() : nullptr;
    const bool waits_for_line = settings.auto_advance && frame && frame->kind == FrameKind::line &&
                                game_.store.current_frame > 0 &&
                                !chapter->scene().dialogue.empty() && !chapter->waits_for_player();
    // Any tick on which the line may not move on drops the count, so a wait that was broken off
    // starts again from nothing.
    if (!waits_for_line) {
        waited_ = 0;
        return;
    }
    // The reading time is worked out afresh on each tick, so a change of speed or text counts for
    // the wait already running.
    if (++waited_ < reading_ticks(chapter->scene().dialogue, settings.speed())) return;
    waited_ = 0;
    chapter->advance();
}

// The element is looked up by name first, so a repeated call never adds a second one. Without a
// chapter object for the current chapter nothing is created.
void follow_auto_advance(Game& game) {
    Element* standing = game.runtime.find(auto_advance_name);
    if (game.player_settings().auto_advance && !standing &&
        game.chapter_object(game.store.current_chapter)) {
        game.runtime.create<AutoAdvance>(game);
    } else if (!game.player_settings().auto_advance && standing) {
        game.runtime.remove(*standing);
    }
}

void add_reading_aids(Game& game) {
    if (game.player_settings().auto_advance) game.runtime.create<AutoAdvance>(game);
    game.runtime.create<CornerControl>(game, CornerControl::Opens::history);
    game.runtime.create<CornerControl>(game, CornerControl::Opens::settings);
}

}  // namespace mw
