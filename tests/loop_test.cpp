// The loop a backend runs over the game: the shared fixed-step driver turns real time into
// ticks, and a frame is drawn only when the runtime says something drawn has changed. Played
// here on the game with its recording stand-ins, a sixtieth of a second a turn.
#include <gtest/gtest.h>

#include <functional>

#include "harness.hpp"
#include "platform/fixed_step.hpp"
#include "story/notification.hpp"

namespace mw::test {
namespace {

constexpr double tick = seconds_per_tick;

// Turns of the loop of `seconds` each; returns the frames they drew.
int frames_over(Runtime& rt, FixedStep& clock, int turns, double seconds = tick) {
    int frames = 0;
    for (int i = 0; i < turns; ++i) {
        clock.advance(rt, seconds);
        frames += rt.frame_due() ? 1 : 0;
    }
    return frames;
}

// A game on a still line of chapter 1, with its first frame drawn.
struct StillLine {
    TestGame t{library({fixture_chapter})};
    FixedStep clock;

    StillLine() {
        t.run("open myroom_chapter_01\ntap\ntick\n");
        EXPECT_TRUE(t.runtime().frame_due()) << "the first frame";
    }
    Runtime& rt() { return t.runtime(); }
    int frames_over(int turns, double seconds = tick) {
        return test::frames_over(rt(), clock, turns, seconds);
    }
};

TEST(Loop, DrawsNothingWhileALineStandsStillAndEveryTickWhileANotificationRises) {
    StillLine s;
    const auto first_tick = s.rt().tick();
    EXPECT_EQ(s.frames_over(120), 0) << "two seconds on a still line draw no frame";
    EXPECT_EQ(s.rt().tick(), first_tick + 120) << "while the ticks run on";
    EXPECT_TRUE(s.rt().at_rest());

    raise_notification(*s.t.game, "Sophia Friend +1");
    EXPECT_FALSE(s.rt().at_rest());
    // It rises a pixel and then fades a step every tick, and goes at its 301st update.
    EXPECT_EQ(s.frames_over(301), 301);
    EXPECT_FALSE(s.rt().exists("notification"));
    EXPECT_EQ(s.frames_over(60), 0) << "still again once it has gone";
    EXPECT_TRUE(s.rt().at_rest());
}

TEST(Loop, DrawsEveryTickWhileATitlePulsesAndNeverRests) {
    const struct {
        const char* screen;
        const char* reach;  // once what fades in has settled
    } screens[] = {{"the title screen", ""}, {"the main menu", "open myroom_mainmenu\ntick 60\n"}};
    for (const auto& c : screens) {
        TestGame t{library({fixture_chapter})};
        t.run(c.reach);
        FixedStep clock;
        EXPECT_EQ(frames_over(t.runtime(), clock, 120), 120) << c.screen;
        EXPECT_FALSE(t.runtime().at_rest()) << c.screen;
    }
}

TEST(Loop, DrawsAtMostOneFrameATick) {
    StillLine s;
    raise_notification(*s.t.game, "Sophia Friend +1");
    EXPECT_TRUE(s.rt().frame_due()) << "it appears";
    EXPECT_EQ(s.frames_over(40, tick / 4), 10) << "a display four times the tick rate";
    EXPECT_EQ(s.frames_over(1, tick * 5), 1) << "ticks caught up at once show as one frame";
}

TEST(Loop, DrawsAFrameForEveryChangeThePlayerMakes) {
    const struct {
        const char* what;
        std::function<void(TestGame&)> act;
    } changes[] = {
        {"a tap shows the next line",
         [](TestGame& t) { t.runtime().post(InputEvent::tap_anywhere()); }},
        {"the message box opens",
         [](TestGame& t) { t.runtime().post(InputEvent::key_press(Key::a)); }},
        {"a new screen opens", [](TestGame& t) { t.runtime().open_screen("myroom_mainmenu"); }},
        {"the window asks to be drawn again", [](TestGame& t) { t.runtime().redraw(); }},
    };
    for (const auto& c : changes) {
        StillLine s;
        EXPECT_EQ(s.frames_over(5), 0) << c.what;
        c.act(s.t);
        EXPECT_EQ(s.frames_over(1), 1) << c.what;
    }
    StillLine s;
    s.t.runtime().post(InputEvent::key_press(Key::a));
    s.frames_over(1);
    ASSERT_NE(s.t.message(), nullptr);
    EXPECT_TRUE(s.rt().at_rest()) << "the game stands still under the message box";
    s.t.message()->dismiss();
    EXPECT_EQ(s.frames_over(1), 1) << "the message box closes";
}

TEST(Loop, RestsOnlyWhereNoTickCanChangeAnything) {
    TestGame t{library({fixture_chapter})};
    EXPECT_FALSE(t.runtime().at_rest()) << "the title pulses";
    t.run("open myroom_chapter_01\ntap\ntick\n");
    EXPECT_TRUE(t.runtime().at_rest()) << "a line";
    t.runtime().post(InputEvent::tap_anywhere());
    EXPECT_FALSE(t.runtime().at_rest()) << "a tap not yet handled";
    t.run("tick\n");
    t.tap();  // the look frame
    EXPECT_TRUE(t.runtime().at_rest()) << "the look chooser waits";
    t.press("button_confirm_look");
    t.tap();  // the name frame
    ASSERT_TRUE(t.prompt());
    EXPECT_TRUE(t.runtime().at_rest()) << "the name prompt waits";
    t.prompt()->answer("Sam");
    t.tap();  // frame 4
    t.tap();  // the choice
    ASSERT_TRUE(t.runtime().group_exists("default_choice"));
    EXPECT_TRUE(t.runtime().at_rest()) << "the options wait for a press";
    t.press("button_choice_b");
    EXPECT_FALSE(t.runtime().at_rest()) << "the reply timer runs";
    t.ticks(10);
    EXPECT_TRUE(t.runtime().at_rest()) << "the reply stands";
}

}  // namespace
}  // namespace mw::test
