/*
 * Checks what game start, a reset and the global keys do to the store and the runtime. The first
 * two tests work on a bare Store, the others drive a TestGame, which records outside effects such
 * as ad and music calls in the order they happen. A posted key takes effect once the game steps or
 * ticks, so each key test advances the game before it looks at the outcome.
 */
#include <gtest/gtest.h>

#include "harness.hpp"
#include "state/save_file.hpp"

namespace mw::test {
namespace {

TEST(Store, GameStartAndResetDifferOnlyInFollowers) {
    Store start;
    set_game_start_values(start);
    // The reset runs on a copy of the start values, so once followers is put back to 0 the
    // whole-store comparison catches a difference in another field too.
    Store reset = start;
    store_reset(reset);
    EXPECT_EQ(start.followers, 0);
    EXPECT_EQ(reset.followers, 37);
    reset.followers = 0;
    EXPECT_EQ(start, reset);
}

TEST(Store, ResetAfterAFinishedGameKeepsFrameChoiceCaptionsAndNotification) {
    Store s;
    s.current_frame = 12;
    s.temp_choice = 2;
    s.choice_a = "a";
    s.choice_b = "b";
    s.choice_c = "c";
    s.notification_message = "Sophia love +1";
    s.sophia_friend = s.sophia_love = s.chris_friend = s.chris_love = s.anna_friend = s.anna_love =
        4;
    s.player_name = "Sam";
    s.player_look = 3;
    s.followers = 900;
    s.popularity = 9;
    s.current_chapter = 18;
    store_reset(s);
    EXPECT_EQ(s.current_frame, 12);
    EXPECT_EQ(s.temp_choice, 2);
    EXPECT_EQ(s.choice_c, "c");
    EXPECT_EQ(s.notification_message, "Sophia love +1");
    // The six scores held 4 each, 24 together; while none goes negative, a sum of 0 means each was
    // cleared.
    EXPECT_EQ(s.sophia_friend + s.sophia_love + s.chris_friend + s.chris_love + s.anna_friend +
                  s.anna_love,
              0);
    EXPECT_EQ(s.player_name, "Player");
    EXPECT_EQ(s.player_look, 0);
    EXPECT_EQ(s.followers, 37);
    EXPECT_EQ(s.popularity, 1);
    EXPECT_EQ(s.current_chapter, 1);
}

TEST(GameStart, InitialisesAdsThenSetsDefaultsAndOpensTitle) {
    TestGame t;
    ASSERT_GE(t.record.events.size(), 1u);
    EXPECT_EQ(t.record.events.front(), "ads_init 0123456789abcdef0123456789abcdef");
    EXPECT_EQ(t.runtime().screen(), "myroom_title");
    EXPECT_EQ(t.store().followers, 0);
    EXPECT_EQ(t.store().player_name, "Player");
}

TEST(GlobalKeys, AShowsTheLookIndexAndTheGameWaits) {
    TestGame t;
    t.store().player_look = 3;
    t.runtime().post(InputEvent::key_press(Key::a));
    t.runtime().step();
    // A fatal assertion, because the next line dereferences the message.
    ASSERT_TRUE(t.message());
    EXPECT_EQ(t.message()->text(), "3");
    const auto tick = t.runtime().tick();
    t.ticks(5);
    EXPECT_EQ(t.runtime().tick(), tick);
    t.message()->dismiss();
    t.ticks(1);
    EXPECT_EQ(t.runtime().tick(), tick + 1);
}

TEST(GlobalKeys, EscapeEndsTheAppWithoutSaving) {
    TestGame t;
    t.run("key escape\ntick\n");
    EXPECT_TRUE(t.runtime().quit_requested());
    EXPECT_EQ(t.saved(), "");
    EXPECT_EQ(t.record.events.back(), "quit");
}

TEST(GlobalKeys, BackOnTheTitleEndsTheAppAndElsewhereRestarts) {
    TestGame t(library({R"(chapter 1
title " T"
music bgm_possible
@0
backdrop 0
story: Hello.
@1 close
@2 exit myroom_chapter_02
)"}));
    t.run("open myroom_chapter_01\ntap\ntick\n");
    t.store().followers = 55;
    // Drops what opening the chapter recorded, so the exact comparison below covers the key press
    // alone.
    t.record.events.clear();
    t.run("key backspace\ntick\n");
    EXPECT_FALSE(t.runtime().quit_requested());
    EXPECT_EQ(t.runtime().screen(), "myroom_title");
    EXPECT_EQ(t.store().followers, 0);
    EXPECT_EQ(t.store().current_chapter, 1);
    const std::vector<std::string> expected = {"ads_remove_banner", "restart",
                                               "ads_init 0123456789abcdef0123456789abcdef",
                                               "stop_all", "play_loop bgm_menu"};
    EXPECT_EQ(t.record.events, expected);
    // The restart left the game on the title, so the same key now quits.
    t.run("key backspace\ntick\n");
    EXPECT_TRUE(t.runtime().quit_requested());
}

}  // namespace
}  // namespace mw::test
