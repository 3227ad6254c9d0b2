// Notifications, and the follower gain that raises one.
//
// A notification starts at a fixed point, rises a pixel a tick, fades by 0.005 a tick once its
// top is above the line at 400, and removes itself when its opacity falls below 0. It holds no
// text: every notification on screen draws the newest `store.notification_message`.
#pragma once

#include "platform/runtime.hpp"
#include "state/player_settings.hpp"
#include "state/store.hpp"

namespace mw {

class Game;

class Notification : public Element {
public:
    // Its text is drawn in the dialogue face of the text size in force: the standard one unless
    // settings are given.
    explicit Notification(const Store& store) : Notification(store, default_settings) {}
    Notification(const Store& store, const PlayerSettings& settings);
    void on_create() override;
    void on_tick() override;
    void on_draw(Canvas& canvas) const override;
    // Where its text stands now.
    std::optional<Rect> drawn_box() const override;
    float opacity() const override { return static_cast<float>(alpha()); }

    float x() const { return x_; }
    float y() const { return y_; }
    double alpha() const { return (200 - fade_steps_) / 200.0; }

private:
    const Store& store_;
    const PlayerSettings& settings_;
    float x_ = 0, y_ = 0;
    // The opacity is kept as a count of fade steps, so the 200th step lands on exactly 0 and
    // the notification goes at its 301st update.
    int fade_steps_ = 0;
};

// Sets the notification text and creates a notification.
void raise_notification(Game& game, std::string text);

// The base gain, 3 to 8, is a uniform real in [3, 8) rounded to the nearest whole number, so
// its ends are half as likely as the values between; popularity is added to it.
int follower_gain(double uniform_draw, int popularity);
void gain_random_followers(Game& game);

}  // namespace mw
