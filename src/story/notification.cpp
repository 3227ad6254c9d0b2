/*
 * Raises short messages that float up and fade, and works out the random follower gain that ends
 * in one. Raising a message writes its text to the store and creates an element that reads the
 * text back at each draw. The element then moves and fades by ticks until it removes itself.
 */
#include "story/notification.hpp"

#include <cmath>

#include "game.hpp"
#include "platform/text_metrics.hpp"
#include "story/layout.hpp"

namespace mw {

Notification::Notification(const Store& store, const PlayerSettings& settings)
    : Element("notification"), store_(store), settings_(settings) {
    set_layer(layout::notifications);
}

void Notification::on_create() {
    x_ = layout::notification_x;
    y_ = layout::notification_y;
    fade_steps_ = 0;
}

void Notification::on_tick() {
    y_ -= 1;
    // The top goes from 500 to 400 in 100 ticks without fading, since 400 is not yet above the
    // line. The first fade step comes on tick 101, at 399.
    if (y_ < layout::notification_fade_line) ++fade_steps_;
    if (alpha() < 0) runtime().remove(*this);
}

namespace {

TextStyle notification_style(float alpha, const PlayerSettings& settings) {
    const layout::SizedLayout& text = layout::text_layout(settings.size());
    TextStyle style;
    style.font = text.font;
    style.alpha = alpha;
    style.wrap_width = layout::caption_wrap;
    style.line_spacing = text.line_spacing;
    return style;
}

}  // namespace

// Measures the message the store holds now, so the box of an older notification changes size when
// a newer text replaces its own.
std::optional<Rect> Notification::drawn_box() const {
    return text_box(x_, y_, store_.notification_message, notification_style(opacity(), settings_));
}

void Notification::on_draw(Canvas& canvas) const {
    const TextStyle style = notification_style(opacity(), settings_);
    TextStyle shadow = style;
    shadow.colors = solid(colors::black);
    canvas.draw_text(x_ + 1, y_ + 1, store_.notification_message, shadow);
    // A notification floats over whatever the backdrop holds (shelves of bottles, a lantern):
    // a wide dark edge keeps it legible there.
    TextStyle edged = style;
    edged.edge = TextEdge::wide;
    canvas.draw_text(x_, y_, store_.notification_message, edged);
}

// The text is stored first, so the new element finds its message from the start.
void raise_notification(Game& game, std::string text) {
    game.store.notification_message = std::move(text);
    game.runtime.create<Notification>(game.store, game.player_settings());
}

int follower_gain(double uniform_draw, int popularity) {
    const int base = static_cast<int>(std::lround(uniform_draw));
    int gain = base;
    add_to(gain, popularity);
    return gain;
}

// The notification tells the gain with popularity included, not the new total.
void gain_random_followers(Game& game) {
    const int gain = follower_gain(game.services.random.uniform(3.0, 8.0), game.store.popularity);
    add_to(game.store.followers, gain);
    raise_notification(game, "Gained Followers +" + std::to_string(gain));
}

}  // namespace mw
