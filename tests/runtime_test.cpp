#include <gtest/gtest.h>

#include "platform/fixed_step.hpp"
#include "platform/runtime.hpp"

namespace mw {
namespace {

// An element that writes each handler call into a shared log.
class Probe : public Element {
public:
    Probe(std::string name, std::vector<std::string>& log, std::optional<Rect> box = {},
          int layer = 0)
        : Element(std::move(name)), log_(log), box_(box) {
        set_layer(layer);
    }
    void on_create() override { log_.push_back(name() + ".create"); }
    void on_tick() override { log_.push_back(name() + ".tick"); }
    void on_press() override {
        log_.push_back(name() + ".press");
        if (press) press();
    }
    void on_tap() override {
        log_.push_back(name() + ".tap");
        if (tap) tap();
    }
    void on_timer() override { log_.push_back(name() + ".timer"); }
    void on_key(Key) override { log_.push_back(name() + ".key"); }
    std::optional<Rect> bounds() const override { return box_; }

    std::function<void()> press, tap;

private:
    std::vector<std::string>& log_;
    std::optional<Rect> box_;
};

TEST(Runtime, PressComesBeforeTapsAnywhereAndTapsBeforeTimersAndTicks) {
    Runtime rt;
    std::vector<std::string> log;
    auto& a = rt.create<Probe>("a", log);
    rt.create<Probe>("b", log, Rect{0, 0, 100, 100});
    a.set_timer(1);
    log.clear();
    rt.post(InputEvent::tap_at(50, 50));
    rt.step();
    const std::vector<std::string> expected = {"b.press", "a.tap",  "b.tap",
                                               "a.timer", "a.tick", "b.tick"};
    EXPECT_EQ(log, expected);
}

TEST(Runtime, PressGoesToTheTopmostElementOnly) {
    Runtime rt;
    std::vector<std::string> log;
    rt.create<Probe>("high", log, Rect{0, 0, 100, 100}, 5);
    rt.create<Probe>("low_newer", log, Rect{0, 0, 100, 100}, 1);
    rt.create<Probe>("high_newer", log, Rect{50, 50, 100, 100}, 5);
    log.clear();
    rt.post(InputEvent::tap_at(60, 60));
    rt.post(InputEvent::tap_at(10, 10));
    rt.post(InputEvent::tap_at(100, 10));  // right edge is outside the box
    rt.step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "high_newer.press"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "high.press"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "low_newer.press"), 0);
}

TEST(Runtime, TimerCountsTicksAndRestartsWhenSetAgain) {
    Runtime rt;
    std::vector<std::string> log;
    auto& a = rt.create<Probe>("a", log);
    a.set_timer(10);
    int fired_at = -1;
    for (int i = 1; i <= 30 && fired_at < 0; ++i) {
        if (i == 4) a.set_timer(10);  // restarts the count
        log.clear();
        rt.step();
        if (std::find(log.begin(), log.end(), "a.timer") != log.end()) fired_at = i;
    }
    EXPECT_EQ(fired_at, 13);
    EXPECT_FALSE(a.timer());
}

TEST(Runtime, ScreensReplaceEveryElementAndAnEventStopsAtTheNewScreen) {
    Runtime rt;
    std::vector<std::string> log;
    rt.add_screen("one", [&] {
        auto& opener = rt.create<Probe>("opener", log);
        opener.tap = [&] { rt.open_screen("two"); };
        rt.create<Probe>("after", log);
    });
    rt.add_screen("two", [&] { rt.create<Probe>("fresh", log); });
    rt.open_screen("one");
    log.clear();
    rt.post(InputEvent::tap_anywhere());
    rt.step();
    const std::vector<std::string> expected = {"opener.tap", "fresh.create", "fresh.tick"};
    EXPECT_EQ(log, expected) << "the tap that left never reaches the new screen";
    EXPECT_EQ(rt.screen(), "two");
    EXPECT_EQ(rt.elements().size(), 1u);
    EXPECT_FALSE(rt.open_screen("nowhere"));
    EXPECT_EQ(rt.screen(), "two");
}

TEST(Runtime, GroupRemovalAndFindTheNewest) {
    Runtime rt;
    std::vector<std::string> log;
    auto& first = rt.create<Probe>("x", log);
    auto& second = rt.create<Probe>("x", log);
    first.set_group("g");
    second.set_group("g");
    rt.create<Probe>("y", log);
    EXPECT_EQ(rt.find("x"), &second);
    rt.remove_group("g");
    EXPECT_FALSE(rt.exists("x"));
    EXPECT_FALSE(rt.group_exists("g"));
    EXPECT_EQ(rt.elements().size(), 1u);
}

TEST(Runtime, DrawsByLayerThenCreationOrder) {
    struct Painter : Element {
        Painter(std::string n, int layer, std::vector<std::string>& out)
            : Element(std::move(n)), out_(out) {
            set_layer(layer);
        }
        void on_draw(Canvas&) const override { out_.push_back(name()); }
        std::vector<std::string>& out_;
    };
    Runtime rt;
    std::vector<std::string> order;
    rt.create<Painter>("top", 3, order);
    rt.create<Painter>("bottom", 0, order);
    rt.create<Painter>("top2", 3, order);
    struct NullCanvas : Canvas {
        void clear(Color) override {}
        void draw_picture(std::string_view, int, float, float, float, float) override {}
        void draw_text(float, float, std::string_view, const TextStyle&) override {}
        void fill_round_rect(float, float, float, float, float, Color, float) override {}
        void outline_round_rect(float, float, float, float, float, Color, float) override {}
        float text_width(FontId, std::string_view) override { return 0; }
    } canvas;
    rt.draw(canvas);
    const std::vector<std::string> expected = {"bottom", "top", "top2"};
    EXPECT_EQ(order, expected);
}

TEST(FixedStep, TicksAtSixtyASecondAndCatchesUpAQuarterSecondAtMost) {
    constexpr double tick = 1.0 / ticks_per_second;
    const struct {
        std::vector<double> frames;  // seconds between frames
        std::uint64_t ticks;
    } cases[] = {
        {{tick}, 1},
        {{tick / 2, tick / 2 + 1e-9}, 1},  // time left over carries to the next frame
        {{tick * 0.9}, 0},
        {{1.0 / 30}, 2},
        {{10.0}, 15},  // a stall of ten seconds catches up only a quarter of one
        {{10.0, tick}, 16},
        {std::vector<double>(120, tick), 120},
    };
    for (const auto& c : cases) {
        Runtime rt;
        FixedStep clock;
        for (double seconds : c.frames) EXPECT_TRUE(clock.advance(rt, seconds));
        EXPECT_EQ(rt.tick(), c.ticks) << c.frames.size() << " frames from " << c.frames[0];
    }
}

TEST(FixedStep, StopsAtTheTickThatEndsTheApp) {
    Runtime rt;
    struct Quit : Element {
        using Element::Element;
        void on_timer() override { runtime().request_quit(); }
    };
    rt.create<Quit>("q").set_timer(3);
    int hook = 0;
    rt.set_quit_hook([&] { ++hook; });
    FixedStep clock;
    EXPECT_FALSE(clock.advance(rt, 1.0));
    EXPECT_EQ(rt.tick(), 3u);
    EXPECT_EQ(hook, 1);
    EXPECT_FALSE(clock.advance(rt, 1.0));
    EXPECT_EQ(rt.tick(), 3u) << "no tick runs once the app has ended";
}

TEST(Modal, PromptEditsWithKeysAndStopsTheGame) {
    Runtime rt;
    std::vector<std::string> log;
    rt.create<Probe>("a", log);
    std::optional<std::string> answer;
    rt.modal().open_prompt("Enter your name.", "Player", [&](std::string s) { answer = s; });
    const auto tick = rt.tick();
    log.clear();
    rt.post(InputEvent::key_press(Key::back));
    rt.post(InputEvent::key_press(Key::back));
    rt.post(InputEvent::typed("é山"));
    rt.post(InputEvent::key_press(Key::a));  // global keys never see the prompt's keys
    rt.post(InputEvent::tap_anywhere());
    rt.step();
    EXPECT_EQ(rt.tick(), tick);
    EXPECT_TRUE(log.empty()) << "no element moves while the prompt is open";
    EXPECT_EQ(rt.modal().text(), "Playé山");
    rt.post(InputEvent::key_press(Key::back));
    rt.post(InputEvent::key_press(Key::enter));
    rt.step();
    EXPECT_EQ(answer, "Playé");
    EXPECT_FALSE(rt.modal().is_open());
}

TEST(Modal, EscapeAndCancelReturnTheDefaultAndTheButtonsWork) {
    const struct {
        InputEvent close;
        std::string expected;
    } cases[] = {
        {InputEvent::key_press(Key::escape), "Player"},
        {InputEvent::tap_at(Modal::cancel_button.x + 5, Modal::cancel_button.y + 5), "Player"},
        {InputEvent::tap_at(Modal::ok_button.x + 5, Modal::ok_button.y + 5), "Playerz"},
    };
    for (const auto& c : cases) {
        Runtime rt;
        std::optional<std::string> answer;
        rt.modal().open_prompt("Enter your name.", "Player", [&](std::string s) { answer = s; });
        rt.post(InputEvent::typed("z"));
        rt.post(c.close);
        rt.step();
        EXPECT_EQ(answer, c.expected);
    }
}

TEST(Modal, AVeryLongPasteStaysUsable) {
    Runtime rt;
    std::optional<std::string> answer;
    rt.modal().open_prompt("Enter your name.", "", [&](std::string s) { answer = s; });
    const std::string paste(10000, 'x');
    rt.post(InputEvent::typed(paste));
    rt.step();
    struct Measuring : Canvas {
        void clear(Color) override {}
        void draw_picture(std::string_view, int, float, float, float, float) override {}
        void draw_text(float, float, std::string_view text, const TextStyle&) override {
            longest = std::max(longest, text.size());
        }
        void fill_round_rect(float, float, float, float, float, Color, float) override {}
        void outline_round_rect(float, float, float, float, float, Color, float) override {}
        float text_width(FontId, std::string_view t) override {
            ++measures;
            return static_cast<float>(t.size()) * 10;
        }
        std::size_t longest = 0;
        int measures = 0;
    } canvas;
    rt.draw(canvas);
    EXPECT_LT(canvas.longest, 200u) << "only the tail that fits is drawn";
    EXPECT_LT(canvas.measures, 200);
    rt.modal().answer(rt.modal().text());
    EXPECT_EQ(answer->size(), 10000u);
}

}  // namespace
}  // namespace mw
