#include <gtest/gtest.h>

#include <functional>

#include "platform/dialogs.hpp"
#include "platform/fixed_step.hpp"
#include "platform/headless/recording.hpp"
#include "platform/runtime.hpp"

namespace mw {
namespace {

// An element that writes each handler call into a shared log.
class Probe : public Element {
public:
    // The log is held by reference and not touched on destruction, so a test may declare it after
    // the runtime. Without a box there is nothing for a press to hit, but taps still arrive.
    Probe(std::string name, std::vector<std::string>& log, std::optional<Rect> box = {},
          int layer = 0)
        : Element(std::move(name)), log_(log), box_(box) {
        set_layer(layer);
    }
    void on_create() override { log_.push_back(name() + ".create"); }
    void on_tick() override { log_.push_back(name() + ".tick"); }
    void on_press() override {
        log_.push_back(name() + ".press");
        // An empty std::function throws when called, so the hook is tested first. The entry is
        // logged before it runs because a hook may open another screen.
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
    // Only b has a box, so it alone is pressed; both then get the tap, in creation order. The
    // timer of 1 runs out in this same step, after the input and before the ticks.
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
    // The point (60, 60) lies in all three boxes: layer 5 beats layer 1, and of the two on layer 5
    // the newer wins. At (10, 10) high_newer is out of reach, and high wins over low_newer
    // although that was created later. The third tap hits nothing.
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
    // Set again before step 4, the timer spends steps 4 to 13, ten in all; without the restart it
    // would fire at 10. Once fired it is unset and does not repeat.
    EXPECT_EQ(fired_at, 13);
    EXPECT_FALSE(a.timer());
}

TEST(Runtime, ScreensReplaceEveryElementAndAnEventStopsAtTheNewScreen) {
    Runtime rt;
    std::vector<std::string> log;
    rt.add_screen("one", [&] {
        auto& opener = rt.create<Probe>("opener", log);
        // The screen changes while the tap is still being handed out: "after", next in line, must
        // not get it, and neither must "fresh". The new element still ticks in the same step,
        // since ticks come after input.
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
    // Names need not be unique, and the newest element with the name is found. Removing the group
    // takes both out at once, without a step in between.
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
    constexpr double tick = seconds_per_tick;
    // Each row lists elapsed times and the ticks they must yield. A quarter of a second holds 15
    // ticks of 1/60, so the long stall gives 15. The rest is dropped, since one more tick of time
    // then gives 16 and not a second burst. The extra 1e-9 puts the two halves just past one full
    // tick.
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

TEST(FixedStep, TellsHowLongABackendMayWaitForTheNextTick) {
    constexpr double tick = seconds_per_tick;
    // After 1.5 ticks of time one has run and half of one is kept, so half a tick remains to wait.
    // The capped ten seconds divide into whole ticks, so nothing is kept and the wait is a full
    // tick.
    const struct {
        double seconds;  // real time added
        double wait;     // until the next tick
    } cases[] = {{0, tick}, {tick / 4, tick * 3 / 4}, {tick * 1.5, tick / 2}, {10.0, tick}};
    for (const auto& c : cases) {
        Runtime rt;
        FixedStep clock;
        clock.advance(rt, c.seconds);
        EXPECT_NEAR(clock.until_next_tick(), c.wait, 1e-9) << c.seconds << " s in";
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
    // One second would allow 15 ticks under the cap, but the timer asks to quit in the third. The
    // clock stops there and returns false, and the hook has run once.
    EXPECT_FALSE(clock.advance(rt, 1.0));
    EXPECT_EQ(rt.tick(), 3u);
    EXPECT_EQ(hook, 1);
    EXPECT_FALSE(clock.advance(rt, 1.0));
    EXPECT_EQ(rt.tick(), 3u) << "no tick runs once the app has ended";
}

// An element whose every drawn argument a test can change.
class Drawn : public Element {
public:
    Drawn() : Element("drawn") {}
    // Passes each field to the canvas, so a change to any one of them alters at least one call.
    // Position and opacity go to several.
    void on_draw(Canvas& canvas) const override {
        canvas.clear(ground);
        canvas.draw_picture(sprite, frame, x, y, scale, alpha);
        canvas.draw_text(x, y, text, style);
        canvas.fill_round_rect(x, y, x2, y2, radius, fill, alpha);
        canvas.outline_round_rect(x, y, x2, y2, radius, fill, alpha);
    }
    Color ground = colors::black, fill = colors::blue;
    std::string sprite = "spr_a", text = "Hello";
    int frame = 0;
    float x = 10, y = 20, x2 = 110, y2 = 120, scale = 1, alpha = 1, radius = 8;
    TextStyle style;
};

TEST(Runtime, AFrameIsDueOnlyWhenSomethingDrawnHasChanged) {
    const struct {
        const char* what;
        std::function<void(Drawn&)> change;
    } changes[] = {
        {"clear colour", [](Drawn& d) { d.ground = colors::red; }},
        {"sprite", [](Drawn& d) { d.sprite = "spr_b"; }},
        {"picture frame", [](Drawn& d) { d.frame = 1; }},
        {"moved", [](Drawn& d) { d.x += 1; }},
        {"moved down", [](Drawn& d) { d.y += 0.5f; }},
        {"scaled", [](Drawn& d) { d.scale = 1.001f; }},
        {"faded", [](Drawn& d) { d.alpha = 0.995f; }},
        {"text", [](Drawn& d) { d.text = "Hello!"; }},
        {"same length text", [](Drawn& d) { d.text = "Jello"; }},
        {"font", [](Drawn& d) { d.style.font = FontId::chapter; }},
        {"text colours", [](Drawn& d) { d.style.colors.bottom_left = colors::green; }},
        {"text opacity", [](Drawn& d) { d.style.alpha = 0.5f; }},
        {"wrap", [](Drawn& d) { d.style.wrap_width = 300; }},
        {"line spacing", [](Drawn& d) { d.style.line_spacing = 30; }},
        {"text edge", [](Drawn& d) { d.style.edge = TextEdge::soft; }},
        {"box size", [](Drawn& d) { d.x2 += 1; }},
        {"box height", [](Drawn& d) { d.y2 += 1; }},
        {"corner radius", [](Drawn& d) { d.radius = 9; }},
        {"box colour", [](Drawn& d) { d.fill = colors::yellow; }},
    };
    for (const auto& c : changes) {
        Runtime rt;
        auto& drawn = rt.create<Drawn>();
        EXPECT_TRUE(rt.frame_due()) << "the first frame";
        EXPECT_FALSE(rt.frame_due()) << "nothing changed since the first frame";
        rt.step();
        EXPECT_FALSE(rt.frame_due()) << "a tick that changed nothing";
        c.change(drawn);
        EXPECT_TRUE(rt.frame_due()) << c.what;
        EXPECT_FALSE(rt.frame_due()) << c.what << ": the change is drawn once";
    }
}

TEST(Runtime, AFrameIsDueWhenElementsOrOverlaysComeAndGoOrTheBackendAsks) {
    Runtime rt;
    rt.create<Drawn>();
    ASSERT_TRUE(rt.frame_due());
    // The entries run in order on one runtime: the fourth dismisses the message box that the third
    // opened, so keep that order. The last one changes nothing in the picture, yet redraw must
    // still make a frame due.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"an element created", [&] { rt.create<Drawn>().x = 400; }},
        {"an element removed", [&] { rt.remove(*rt.find("drawn")); }},
        {"an overlay opened", [&] { rt.overlays().open<MessageBox>("Hi"); }},
        {"an overlay closed", [&] { rt.overlays().top_as<MessageBox>()->dismiss(); }},
        {"the window exposed", [&] { rt.redraw(); }},
    };
    for (const auto& c : changes) {
        c.change();
        rt.step();
        EXPECT_TRUE(rt.frame_due()) << c.what;
        EXPECT_FALSE(rt.frame_due()) << c.what;
    }
}

// The runtime knows from an element's type whether it has per-tick updates of its own.
struct Timed : Element {
    using Element::Element;
    void on_timer() override {}
};
struct Ticking : Element {
    using Element::Element;
    void on_tick() override {}
};
struct InheritsTicks : Ticking {
    using Ticking::Ticking;
};
class HidesItsTicks : public Element {
public:
    using Element::Element;

private:
    void on_tick() override {}
};
static_assert(!has_tick_updates<Element>() && !has_tick_updates<Timed>());
static_assert(has_tick_updates<Ticking>() && has_tick_updates<InheritsTicks>());
// A private override cannot be inspected from outside the class. Counting it as ticking errs
// towards steps that may not be needed; the other way round, the runtime could rest while the
// element still had updates to do.
static_assert(has_tick_updates<HidesItsTicks>(), "one it cannot see counts as ticking");

TEST(Runtime, AtRestOnlyWhenNothingTicksTimesOrWaits) {
    // At rest, a further step would change nothing until something new arrives. An overlay freezes
    // the elements beneath it, so the ticking element in the last row does not count, while a
    // running timer does even on an element without ticks.
    const struct {
        const char* what;
        std::function<void(Runtime&)> set_up;
        bool at_rest;
    } cases[] = {
        {"an empty screen", [](Runtime&) {}, true},
        {"an element without ticks or timer", [](Runtime& rt) { rt.create<Timed>("t"); }, true},
        {"a timer running", [](Runtime& rt) { rt.create<Timed>("t").set_timer(5); }, false},
        {"an element that ticks", [](Runtime& rt) { rt.create<Ticking>("t"); }, false},
        {"a ticking element removed",
         [](Runtime& rt) {
             rt.remove(rt.create<Ticking>("t"));
             rt.step();
         },
         true},
        {"input waiting", [](Runtime& rt) { rt.post(InputEvent::tap_anywhere()); }, false},
        {"an overlay over a ticking element",
         [](Runtime& rt) {
             rt.create<Ticking>("t");
             rt.overlays().open<MessageBox>("Hi");
         },
         true},
    };
    for (const auto& c : cases) {
        Runtime rt;
        c.set_up(rt);
        EXPECT_EQ(rt.at_rest(), c.at_rest) << c.what;
    }
}

TEST(TextPrompt, EditsWithKeysAndStopsTheGame) {
    Runtime rt;
    std::vector<std::string> log;
    rt.create<Probe>("a", log);
    std::optional<std::string> answer;
    // The returned reference is good only while the prompt is open. Enter closes it further down,
    // and the test does not use it after that.
    auto& prompt = rt.overlays().open<TextPrompt>("Enter your name.", "Player",
                                                  [&](std::string s) { answer = s; });
    EXPECT_TRUE(rt.wants_text_input());
    const auto tick = rt.tick();
    log.clear();
    // Two backspaces turn Player into Play, and the typed text makes it Playé山. The key event for
    // a adds no letter, since letters arrive as text events, and the tap neither answers nor
    // closes the prompt.
    rt.post(InputEvent::key_press(Key::back));
    rt.post(InputEvent::key_press(Key::back));
    rt.post(InputEvent::typed("é山"));
    rt.post(InputEvent::key_press(Key::a));  // global keys never see the prompt's keys
    rt.post(InputEvent::tap_anywhere());
    rt.step();
    EXPECT_EQ(rt.tick(), tick);
    EXPECT_TRUE(log.empty()) << "no element moves while the prompt is open";
    EXPECT_EQ(prompt.text(), "Playé山");
    // One press removes a whole character, though 山 takes three bytes in UTF-8.
    rt.post(InputEvent::key_press(Key::back));
    rt.post(InputEvent::key_press(Key::enter));
    rt.step();
    EXPECT_EQ(answer, "Playé");
    EXPECT_TRUE(rt.overlays().empty());
    EXPECT_FALSE(rt.wants_text_input());
}

TEST(TextPrompt, EscapeAndCancelReturnTheDefaultAndTheButtonsWork) {
    const struct {
        InputEvent close;
        std::string expected;
    } cases[] = {
        {InputEvent::key_press(Key::escape), "Player"},
        {InputEvent::tap_at(dialog::cancel_button.x + 5, dialog::cancel_button.y + 5), "Player"},
        {InputEvent::tap_at(dialog::ok_button.x + 5, dialog::ok_button.y + 5), "Playerz"},
    };
    for (const auto& c : cases) {
        Runtime rt;
        std::optional<std::string> answer;
        rt.overlays().open<TextPrompt>("Enter your name.", "Player",
                                       [&](std::string s) { answer = s; });
        // Typed first so that the edited text differs from the default: OK must return Playerz,
        // and both ways of cancelling must drop the z.
        rt.post(InputEvent::typed("z"));
        rt.post(c.close);
        rt.step();
        EXPECT_EQ(answer, c.expected);
    }
}

TEST(TextPrompt, AVeryLongPasteStaysUsable) {
    Runtime rt;
    std::optional<std::string> answer;
    auto& prompt =
        rt.overlays().open<TextPrompt>("Enter your name.", "", [&](std::string s) { answer = s; });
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
        // A fixed 10 units per byte makes the fit independent of real fonts. Counting the calls
        // shows that the prompt does not measure its 10000 characters one by one.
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
    // Only the drawing is shortened; the answer still carries the full paste.
    prompt.answer(prompt.text());
    EXPECT_EQ(answer->size(), 10000u);
}

// A later kind of overlay, such as a history or a settings panel: it keeps every event it gets,
// and a tap on its corner closes it.
class Panel : public Overlay {
public:
    explicit Panel(std::vector<std::string>& log) : log_(log) {}
    void handle(const InputEvent& event) override {
        log_.push_back("panel." + describe(event));
        if (event.kind == InputEvent::Kind::tap && event.x == 0 && event.y == 0) close();
    }
    void draw(Canvas& canvas) const override { canvas.clear(colors::black); }
    static std::string describe(const InputEvent& e) {
        switch (e.kind) {
            case InputEvent::Kind::tap:
                return "tap";
            case InputEvent::Kind::key:
                return "key";
            case InputEvent::Kind::text:
                return "text " + e.text;
            case InputEvent::Kind::drag:
                return "drag";
            case InputEvent::Kind::wheel:
                return "wheel";
        }
        return "?";
    }

private:
    std::vector<std::string>& log_;
};

TEST(Overlays, ANewKindFreezesPlayAndTakesAllInputUntilItCloses) {
    Runtime rt;
    std::vector<std::string> log;
    auto& probe = rt.create<Probe>("a", log, Rect{0, 0, 100, 100});
    probe.set_timer(2);
    rt.set_global_keys([&](Key) { log.push_back("global.key"); });
    rt.overlays().open<Panel>(log);
    EXPECT_FALSE(rt.wants_text_input());
    log.clear();
    rt.post(InputEvent::tap_at(50, 50));  // on the element, under the panel
    rt.post(InputEvent::key_press(Key::a));
    rt.post(InputEvent::typed("x"));
    // The first step hands over the three events and the other four find none. The timer of 2
    // would have run out by now if time had passed.
    for (int i = 0; i < 5; ++i) rt.step();
    const std::vector<std::string> taken = {"panel.tap", "panel.key", "panel.text x"};
    EXPECT_EQ(log, taken) << "neither the element, its timer, nor the global keys hear a thing";
    EXPECT_EQ(rt.tick(), 0u);
    EXPECT_EQ(probe.timer(), 2);

    RecordingCanvas canvas;
    rt.draw(canvas);
    ASSERT_FALSE(canvas.calls.empty());
    EXPECT_EQ(canvas.calls.back().kind, RecordingCanvas::Call::Kind::clear) << "drawn last, on top";

    log.clear();
    rt.post(InputEvent::tap_at(0, 0));  // closes it
    // The element's box also covers (0, 0), yet it hears only this second tap, since the panel had
    // already taken the first.
    rt.post(InputEvent::tap_at(50, 50));
    rt.step();
    const std::vector<std::string> after = {"panel.tap", "a.press", "a.tap"};
    EXPECT_EQ(log, after) << "input after the close reaches the screen in the same step";
    // Whether a step passes time is settled before its input is handled, so closing the panel
    // takes effect on time one step later.
    EXPECT_EQ(rt.tick(), 0u) << "the step that began frozen passes no tick";
    rt.step();
    EXPECT_EQ(rt.tick(), 1u);
    EXPECT_EQ(probe.timer(), 1);
}

TEST(Overlays, TheTopOneTakesTheInputAndClosingHandsItBack) {
    Runtime rt;
    std::vector<std::string> log;
    rt.overlays().open<Panel>(log);
    std::optional<std::string> answer;
    rt.overlays().open<TextPrompt>("Caption", "", [&](std::string s) { answer = s; });
    // From the bottom up the stack is now panel, prompt, message box. A find looks below the top
    // as well, while top_as looks at the top alone.
    rt.overlays().open<MessageBox>("Over both");
    EXPECT_FALSE(rt.wants_text_input()) << "the message box is on top";
    EXPECT_NE(rt.overlays().find<TextPrompt>(), nullptr);
    EXPECT_EQ(rt.overlays().top_as<TextPrompt>(), nullptr);

    rt.post(InputEvent::typed("lost"));  // the message box takes no text
    // The top is determined afresh for each event within the one step: this Enter closes the
    // message box, Sam and the second Enter go to the prompt, and the last text reaches the panel.
    rt.post(InputEvent::key_press(Key::enter));
    rt.post(InputEvent::typed("Sam"));
    rt.post(InputEvent::key_press(Key::enter));
    rt.post(InputEvent::typed("left"));
    rt.step();
    EXPECT_EQ(answer, "Sam");
    const std::vector<std::string> panel = {"panel.text left"};
    EXPECT_EQ(log, panel);
    EXPECT_EQ(rt.overlays().top_as<Panel>(), rt.overlays().top());
}

TEST(Overlays, LeavingTheScreenClosesThemAllWithoutAnAnswer) {
    Runtime rt;
    std::vector<std::string> log;
    rt.add_screen("one", [] {});
    rt.add_screen("two", [] {});
    rt.open_screen("one");
    bool answered = false;
    rt.overlays().open<Panel>(log);
    rt.overlays().open<TextPrompt>("Caption", "", [&](std::string) { answered = true; });
    // Leaving gives no answer at all: the callback stays uncalled, unlike cancelling, which passes
    // the default.
    rt.open_screen("two");
    EXPECT_TRUE(rt.overlays().empty());
    EXPECT_FALSE(answered);
    rt.step();
    EXPECT_EQ(rt.tick(), 1u);
}

}  // namespace
}  // namespace mw
