/*
 * Checks what the story code draws and what it writes to the store. The scene tests call the
 * drawing functions with hand-made fields on a canvas that records its calls, then pick calls out
 * by kind and compare position, colour and text. The tests of notifications, choices and the look
 * chooser run live elements through ticks, taps and presses, and read the result from the store
 * and the runtime. Tables of cases carry most of the rules, with one loop body that holds for each
 * row.
 */
#include <gtest/gtest.h>

#include <map>

#include "harness.hpp"
#include "story/chapter_runner.hpp"
#include "story/choice_controls.hpp"
#include "story/layout.hpp"
#include "story/look_chooser.hpp"
#include "story/notification.hpp"
#include "story/scene.hpp"

namespace mw::test {
namespace {

using Kind = RecordingCanvas::Call::Kind;

// Keeps the order of drawing, so an index into the result tells which call came first. The calls
// are copied, so the result doesn't depend on the canvas afterwards.
std::vector<RecordingCanvas::Call> calls_of(Kind kind, const RecordingCanvas& canvas) {
    std::vector<RecordingCanvas::Call> out;
    for (const auto& c : canvas.calls) {
        if (c.kind == kind) out.push_back(c);
    }
    return out;
}

// The texts drawn in colour, without the black copies of their shadows and dark edges.
std::vector<RecordingCanvas::Call> shown_texts(const RecordingCanvas& canvas) {
    std::vector<RecordingCanvas::Call> out;
    for (const auto& c : calls_of(Kind::text, canvas)) {
        // Compares the whole gradient with solid black, so a text counts as shown as soon as one
        // corner has another colour.
        if (c.style.colors != solid(colors::black)) out.push_back(c);
    }
    return out;
}

// The speaker is set here and only the line is empty, so it is the missing text that suppresses
// the panel.
TEST(Scene, AnEmptyLineDrawsNoPanelAndNoText) {
    RecordingCanvas canvas;
    draw_dialogue(canvas, SceneFields{"Sophia", "", "", ""});
    EXPECT_TRUE(canvas.calls.empty());
}

TEST(Scene, PanelIsTranslucentBlueWithAnOpaqueSilverOutlineAndWrappedText) {
    RecordingCanvas canvas;
    draw_dialogue(canvas, SceneFields{"story", "A line.", "", ""});
    auto fills = calls_of(Kind::fill, canvas);
    auto outlines = calls_of(Kind::outline, canvas);
    auto texts = shown_texts(canvas);
    // The counts are asserted, not just expected, because the indexing below would read past the
    // end of an empty vector.
    ASSERT_EQ(fills.size(), 1u);
    ASSERT_EQ(outlines.size(), 1u);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(fills[0].color, layout::panel_blue);
    // The comparison above uses the same constant as the drawing code and would pass for any
    // colour. This one ties the constant itself to a blue: its blue part must be more than twice
    // the larger of the other two.
    EXPECT_GT(fills[0].color.b, 2 * std::max(fills[0].color.r, fills[0].color.g)) << "a blue";
    EXPECT_FLOAT_EQ(fills[0].alpha, 0.6f);
    EXPECT_EQ(outlines[0].color, colors::silver);
    EXPECT_FLOAT_EQ(outlines[0].alpha, 1.0f);
    EXPECT_FLOAT_EQ(fills[0].x, 1);
    EXPECT_FLOAT_EQ(fills[0].y, 1);
    EXPECT_FLOAT_EQ(fills[0].x2, canvas_width - 1);
    EXPECT_EQ(texts[0].style.font, FontId::dialogue);
    EXPECT_FLOAT_EQ(texts[0].style.wrap_width, 775);
    EXPECT_FLOAT_EQ(texts[0].style.line_spacing, 24);
    EXPECT_EQ(texts[0].style.colors, system_text());
    EXPECT_EQ(texts[0].style.colors.top_right, colors::silver);
    EXPECT_GT(texts[0].y, layout::name_label_y) << "the first line stays free for the name label";
}

// The value none comes first, so that {} in a table row means it. A label shade that fits no
// colour also gives none and then fails against its row.
enum class Hue { none, magenta, green, yellow, red };

// Which of the four label colours a shade belongs to: magenta has red and blue above green,
// green has green above both, yellow red and green above blue, red red above both.
Hue hue_of(Color c) {
    // The order of the tests matters, since the ranges overlap. A shade of 200, 50, 150 passes
    // here and would pass the red test too, as 200 is above both 90 and 190.
    if (c.r > c.g + 40 && c.b > c.g + 20) return Hue::magenta;
    if (c.g > c.r && c.g > c.b + 40) return Hue::green;
    // Must come before red: 250, 200, 50 is yellow here, but it also has red more than 40 above
    // green and blue.
    if (c.r > c.b + 100 && c.g > c.b + 100) return Hue::yellow;
    if (c.r > c.g + 40 && c.r > c.b + 40) return Hue::red;
    return Hue::none;
}

// Ids match with their case: "Sophia" and "withers" are characters, while "sophia" and "WITHERS"
// draw nothing, just like "story" and the empty id.
TEST(Scene, SpeakerRowsByExactIdWithSideAndLabelColour) {
    const struct {
        std::string id;
        std::string portrait;  // empty: narration
        float x;
        std::string label;
        Hue hue;
    } rows[] = {
        {"player", "spr_npc_player", layout::slot_left_x, "Sam", Hue::magenta},
        {"player_chris", "spr_npc_chris_player", layout::slot_left_x, "Chris", Hue::green},
        {"Sophia", "spr_npc_sophia", layout::slot_right_x, "Sophia", Hue::magenta},
        {"Chris", "spr_npc_chris", layout::slot_right_x, "Chris", Hue::green},
        {"Anna", "spr_npc_anna", layout::slot_right_x, "Anna", Hue::yellow},
        {"Lily", "spr_npc_lily", layout::slot_right_x, "Lily", Hue::magenta},
        {"Adam", "spr_npc_adam", layout::slot_right_x, "Adam", Hue::green},
        {"groundskeeper", "spr_npc_groundskeeper", layout::slot_right_x, "Grounds Keeper",
         Hue::red},
        {"withers", "spr_npc_withers", layout::slot_right_x, "Mr. Withers", Hue::red},
        {"story", "", 0, "", {}},
        {"", "", 0, "", {}},
        {"sophia", "", 0, "", {}},
        {"Player", "", 0, "", {}},
        {"WITHERS", "", 0, "", {}},
    };
    std::map<std::string, Color> label_colors;  // label to colour: one colour a character
    Store store;
    // The label of "player" is this name, while the other rows expect fixed labels. "player_chris"
    // shows "Chris" even though the store says "Sam".
    store.player_name = "Sam";
    const SpriteTable sprites = SpriteTable::parse(test_manifest);
    for (const auto& row : rows) {
        RecordingCanvas canvas;
        draw_character(canvas, SceneFields{row.id, "x", "", ""}, store, sprites);
        if (row.portrait.empty()) {
            EXPECT_TRUE(canvas.calls.empty()) << row.id << " is narration";
            continue;
        }
        auto pictures = calls_of(Kind::picture, canvas);
        auto texts = shown_texts(canvas);
        ASSERT_EQ(pictures.size(), 1u) << row.id;
        ASSERT_EQ(texts.size(), 1u) << row.id;
        EXPECT_EQ(pictures[0].name, row.portrait);
        EXPECT_FLOAT_EQ(pictures[0].x, row.x);
        EXPECT_FLOAT_EQ(pictures[0].scale, 1);
        EXPECT_FLOAT_EQ(pictures[0].alpha, 1);
        EXPECT_EQ(texts[0].name, row.label);
        // One corner serves as the label's base colour. The next check rebuilds the full gradient
        // from it, which proves that the other corners follow from the same base.
        const Color color = texts[0].style.colors.top_left;
        EXPECT_EQ(texts[0].style.colors, system_text(color)) << row.id;
        EXPECT_EQ(hue_of(color), row.hue) << row.id;
        // emplace leaves an existing entry alone, so a label seen again is compared with its first
        // colour. This happens for "Chris", who appears once as the player and once as a speaker
        // on the right.
        auto [it, first] = label_colors.emplace(row.label, color);
        EXPECT_TRUE(first || it->second == color) << row.label << " keeps one colour";
    }
    // Characters who share a colour differ in shade.
    for (const auto& [a, ca] : label_colors) {
        for (const auto& [b, cb] : label_colors) {
            // Visits each pair of labels once and skips a label paired with itself, which would
            // always be equal.
            if (a < b) {
                EXPECT_NE(ca, cb) << a << " and " << b;
            }
        }
    }
    EXPECT_FLOAT_EQ(layout::slot_left_x + layout::slot_right_x, canvas_width) << "mirrored slots";
}

TEST(Scene, PlayerPortraitFollowsTheLookAndAnEmptyNameStillDrawsIt) {
    const SpriteTable sprites = SpriteTable::parse(test_manifest);
    // Looks 0 and 3 have frames of their own. One past the last, a negative and a very large look
    // all fall back to frame 0.
    const struct { int look, frame; } cases[] = {{0, 0}, {3, 3}, {4, 0}, {-1, 0}, {1000, 0}};
    for (const auto& c : cases) {
        Store store;
        store.player_look = c.look;
        store.player_name = "";
        RecordingCanvas canvas;
        draw_character(canvas, SceneFields{"player", "x", "", ""}, store, sprites);
        auto pictures = calls_of(Kind::picture, canvas);
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].frame, c.frame) << "look " << c.look;
        auto texts = shown_texts(canvas);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].name, "");
    }
}

TEST(Scene, TitleCardDrawsTheLabelAndTheTitleWithItsBlanks) {
    RecordingCanvas canvas;
    draw_chapter_start(canvas, SceneFields{"", "", "   Into the Dark", "Chapter 14"});
    // Takes the texts unfiltered, so the count of two also proves that the title card draws no
    // black shadow copies.
    auto texts = calls_of(Kind::text, canvas);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].name, "Chapter 14");
    EXPECT_EQ(texts[0].style.font, FontId::chapter);
    EXPECT_EQ(texts[1].name, "   Into the Dark") << "the blanks are drawn, not trimmed";
    EXPECT_EQ(texts[1].style.font, FontId::chapter_title);
    EXPECT_GT(texts[1].y, texts[0].y);
    EXPECT_LT(texts[1].x, texts[0].x);
    EXPECT_LT(texts[0].x, canvas_width / 2);
    EXPECT_TRUE(calls_of(Kind::fill, canvas).empty());
}

TEST(Notification, RisesFadesFromTheLineAndGoesOnlyBelowZero) {
    Store store;
    store.notification_message = "Sophia Friend +1";
    Runtime rt;
    auto& n = rt.create<Notification>(store);
    EXPECT_FLOAT_EQ(n.x(), 300);
    EXPECT_FLOAT_EQ(n.y(), 500);
    int updates = 0;
    // The cap ends the loop even if the notification never goes away; the count after the loop
    // then fails.
    while (rt.exists("notification") && updates < 1000) {
        rt.step();
        ++updates;
        // The step may have destroyed the notification, and n would then refer to a dead object.
        // Nothing may read n before this check.
        if (!rt.exists("notification")) break;
        EXPECT_FLOAT_EQ(n.y(), 500.0f - static_cast<float>(updates));
        if (updates <= 100) {
            EXPECT_EQ(n.alpha(), 1.0) << updates;
        }
        if (updates == 101) {
            // The fade takes 0.005 an update: full at update 100 (y 400), 0.995 at 101, and after
            // 200 such steps zero at 300.
            EXPECT_NEAR(n.alpha(), 0.995, 1e-12);
        }
        if (updates == 300) {
            // Compared exactly, since a tiny remainder above or below zero would shift the update
            // at which the notification goes.
            EXPECT_EQ(n.alpha(), 0.0) << "exactly zero stays on screen";
        }
    }
    EXPECT_EQ(updates, 301) << "gone at its 301st update";
}

TEST(Notification, EveryNotificationDrawsTheNewestTextWithAShadow) {
    TestGame t;
    raise_notification(*t.game, "Sophia Friend +1");
    // Lets the first notification rise before the second appears, so the two are drawn at
    // different heights and their shadows can be told apart.
    t.ticks(50);
    raise_notification(*t.game, "Gained Followers +6");
    RecordingCanvas canvas;
    for (const Element* e : t.runtime().elements()) {
        if (e->name() == "notification") e->on_draw(canvas);
    }
    auto texts = calls_of(Kind::text, canvas);
    auto shown = shown_texts(canvas);
    ASSERT_EQ(shown.size(), 2u);
    // The text lives in the store, not in the notification, so the older one changes to the new
    // message too, shadows included.
    for (const auto& text : texts) EXPECT_EQ(text.name, "Gained Followers +6");
    // Each notification: its full black shadow one pixel right and down, then the text over
    // its wide dark edge.
    for (const auto& text : shown) {
        EXPECT_EQ(text.style.colors, system_text());
        EXPECT_EQ(text.style.edge, TextEdge::wide);
        EXPECT_FLOAT_EQ(text.style.wrap_width, 784);
        int shadows = 0;
        for (const auto& c : texts) {
            // Adds one for a black copy at exactly one pixel right and down with the same alpha.
            // The sum must be one, so a missing shadow and a doubled one both fail.
            shadows += c.style.colors == solid(colors::black) && c.x == text.x + 1 &&
                       c.y == text.y + 1 && c.style.alpha == text.style.alpha;
        }
        EXPECT_EQ(shadows, 1);
    }
}

TEST(FollowerGain, RangeAndDistribution) {
    // The rounding of the draw: the ends 3 and 8 get half the share of the values between.
    const struct {
        double draw;
        int popularity, gain;
    } cases[] = {{3.0, 1, 4}, {3.49, 1, 4},  {3.5, 1, 5}, {7.49, 1, 8},
                 {7.5, 1, 9}, {7.999, 1, 9}, {5.0, 4, 9}};
    for (const auto& c : cases) EXPECT_EQ(follower_gain(c.draw, c.popularity), c.gain) << c.draw;

    TestGame t;
    std::map<int, int> counts;
    constexpr int draws = 60000;
    for (int i = 0; i < draws; ++i) {
        const int before = t.store().followers;
        gain_random_followers(*t.game);
        const int gain = t.store().followers - before;
        ASSERT_GE(gain, 4);
        ASSERT_LE(gain, 9);
        // Takes off the popularity of 1 that a new game has, which leaves the rounded draw from 3
        // to 8.
        ++counts[gain - 1];
        EXPECT_EQ(t.store().notification_message, "Gained Followers +" + std::to_string(gain));
    }
    for (int base = 3; base <= 8; ++base) {
        // The draw spans 3 to 8, a width of 5. A middle value collects a width of 1, so 1/5; the
        // value 3 collects only 3 to 3.5, so 0.5/5.
        const double expected = (base == 3 || base == 8) ? 0.1 : 0.2;
        // With 60000 draws the standard deviation of a share is at most about 0.0016, so a
        // tolerance of 0.01 practically never fails by chance.
        EXPECT_NEAR(counts[base] / static_cast<double>(draws), expected, 0.01) << base;
    }
}

// The texts are compared letter by letter, and their case differs between rows: "Chris love +1" in
// chapter 2, "Chris Love +1" in chapter 4.
TEST(ChoiceEffects, EveryRowOfTheTable) {
    const struct {
        int chapter, frame, option;
        // Decides the score in chapter 10 only: at frame 44, option 0 raises Chris's love for 0
        // and Sophia's for 1.
        std::optional<int> temp_love;
        // A pointer to the score that the choice raises; null marks a row where no effect may come
        // back at all.
        int Store::*field;
        int amount;
        std::string text;
    } rows[] = {
        {1, 12, 0, {}, &Store::sophia_friend, 1, "Sophia Friend +1"},
        {1, 12, 1, {}, &Store::sophia_love, 1, "Sophia Love +1"},
        {2, 2, 0, {}, &Store::popularity, 1, "Popularity +1"},
        {2, 2, 1, {}, &Store::popularity, 2, "Popularity +2"},
        {2, 2, 2, {}, nullptr, 0, ""},
        {2, 12, 0, {}, &Store::chris_friend, 1, "Chris Friend +1"},
        {2, 12, 1, {}, &Store::chris_love, 1, "Chris love +1"},
        {3, 6, 0, {}, &Store::sophia_friend, 1, "Sophia Friend +1"},
        {3, 6, 1, {}, nullptr, 0, ""},
        {4, 36, 0, {}, nullptr, 0, ""},
        {4, 36, 1, {}, nullptr, 0, ""},
        {4, 39, 0, {}, &Store::sophia_friend, 1, "Sophia Friend +1"},
        {4, 39, 1, {}, &Store::sophia_love, 1, "Sophia Love +1"},
        {4, 50, 0, {}, &Store::chris_friend, 1, "Chris Friend +1"},
        {4, 50, 1, {}, &Store::chris_love, 1, "Chris Love +1"},
        {5, 20, 0, {}, nullptr, 0, ""},
        {8, 23, 0, {}, &Store::anna_friend, 1, "Anna Friend +1"},
        {8, 23, 1, {}, &Store::anna_love, 1, "Anna Love +1"},
        {8, 30, 2, {}, nullptr, 0, ""},
        {9, 21, 0, {}, &Store::chris_love, 1, "Chris love +1"},
        {9, 21, 1, {}, &Store::sophia_love, 1, "Sophia love +1"},
        {10, 44, 0, 0, &Store::chris_love, 1, "Chris love +1"},
        {10, 44, 0, 1, &Store::sophia_love, 1, "Sophia love +1"},
        {10, 44, 1, 0, nullptr, 0, ""},
        {10, 44, 1, 1, nullptr, 0, ""},
        {13, 14, 2, 1, nullptr, 0, ""},
        {14, 42, 1, {}, nullptr, 0, ""},
    };
    for (const auto& r : rows) {
        auto effect = choice_effect(r.chapter, r.frame, r.option, r.temp_love);
        SCOPED_TRACE(std::to_string(r.chapter) + "/" + std::to_string(r.frame) + "/" +
                     std::to_string(r.option));
        if (!r.field) {
            EXPECT_FALSE(effect);
            continue;
        }
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->field, r.field);
        EXPECT_EQ(effect->amount, r.amount);
        EXPECT_EQ(effect->notification, r.text);
    }
}

// A chapter 10 whose frame 44 is a choice, the rest filler, to press the effect that depends
// on the chapter's romance lead.
std::string chapter_ten() {
    std::string text = "chapter 10\ntitle \"  Ten\"\nmusic bgm_calm_night\n";
    // Frames 0 to 43 hold one plain line each, so that the choice lands on frame 44, the number
    // the effect is looked up by.
    for (int f = 0; f < 44; ++f)
        text += "@" + std::to_string(f) + "\nstory: Line " + std::to_string(f) + ".\n";
    text +=
        "@44 choice\nstory: Stay?\noption A: Stay.\noption B: Good night.\n@45 reply\nplayer: "
        "Reply.\n";
    text += "@46 close\n@47 exit myroom_chapter_11\n";
    return text;
}

TEST(ChoiceControls, ChapterTenOptionARaisesTheLeadsScore) {
    const struct {
        int chris, sophia;
        std::string option, text;
        // Equal scores make Chris the lead, so 0 and 0 become 1 and 0. With 1 and 2 Sophia leads
        // and goes to 3. Option B leaves both as they were.
        int chris_after, sophia_after;
    } cases[] = {
        {0, 0, "button_choice_a", "Chris love +1", 1, 0},
        {1, 2, "button_choice_a", "Sophia love +1", 1, 3},
        {0, 0, "button_choice_b", "", 0, 0},
        {1, 2, "button_choice_b", "", 1, 2},
    };
    for (const auto& c : cases) {
        const std::string script = chapter_ten();
        TestGame t(library({script}));
        // The scores are set before the screen opens, so the chapter finds them whenever it works
        // out the lead.
        t.store().chris_love = c.chris;
        t.store().sophia_love = c.sophia;
        t.runtime().open_screen("myroom_chapter_10");
        // It takes one tap more than the frame's number: 45 taps for frame 44, just as two taps
        // reach frame 1 in the look chooser test.
        for (int i = 0; i < 45; ++i) t.tap();
        ASSERT_TRUE(t.runtime().exists("button_choice_a"));
        t.press(c.option);
        EXPECT_EQ(t.store().chris_love, c.chris_after);
        EXPECT_EQ(t.store().sophia_love, c.sophia_after);
        EXPECT_EQ(t.runtime().exists("notification"), !c.text.empty());
        if (!c.text.empty()) {
            EXPECT_EQ(t.store().notification_message, c.text);
        }
        EXPECT_EQ(t.store().current_frame, 45);
        // One less than the full delay, because the timer has already counted down once by the
        // time the press returns.
        EXPECT_EQ(t.game->chapter_object(10)->timer(), reply_delay_ticks - 1);
    }
}

TEST(ChoiceControls, PlacedInOneColumnWithWrappedShadowedCaptions) {
    const std::string script = chapter_ten();
    TestGame t(library({script}));
    t.runtime().open_screen("myroom_chapter_10");
    for (int i = 0; i < 45; ++i) t.tap();
    // Changed after the button exists, so a caption copied at creation would show the script's
    // "Stay." instead.
    t.store().choice_a = std::string(200, 'w');
    auto* a = t.runtime().find("button_choice_a");
    auto* b = t.runtime().find("button_choice_b");
    ASSERT_TRUE(a && b);
    EXPECT_FLOAT_EQ(a->bounds()->x, b->bounds()->x);
    EXPECT_GT(b->bounds()->y, a->bounds()->y);
    RecordingCanvas canvas;
    a->on_draw(canvas);
    auto texts = calls_of(Kind::text, canvas);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].name, t.store().choice_a)
        << "the caption is read from store at each drawing";
    EXPECT_EQ(texts[0].style.colors, solid(colors::black));
    // The shadow is drawn first, so that the caption covers it. It lies one pixel right and one
    // up, unlike a notification's, which lies right and down.
    EXPECT_FLOAT_EQ(texts[0].x, texts[1].x + 1);
    EXPECT_FLOAT_EQ(texts[0].y, texts[1].y - 1);
    EXPECT_FLOAT_EQ(texts[1].style.wrap_width, 784);
    EXPECT_FLOAT_EQ(texts[1].style.line_spacing, 24);
    EXPECT_FLOAT_EQ(texts[0].alpha, 1);
}

TEST(LookChooser, WrapsAroundAndConfirmStoresTheLook) {
    const struct {
        std::string manifest;
        int presses, look;
    } cases[] = {
        {std::string(test_manifest), 0, 0},
        {std::string(test_manifest), 1, 1},
        {std::string(test_manifest), 3, 3},
        {std::string(test_manifest), 4, 0},
        {std::string(test_manifest), 6, 2},
        {"spr_npc_player 0 p.png 440 860 220 860\nspr_button_confirm 0 b.png 340 100 0 50\n", 3, 0},
    };
    const std::string script = R"(chapter 1
title " T"
music bgm_possible
@0
backdrop 0
story: Hello.
@1 look
story: Pick a look.
@2
player: There I am.
@3 close
@4 exit myroom_chapter_02
)";
    for (const auto& c : cases) {
        TestGame t(library({script}), c.manifest);
        // A value other than 0, so that the test can tell a chooser that starts at look 0 from one
        // that starts at the stored look.
        t.store().player_look = 2;
        t.runtime().open_screen("myroom_chapter_01");
        t.tap();
        t.tap();
        auto* chooser = dynamic_cast<LookChooser*>(t.runtime().find("player_look_choose"));
        ASSERT_TRUE(chooser);
        EXPECT_EQ(chooser->shown(), 0) << "the chooser starts at look 0 whatever store holds";
        for (int i = 0; i < c.presses; ++i) {
            t.press("player_look_choose");
            EXPECT_EQ(t.store().player_look, chooser->shown())
                << "a press changes the look at once";
        }
        EXPECT_EQ(chooser->shown(), c.look);
        // Confirming removes the chooser, so the chooser pointer must not be used from here on.
        t.press("button_confirm_look");
        // Without a press the stored 2 must still turn into 0: confirming writes the look on show,
        // not just a changed one.
        EXPECT_EQ(t.store().player_look, c.presses == 0 ? 0 : c.look);
        EXPECT_FALSE(t.runtime().exists("player_look_choose"));
        EXPECT_FALSE(t.runtime().group_exists("default_choice"));
        EXPECT_EQ(t.store().current_frame, 3);
    }
}

}  // namespace
}  // namespace mw::test
