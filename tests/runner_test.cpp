/*
 * Plays scripted chapters through taps and button presses, then checks the scene, the store and
 * the recorded audio, ad and save events. The fixture opens chapter 1 at its title card, so a test
 * has to walk through the earlier frames in order to reach the one it checks. The store's
 * current_frame holds the number of the next frame to run, or of the one still waiting for a
 * control. With no prompt open, a tap or press also passes one tick, which matters while the
 * ten-tick reply timer runs.
 */
#include <gtest/gtest.h>

#include "harness.hpp"
#include "story/chapter_runner.hpp"

namespace mw::test {
namespace {

// Frame 0 speaks, frame 1 closes and frame 2 exits to chapter 3, which the libraries built here do
// not contain. It serves both as the target of chapter 1's exit and as a chapter whose own exit
// cannot succeed.
constexpr std::string_view next_chapter = R"(chapter 2
title "Next"
music bgm_calm_night
@0
backdrop 0
story: Chapter two.
@1 close
@2 exit myroom_chapter_03
)";

class Runner : public ::testing::Test {
protected:
    Runner() : t(library({fixture_chapter, next_chapter})) {
        t.runtime().open_screen("myroom_chapter_01");
    }
    // Looked up on each call because opening a screen replaces the elements. The result is
    // dereferenced unchecked, so use it while chapter 1 is open.
    ChapterObject& chapter() { return *t.game->chapter_object(1); }
    // Taps through the look and name frames to frame 4.
    void past_the_name(std::string_view name = "Sam") {
        t.tap();                         // frame 0
        t.tap();                         // look frame
        t.press("button_confirm_look");  // frame 2 runs in the same press
        t.tap();                         // name frame
        // ASSERT_TRUE returns from the function it stands in, so this helper has to return void.
        ASSERT_TRUE(t.prompt());
        t.prompt()->answer(std::string(name));
    }
    TestGame t;
};

TEST_F(Runner, CreationStartsMusicLoadsAnAdAndResetsTheFrame) {
    // The fixture has already opened chapter 1, so its events are dropped first. The store then
    // gets non-zero values, so that the zeros checked below prove a reset.
    t.record.events.clear();
    t.store().temp_choice = 2;
    t.store().current_frame = 30;
    t.runtime().open_screen("myroom_chapter_02");
    const std::vector<std::string> expected = {"stop_all", "play_loop bgm_calm_night", "ads_load"};
    EXPECT_EQ(t.record.events, expected);
    EXPECT_EQ(t.store().current_chapter, 2);
    EXPECT_EQ(t.store().current_frame, 0);
    EXPECT_EQ(t.store().temp_choice, 0);
    auto& two = *t.game->chapter_object(2);
    EXPECT_EQ(two.scene().chapter_number, "Chapter 02");
    EXPECT_EQ(two.scene().chapter_title, "Next");
    EXPECT_EQ(two.scene().dialogue, "");
    EXPECT_FALSE(two.backdrop());
}

TEST_F(Runner, FirstTapReplacesTheTitleCardWithFrameZero) {
    EXPECT_EQ(chapter().scene().chapter_title, " Fixture");
    t.tap();
    EXPECT_EQ(t.store().current_frame, 1);
    EXPECT_EQ(chapter().backdrop(), 0);
    EXPECT_EQ(chapter().scene().character, "story");
    EXPECT_EQ(chapter().scene().dialogue, "Welcome.#Tap anywhere to continue.");
}

TEST_F(Runner, LookFrameWaitsForConfirmAndNeverStacksControls) {
    t.tap();
    t.tap();
    // Frame 0 moved the count to 1. The look frame leaves it there, because the confirm button
    // finishes it and a tap does not.
    EXPECT_EQ(t.store().current_frame, 1);
    EXPECT_TRUE(t.runtime().exists("player_look_choose"));
    const std::string line = chapter().scene().dialogue;
    for (int i = 0; i < 5; ++i) t.tap();
    EXPECT_EQ(t.store().current_frame, 1);
    EXPECT_EQ(chapter().scene().dialogue, line);
    int controls = 0;
    for (const Element* e : t.runtime().elements()) {
        controls += e->name() == "player_look_choose" || e->name() == "button_confirm_look";
    }
    EXPECT_EQ(controls, 2);
}

TEST_F(Runner, ConfirmRunsFrameTwoInTheSamePress) {
    t.tap();
    t.tap();
    t.press("player_look_choose");
    t.press("player_look_choose");
    EXPECT_EQ(t.store().player_look, 2);
    t.press("button_confirm_look");
    EXPECT_EQ(t.store().player_look, 2);
    // Confirm completes the waiting frame 1 and runs frame 2 at once, so one press takes the count
    // from 1 to 3.
    EXPECT_EQ(t.store().current_frame, 3);
    EXPECT_EQ(chapter().scene().character, "player");
    EXPECT_FALSE(t.runtime().exists("player_look_choose"));
    EXPECT_FALSE(t.runtime().exists("button_confirm_look"));
}

TEST_F(Runner, NameFrameWaitsForTheAnswerThenGreets) {
    t.tap();
    t.tap();
    t.press("button_confirm_look");
    // Set before the tap that opens the prompt, which takes its default text from the stored name.
    t.store().player_name = "Player";
    t.tap();
    ASSERT_TRUE(t.prompt());
    EXPECT_EQ(t.prompt()->caption(), "Enter your name.");
    EXPECT_EQ(t.prompt()->default_text(), "Player");
    EXPECT_EQ(t.store().current_frame, 4);
    const auto tick = t.runtime().tick();
    t.tap();
    t.ticks(3);
    EXPECT_EQ(t.runtime().tick(), tick) << "nothing moves while the prompt is open";
    EXPECT_EQ(t.store().current_frame, 4);
    ASSERT_TRUE(t.prompt());
    // The name is stored untrimmed and inserted as typed: "Hi, " plus " Zoë #1 " plus "!" gives
    // two spaces after the comma.
    t.prompt()->answer(" Zoë #1 ");
    EXPECT_EQ(t.store().player_name, " Zoë #1 ");
    EXPECT_EQ(chapter().scene().dialogue, "Hi,  Zoë #1 !");
}

// An empty answer still counts and overwrites the name, whereas cancelling keeps the stored one.
// The second case needs a new game, since the fixture's has already passed its name frame.
TEST_F(Runner, CancelledOrEmptyNames) {
    past_the_name("");
    EXPECT_EQ(t.store().player_name, "");
    EXPECT_EQ(chapter().scene().dialogue, "Hi, !");

    TestGame again(library({fixture_chapter}));
    again.runtime().open_screen("myroom_chapter_01");
    again.store().player_name = "Kept";
    again.tap();
    again.tap();
    again.press("button_confirm_look");
    again.tap();
    ASSERT_TRUE(again.prompt());
    again.prompt()->cancel();
    EXPECT_EQ(again.store().player_name, "Kept");
}

TEST_F(Runner, ChoicePressAdvancesOnceAndTheReplyFollowsTenTicksLater) {
    past_the_name();
    t.tap();  // frame 4
    t.tap();  // choice frame
    EXPECT_EQ(t.store().current_frame, 5);
    EXPECT_EQ(t.store().choice_c, "Third");
    t.tap();  // a tap elsewhere does not stack a second set
    t.tap();
    int controls = 0;
    for (const Element* e : t.runtime().elements()) controls += e->group() == "default_choice";
    EXPECT_EQ(controls, 3);
    t.press("button_choice_c");  // tick 1 of 10
    EXPECT_EQ(t.store().current_frame, 6);
    EXPECT_EQ(t.store().temp_choice, 2);
    EXPECT_FALSE(t.runtime().group_exists("default_choice"));
    EXPECT_EQ(chapter().scene().dialogue, "Which one?");
    for (int i = 0; i < 8; ++i) t.tap();  // ticks 2 to 9: taps change nothing
    EXPECT_EQ(t.store().current_frame, 6);
    EXPECT_EQ(chapter().scene().dialogue, "Which one?");
    // The press spent tick 1 and the eight taps ticks 2 to 9, so 10 - 9 = 1 is left.
    EXPECT_EQ(chapter().timer(), 1);
    t.tap();  // tick 10: the tap comes first and finds the reply frame; then the timer
    EXPECT_EQ(t.store().current_frame, 7);
    EXPECT_EQ(chapter().scene().character, "Sophia");
    EXPECT_EQ(chapter().scene().dialogue, "You said C.");
}

TEST_F(Runner, AlternativeLinesByChoiceAndByScore) {
    struct Case {
        std::string option;
        int sophia_love;
        std::string reply, after;
    };
    // Rows two and three differ only in the score, so the follow-up line must depend on it and not
    // on the option. Scores 0 and 1 are the two sides of the limit.
    const Case cases[] = {
        {"button_choice_a", 0, "I said A.", "Friends."},
        {"button_choice_b", 0, "I said B.", "Friends."},
        {"button_choice_b", 1, "I said B.", "More than friends."},
        {"button_choice_a", 5, "I said A.", "More than friends."},
    };
    for (const auto& c : cases) {
        TestGame g(library({fixture_chapter}));
        g.runtime().open_screen("myroom_chapter_01");
        for (int i = 0; i < 2; ++i) g.tap();
        g.press("button_confirm_look");
        g.tap();
        g.prompt()->answer("Sam");
        g.tap();
        g.tap();
        g.press(c.option);
        g.ticks(9);
        auto& ch = *g.game->chapter_object(1);
        EXPECT_EQ(ch.scene().dialogue, c.reply);
        // Changed after the reply is shown and before the next tap, so the condition has to be
        // read when its own frame runs.
        g.store().sophia_love = c.sophia_love;
        g.tap();
        EXPECT_EQ(ch.scene().dialogue, c.after) << c.option << " " << c.sophia_love;
    }
}

TEST_F(Runner, FollowerCountIsInsertedAfterTheGain) {
    past_the_name();
    t.tap();
    t.tap();
    t.press("button_choice_a");
    t.ticks(9);
    t.tap();  // frame 7
    // From 10 followers with a popularity of 1, the gain must lie between 4 and 9, hence the
    // bounds 14 and 19. The expected texts are built from the stored total because no exact gain
    // is fixed here.
    t.store().followers = 10;
    t.store().popularity = 1;
    t.tap();  // frame 8: gain, then the line
    EXPECT_GE(t.store().followers, 14);
    EXPECT_LE(t.store().followers, 19);
    EXPECT_EQ(chapter().scene().dialogue,
              "You have " + std::to_string(t.store().followers) + " followers.");
    EXPECT_EQ(t.store().notification_message,
              "Gained Followers +" + std::to_string(t.store().followers - 10));
}

TEST_F(Runner, ClosingFrameSavesTheNextChapterAndExitLeaves) {
    past_the_name();
    t.tap();
    t.tap();
    t.press("button_choice_b");
    t.ticks(9);
    t.tap();
    t.tap();
    t.record.events.clear();
    t.tap();  // frame 9: backdrop, music, sound
    const std::vector<std::string> sounds = {"stop_all", "play_loop bgm_party",
                                             "play_once sfx_whistle"};
    EXPECT_EQ(t.record.events, sounds);
    EXPECT_EQ(chapter().backdrop(), 8);
    t.record.events.clear();
    t.tap();  // closing frame
    // The closing frame is number 10, so 11 is the exit frame. The store already names chapter 2
    // while chapter 1 is still on screen, and the saved text below shows that it changed before
    // the save.
    EXPECT_EQ(t.store().current_frame, 11);
    EXPECT_EQ(t.store().current_chapter, 2);
    EXPECT_EQ(chapter().scene().dialogue, "");
    EXPECT_EQ(chapter().scene().character, "story");
    EXPECT_EQ(chapter().backdrop(), 4);
    const std::vector<std::string> closing = {"save", "ads_show"};
    EXPECT_EQ(t.record.events, closing);
    EXPECT_NE(t.saved().find("current_chapter=2"), std::string::npos);
    EXPECT_NE(t.saved().find("player_name=\"Sam\""), std::string::npos);

    RecordingCanvas canvas;
    chapter().on_draw(canvas);
    ASSERT_EQ(canvas.calls.size(), 1u) << "only the backdrop remains";
    for (const auto& call : canvas.calls) {
        if (call.kind == RecordingCanvas::Call::Kind::picture) {
            EXPECT_EQ(call.name, "spr_backdrop");
            EXPECT_EQ(call.frame, 4);
        }
    }
    t.tap();  // exit frame
    EXPECT_EQ(t.runtime().screen(), "myroom_chapter_02");
    EXPECT_EQ(t.store().current_frame, 0) << "the next chapter's creation resets the frame";
}

TEST_F(Runner, ExitFrameToAChapterWithNoScriptStaysPut) {
    TestGame g(library({next_chapter}));
    g.runtime().open_screen("myroom_chapter_02");
    g.tap();
    g.tap();
    g.tap();  // exit to chapter 3, which has no script
    EXPECT_EQ(g.runtime().screen(), "myroom_chapter_02");
    // Two taps bring the count to 2. A failed exit must leave it there, and not reset it to 0 as
    // the creation of a chapter does.
    EXPECT_EQ(g.store().current_frame, 2);
}

TEST(TempLove, DecidedOnCreationAndFixedForTheChapter) {
    const std::string chapter10 = R"(chapter 10
title "  Ten"
music bgm_calm_night
@0
backdrop 16
story: Night.
@1
if temp_love = 0
Chris: Chris visits.
if temp_love = 1
Sophia: Sophia visits.
@2 close
@3 exit myroom_chapter_11
)";
    const struct {
        // A tie goes to Chris: 1 against 1 gives 0. Sophia needs a strictly higher score, as in 3
        // against 4, to give 1.
        int chris, sophia, expected;
    } cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {0, 1, 1}, {3, 4, 1}};
    for (const auto& c : cases) {
        TestGame g(library({chapter10}));
        g.store().chris_love = c.chris;
        g.store().sophia_love = c.sophia;
        g.runtime().open_screen("myroom_chapter_10");
        auto& ch = *g.game->chapter_object(10);
        EXPECT_EQ(ch.temp_love, c.expected) << c.chris << " vs " << c.sophia;
        // Puts Sophia far ahead after creation. Where Chris was chosen, his line must still appear
        // two taps later.
        g.store().sophia_love = 100;
        g.tap();
        g.tap();
        EXPECT_EQ(ch.scene().character, c.expected == 0 ? "Chris" : "Sophia");
    }
    TestGame other(library({next_chapter}));
    other.runtime().open_screen("myroom_chapter_02");
    EXPECT_FALSE(other.game->chapter_object(2)->temp_love);
}

}  // namespace
}  // namespace mw::test
