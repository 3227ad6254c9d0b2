#include <gtest/gtest.h>

#include <algorithm>

#include "chapters/catalogue.hpp"
#include "chapters/script_parser.hpp"
#include "harness.hpp"
#include "platform/text_metrics.hpp"
#include "screens/head_portrait.hpp"
#include "screens/pulse.hpp"
#include "screens/screens.hpp"
#include "screens/studio_logo.hpp"
#include "state/save_file.hpp"
#include "story/scene.hpp"

namespace mw::test {
namespace {

// The story's pictures plus the menus', at the shipped sizes; three logo pictures and four
// head portraits are enough to see the animation wrap and the look picked.
const std::string menu_manifest = std::string(test_manifest) + R"(
spr_title 0 t.png 1400 560 700 280
spr_title_sub 0 ts.png 640 90 320 45
spr_menu_title 0 m.png 1000 400 500 200
spr_menu_title_staytuned 0 st.png 720 240 360 120
spr_menu_title_credits 0 c.png 720 240 360 120
spr_button_newgame 0 n.png 480 110 240 55
spr_button_continue 0 co.png 480 110 240 55
spr_button_credits 0 cr.png 480 110 240 55
spr_button_quit 0 q.png 480 110 240 55
spr_button_twitter 0 tw.png 300 90 150 45
spr_button_facebook 0 fb.png 300 90 150 45
spr_head_player 0 h0.png 96 96 48 48
spr_head_player 1 h1.png 96 96 48 48
spr_head_player 2 h2.png 96 96 48 48
spr_head_player 3 h3.png 96 96 48 48
spr_talvora_logo 0 l0.png 400 220 200 110
spr_talvora_logo 1 l1.png 400 220 200 110
spr_talvora_logo 2 l2.png 400 220 200 110
)";

// A chapter of three taps: the title card, the closing frame, the exit frame.
std::string short_chapter(int number, std::string_view next_screen) {
    // The three frames match the three taps: @0 the line, @1 the close, @2 the exit to
    // `next_screen`. The music is the same whatever the number, so a test that opens any of these
    // chapters can expect bgm_possible.
    return "chapter " + std::to_string(number) +
           "\ntitle \"T\"\nmusic bgm_possible\n@0\nbackdrop 0\n" +
           "story: Hello.\n@1 close\n@2 exit " + std::string(next_screen) + "\n";
}

// Builds chapters 1 to 17 as a chain: 15 exits to the screen of chapter 16, 16 to the stay-tuned
// screen, and 17, the bonus chapter, to the main menu. A parse fault fails the running test, but
// the chapter is added all the same.
StoryLibrary short_chapters() {
    StoryLibrary lib;
    for (int n = 1; n <= 17; ++n) {
        const std::string next = n == 16   ? std::string(stay_tuned_screen)
                                 : n == 17 ? std::string(main_menu_screen)
                                           : chapter_screen(n + 1);
        std::vector<Fault> faults;
        ChapterScript s = parse_script("fixture.story", short_chapter(n, next), faults);
        for (const auto& f : faults) ADD_FAILURE() << f.to_string();
        lib.emplace(n, std::move(s));
    }
    return lib;
}

// The chapter is text rather than a number so that a test can save a damaged one such as
// "fifteen". Followers 50, look 2, popularity 4 and the name Sam all differ from the values of a
// fresh game, which lets a test tell a loaded save from none. The text ends in a newline inside
// [save1], so a caller can append further keys.
std::string save_with(std::string_view chapter, int followers = 50, int look = 2) {
    return "[save1]\nplayer_name=\"Sam\"\nplayer_look=" + std::to_string(look) +
           "\nfollowers=" + std::to_string(followers) +
           "\npopularity=4\ncurrent_chapter=" + std::string(chapter) + "\n";
}

struct MenuGame : TestGame {
    MenuGame() : TestGame(short_chapters(), menu_manifest) {}
    // Writes straight into the memory store, past the recording one, so planting a save leaves no
    // event behind. It has no effect until something loads the save.
    void hold_save(const std::string& contents) { memory.files["savegame.ini"] = contents; }
    // The main menu as the player reaches it: a tap on the title screen.
    void to_main_menu() {
        tap();
        ASSERT_EQ(runtime().screen(), main_menu_screen);
    }
    const PulsingPicture& pulsing(std::string_view name) {
        auto* p = dynamic_cast<const PulsingPicture*>(runtime().find(name));
        EXPECT_NE(p, nullptr) << name;
        return *p;
    }
    // `mark` is the size of the event list before the act under test. The result is a copy, so a
    // list taken earlier does not grow with later events.
    std::vector<std::string> events_since(std::size_t mark) const {
        return {record.events.begin() + static_cast<std::ptrdiff_t>(mark), record.events.end()};
    }
};

TEST(Pulse, TurnsOneStepPastEachBoundAndComesBackIntoItsBand) {
    const struct {
        int lower, upper, start;
        int first;  // the scale after one step
    } cases[] = {
        {400, 600, 500, 501},
        {400, 600, 800, 801},   // from above: the first step grows it, and turns it
        {900, 1100, 100, 101},  // from below: it grows into the band
        {650, 750, 750, 751},
    };
    for (const auto& c : cases) {
        Pulse p(c.lower, c.upper, c.start);
        p.step();
        EXPECT_EQ(p.thousandths(), c.first) << c.start;
        // From 101 the way up to the turn at 1101 takes 1000 steps, and from 801 the way down to
        // 399 takes 402, so 2000 steps settle these cases inside their bands.
        for (int i = 0; i < 2000; ++i) p.step();  // long enough to come into the band
        int low = p.thousandths(), high = p.thousandths();
        for (int i = 0; i < 2000; ++i) {
            p.step();
            low = std::min(low, p.thousandths());
            high = std::max(high, p.thousandths());
        }
        // The turn comes on the step that passes the bound, so the extremes lie one thousandth
        // outside the band: 399 and 601 for 400 to 600.
        EXPECT_EQ(low, c.lower - 1) << c.start;
        EXPECT_EQ(high, c.upper + 1) << c.start;
    }
}

TEST(Pulse, TheMenuGraphicsTurnJustPastTheirBounds) {
    const struct {
        std::string_view element;
        bool on_main_menu;
        float lower, upper;
    } cases[] = {
        {"title", false, 0.4f, 0.6f},
        {"title_sub", false, 0.9f, 1.1f},
        {"menu_title", true, 0.65f, 0.75f},
    };
    for (const auto& c : cases) {
        MenuGame t;
        if (c.on_main_menu) t.runtime().open_screen(main_menu_screen);
        const PulsingPicture& p = t.pulsing(c.element);
        EXPECT_TRUE(p.pulse().growing()) << c.element << " grows from its creation";
        EXPECT_GT(p.pulse().scale(), c.lower);
        EXPECT_LT(p.pulse().scale(), c.upper);
        // Up to one step past the upper bound, where it turns; then down past the lower one.
        while (p.pulse().growing()) t.ticks(1);
        // For the title, the tick that reaches 0.601 also clears growing(), the next one is back
        // at 0.6, and the way down ends at 0.399 before 0.4 follows. The tolerance takes up float
        // rounding.
        EXPECT_NEAR(p.pulse().scale(), c.upper + 0.001f, 1e-6) << c.element;
        t.ticks(1);
        EXPECT_NEAR(p.pulse().scale(), c.upper, 1e-6) << c.element;
        while (!p.pulse().growing()) t.ticks(1);
        EXPECT_NEAR(p.pulse().scale(), c.lower - 0.001f, 1e-6) << c.element;
        t.ticks(1);
        EXPECT_NEAR(p.pulse().scale(), c.lower, 1e-6) << c.element;
    }
}

TEST(TitleScreen, StartsTheMenuMusicAndATapOpensTheMainMenu) {
    MenuGame t;
    const std::vector<std::string> start = {"ads_init 0123456789abcdef0123456789abcdef", "stop_all",
                                            "play_loop bgm_menu"};
    EXPECT_EQ(t.record.events, start);
    for (std::string_view name : {"title", "title_sub", "head_player", "talvora_logo"}) {
        EXPECT_TRUE(t.runtime().exists(name)) << name;
    }
    t.ticks(20);
    t.tap();
    EXPECT_EQ(t.runtime().screen(), main_menu_screen);
    // Compared with the same list as before the tap: a second stop_all or play_loop would show
    // that the main menu had restarted music that was already playing.
    EXPECT_EQ(t.record.events, start) << "the menu music runs on from the title screen";
}

TEST(TitleScreen, TheLogoShowsOnePictureEveryFiveTicksAndStartsOver) {
    MenuGame t;
    auto& logo = dynamic_cast<const StudioLogo&>(*t.runtime().find("talvora_logo"));
    // Integer division holds a picture for five ticks: 0 to 4 give picture 0, 5 to 9 picture 1, 10
    // to 14 picture 2, and tick 15 is back at 0. The 3 is the number of logo pictures in
    // menu_manifest. Forty ticks pass the wrap twice, at 15 and 30.
    for (int tick = 0; tick <= 40; ++tick) {
        EXPECT_EQ(logo.frame(), (tick / 5) % 3) << "after " << tick << " ticks";
        t.ticks(1);
    }
}

TEST(MainMenu, ButtonsFadeInOverFiftyTicks) {
    MenuGame t;
    t.runtime().open_screen(main_menu_screen);
    const std::string_view buttons[] = {"button_newgame", "button_continue", "button_credits",
                                        "button_quit"};
    for (auto b : buttons) EXPECT_EQ(t.runtime().find(b)->opacity(), 0.0f) << b;
    // The opacity gains a fiftieth a tick: 25 ticks give 0.5, 49 give 0.98 and 50 exactly 1. The
    // last 30 ticks check that it stops at 1 rather than growing on.
    t.ticks(25);
    for (auto b : buttons) EXPECT_NEAR(t.runtime().find(b)->opacity(), 0.5f, 1e-6) << b;
    t.ticks(24);
    for (auto b : buttons) EXPECT_LT(t.runtime().find(b)->opacity(), 1.0f) << b;
    t.ticks(1);
    for (auto b : buttons) EXPECT_EQ(t.runtime().find(b)->opacity(), 1.0f) << b;
    t.ticks(30);
    for (auto b : buttons) EXPECT_EQ(t.runtime().find(b)->opacity(), 1.0f) << b;
}

// Opening the screen directly runs no tick, so the buttons are still at opacity 0 when the press
// comes. New Game and Continue give the same events, because with no save the chapter to continue
// is 1. Quit leaves the menu open and records its request alone, without the button sound.
TEST(MainMenu, APressActsAtOpacityZero) {
    const struct {
        std::string_view button;
        std::string_view screen;
        bool quits;
        std::vector<std::string> events;
    } cases[] = {
        {"button_newgame",
         "myroom_chapter_01",
         false,
         {"play_once sfx_button", "ads_remove_banner", "stop_all", "play_loop bgm_possible",
          "ads_load"}},
        {"button_continue",
         "myroom_chapter_01",
         false,
         {"play_once sfx_button", "ads_remove_banner", "stop_all", "play_loop bgm_possible",
          "ads_load"}},
        {"button_credits", credits_screen, false, {"play_once sfx_button"}},
        {"button_quit", main_menu_screen, true, {"quit"}},
    };
    for (const auto& c : cases) {
        MenuGame t;
        t.runtime().open_screen(main_menu_screen);
        ASSERT_EQ(t.runtime().find(c.button)->opacity(), 0.0f);
        const auto mark = t.record.events.size();
        t.press(c.button);
        EXPECT_EQ(t.runtime().screen(), c.screen) << c.button;
        EXPECT_EQ(t.runtime().quit_requested(), c.quits) << c.button;
        EXPECT_EQ(t.events_since(mark), c.events) << c.button;
    }
}

TEST(MainMenu, OpeningLoadsTheSave) {
    MenuGame t;
    t.hold_save(save_with("9", 80, 3));
    t.to_main_menu();
    EXPECT_EQ(t.store().player_name, "Sam");
    EXPECT_EQ(t.store().player_look, 3);
    EXPECT_EQ(t.store().followers, 80);
    EXPECT_EQ(t.store().popularity, 4);
    EXPECT_EQ(t.store().current_chapter, 9);
}

TEST(MainMenu, NewGameResetsTheStoreAndOpensChapterOneWithoutWritingTheSave) {
    MenuGame t;
    const std::string old_save = save_with("9", 80, 3) + "sophia_love=4\n";
    t.hold_save(old_save);
    t.to_main_menu();
    // Proves that the menu loaded the save, without which the zero expected after the press would
    // mean nothing.
    ASSERT_EQ(t.store().sophia_love, 4);
    t.press("button_newgame");
    EXPECT_EQ(t.runtime().screen(), "myroom_chapter_01");
    EXPECT_EQ(t.store().current_chapter, 1);
    // New Game sets 37 followers, which a game just started does not have: Continue on a fresh
    // install opens the same chapter with 0.
    EXPECT_EQ(t.store().followers, 37);
    EXPECT_EQ(t.store().popularity, 1);
    EXPECT_EQ(t.store().player_name, "Player");
    EXPECT_EQ(t.store().player_look, 0);
    EXPECT_EQ(t.store().sophia_love, 0);
    // The old save must still be there to continue from: its text is unchanged, and no "save"
    // event stands in the whole record.
    EXPECT_EQ(t.saved(), old_save);
    EXPECT_EQ(std::count(t.record.events.begin(), t.record.events.end(), "save"), 0);
}

// A save that is there but cannot be read: the player is told once that it is kept, New Game
// plays on, and the chapter end saves nothing over it.
TEST(MainMenu, ASaveThatCannotBeReadIsKeptAndThePlayerIsTold) {
    MenuGame t;
    t.hold_save(save_with("9", 80, 3));
    t.memory.unreadable.insert("savegame.ini");
    t.to_main_menu();
    ASSERT_NE(t.message(), nullptr);
    EXPECT_EQ(t.message()->text(), save_kept_message);
    EXPECT_EQ(t.store().current_chapter, 1);
    t.message()->dismiss();
    t.ticks(60);
    t.press("button_newgame");
    for (int i = 0; i < 10 && t.runtime().screen() != chapter_screen(2); ++i) t.tap();
    ASSERT_EQ(t.runtime().screen(), chapter_screen(2));
    EXPECT_EQ(t.saved(), save_with("9", 80, 3));
    EXPECT_EQ(std::count(t.record.events.begin(), t.record.events.end(), "save"), 0);
    // Told once a run: the main menu again says nothing more.
    t.runtime().open_screen(main_menu_screen);
    EXPECT_EQ(t.message(), nullptr);
}

// Continue loads the save again on its press (the file here changes after the menu opened),
// then opens the chapter `current_chapter` names. A saved 0 or a damaged number never reaches
// `current_chapter`, which keeps the 1 of game start, so chapter 1 opens with the rest of the
// save; past the bonus chapter (18) the menu stays.
TEST(MainMenu, ContinueOpensTheChapterTheSaveNames) {
    // 19 is refused like 0 and "fifteen", while 18, one past the last chapter, is accepted but has
    // no screen to open.
    const struct {
        std::string_view label;
        std::optional<std::string> save;
        std::string_view screen;
        int chapter, followers, popularity;
        std::string_view name;
    } cases[] = {
        {"fresh install", std::nullopt, "myroom_chapter_01", 1, 0, 1, "Player"},
        {"saved 1", save_with("1"), "myroom_chapter_01", 1, 50, 4, "Sam"},
        {"saved 15", save_with("15"), "myroom_chapter_15", 15, 50, 4, "Sam"},
        {"saved 17", save_with("17"), "myroom_chapter_17", 17, 50, 4, "Sam"},
        {"saved 18", save_with("18"), main_menu_screen, 18, 50, 4, "Sam"},
        {"saved 0", save_with("0"), "myroom_chapter_01", 1, 50, 4, "Sam"},
        {"damaged", save_with("fifteen"), "myroom_chapter_01", 1, 50, 4, "Sam"},
        {"past the range", save_with("19"), "myroom_chapter_01", 1, 50, 4, "Sam"},
    };
    for (const auto& c : cases) {
        MenuGame t;
        t.to_main_menu();
        // The menu opened with no save to load, so saved values found in the store below can have
        // come only from the press on Continue.
        if (c.save) t.hold_save(*c.save);
        const auto mark = t.record.events.size();
        t.press("button_continue");
        EXPECT_EQ(t.runtime().screen(), c.screen) << c.label;
        EXPECT_EQ(t.store().current_chapter, c.chapter) << c.label;
        EXPECT_EQ(t.store().followers, c.followers) << c.label;
        EXPECT_EQ(t.store().popularity, c.popularity) << c.label;
        EXPECT_EQ(t.store().player_name, c.name) << c.label;
        EXPECT_EQ(t.store().player_look, c.save ? 2 : 0) << c.label;
        const auto events = t.events_since(mark);
        ASSERT_GE(events.size(), 2u) << c.label;
        EXPECT_EQ(events[0], "play_once sfx_button") << c.label;
        EXPECT_EQ(events[1], "ads_remove_banner") << c.label;
        // With 18 the button sounds and the banner goes, but no music is stopped or started, since
        // no chapter opens.
        if (c.screen == main_menu_screen) {
            EXPECT_EQ(events.size(), 2u) << c.label;
            EXPECT_TRUE(t.runtime().exists("button_continue")) << "the menu stands as it was";
        }
    }
}

TEST(MainMenu, SocialLinksShowFromChapterFifteenAsTheSaveHoldsIt) {
    const struct {
        std::optional<std::string> saved;
        int held_before;  // what `store` held before the menu loaded the save
        bool shown;
    } cases[] = {
        {std::nullopt, 1, false}, {"1", 1, false}, {"14", 1, false}, {"14", 16, false},
        {"15", 1, true},          {"17", 1, true}, {"18", 1, true},  {std::nullopt, 15, true},
    };
    for (const auto& c : cases) {
        MenuGame t;
        if (c.saved) t.hold_save(save_with(*c.saved));
        // Set before the menu opens, so that a save has the last word: 14 over a held 16 hides the
        // links. With no save to load the held value counts, and 15 shows them.
        t.store().current_chapter = c.held_before;
        t.to_main_menu();
        const std::string label =
            c.saved.value_or("no save") + " over " + std::to_string(c.held_before);
        EXPECT_EQ(t.runtime().exists("button_main_twitter"), c.shown) << label;
        EXPECT_EQ(t.runtime().exists("button_main_facebook"), c.shown) << label;
    }
}

TEST(SocialLinks, APressOpensThePage) {
    const struct {
        std::string_view screen;
        std::string_view link;
        std::string_view url;
        std::string_view then;  // the screen after the press
    } cases[] = {
        {main_menu_screen, "button_main_twitter", "https://twitter.example/talvora",
         main_menu_screen},
        {main_menu_screen, "button_main_facebook", "https://facebook.example/talvora",
         main_menu_screen},
        // On the credits the press is also the tap anywhere that leaves for the main menu.
        {credits_screen, "button_credits_twitter", "https://twitter.example/talvora",
         main_menu_screen},
        {credits_screen, "button_credits_facebook", "https://facebook.example/talvora",
         main_menu_screen},
    };
    for (const auto& c : cases) {
        MenuGame t;
        // Chapter 15 is the first at which the main menu shows its links; the credits would have
        // theirs without it.
        t.hold_save(save_with("15"));
        t.to_main_menu();
        if (c.screen == credits_screen) t.press("button_credits");
        ASSERT_EQ(t.runtime().screen(), c.screen);
        const auto mark = t.record.events.size();
        t.press(c.link);
        const auto events = t.events_since(mark);
        ASSERT_FALSE(events.empty()) << c.link;
        EXPECT_EQ(events[0], "open_url " + std::string(c.url)) << c.link;
        EXPECT_EQ(t.runtime().screen(), c.then) << c.link;
    }
}

TEST(Credits, LinksStandWhateverChapterIsReached) {
    MenuGame t;
    t.to_main_menu();
    // At chapter 1 the main menu hides its own links, so finding the credits' links here shows
    // that they do not depend on progress.
    ASSERT_EQ(t.store().current_chapter, 1);
    t.press("button_credits");
    EXPECT_TRUE(t.runtime().exists("button_credits_twitter"));
    EXPECT_TRUE(t.runtime().exists("button_credits_facebook"));
}

TEST(MenuMusic, RunsOnThroughTheCreditsAndReplacesAChaptersMusic) {
    MenuGame t;
    t.to_main_menu();
    auto mark = t.record.events.size();
    t.press("button_credits");
    t.ticks(10);
    t.tap();
    EXPECT_EQ(t.runtime().screen(), main_menu_screen);
    // Going to the credits and back leaves just the button's sound. The main menu finds bgm_menu
    // already playing and does not start it over.
    EXPECT_EQ(t.events_since(mark), std::vector<std::string>{"play_once sfx_button"});
    EXPECT_EQ(t.audio.music(), "bgm_menu");

    // The bonus chapter's exit frame leads to the main menu.
    t.runtime().open_screen("myroom_chapter_17");
    // These two taps pass the title card and the closing frame. The mark is set after them, so the
    // events hold just what the third tap does by leaving the chapter.
    t.tap();
    t.tap();
    mark = t.record.events.size();
    t.tap();
    EXPECT_EQ(t.runtime().screen(), main_menu_screen);
    const std::vector<std::string> from_chapter = {"stop_all", "play_loop bgm_menu"};
    EXPECT_EQ(t.events_since(mark), from_chapter);
}

TEST(StayTuned, TwoTapsAfterChapterSixteenLeadToTheMainMenu) {
    MenuGame t;
    t.runtime().open_screen("myroom_chapter_16");
    t.tap();
    t.tap();  // the closing frame saves chapter 17
    t.tap();  // the exit frame
    EXPECT_EQ(t.runtime().screen(), stay_tuned_screen);
    EXPECT_TRUE(t.runtime().exists("menu_title_staytuned"));
    const auto mark = t.record.events.size();
    t.ticks(30);
    t.tap();
    EXPECT_EQ(t.runtime().screen(), credits_screen);
    EXPECT_EQ(t.audio.music(), "bgm_possible") << "the chapter's music runs on";
    EXPECT_TRUE(t.events_since(mark).empty()) << "neither screen plays or stops a sound";
    t.tap();
    EXPECT_EQ(t.runtime().screen(), main_menu_screen);
    const std::vector<std::string> menu_music = {"stop_all", "play_loop bgm_menu"};
    EXPECT_EQ(t.events_since(mark), menu_music);
    // The closing frame of chapter 16 saved 17, and opening the main menu has just loaded that
    // save.
    EXPECT_EQ(t.store().current_chapter, 17);
    t.press("button_continue");
    EXPECT_EQ(t.runtime().screen(), "myroom_chapter_17") << "the bonus chapter comes next";
}

TEST(BackKey, EndsTheAppOnTheTitleAndRestartsElsewhere) {
    const std::string_view screens[] = {main_menu_screen, credits_screen, stay_tuned_screen};
    {
        MenuGame t;
        const auto mark = t.record.events.size();
        t.run("key backspace\ntick\n");
        EXPECT_TRUE(t.runtime().quit_requested());
        EXPECT_EQ(t.events_since(mark), std::vector<std::string>{"quit"}) << "no restart";
    }
    for (auto screen : screens) {
        MenuGame t;
        t.runtime().open_screen(screen);
        // A value that the restart has to take back to 0.
        t.store().followers = 9;
        const auto mark = t.record.events.size();
        t.run("key backspace\ntick\n");
        EXPECT_FALSE(t.runtime().quit_requested()) << screen;
        EXPECT_EQ(t.runtime().screen(), first_screen) << screen;
        EXPECT_EQ(t.store().followers, 0) << screen;
        const auto events = t.events_since(mark);
        // The reopened title screen may add its own events after these two, so the count is a
        // lower bound.
        ASSERT_GE(events.size(), 2u) << screen;
        EXPECT_EQ(events[0], "ads_remove_banner") << screen;
        EXPECT_EQ(events[1], "restart") << screen;
    }
}

TEST(HeadPortrait, TheNameStandsUnderThePictureOnlyOnTheMainMenu) {
    const struct {
        std::string_view screen;
        std::string_view element;
        std::string name;
        int look;
        int frame;
        bool name_shown;
    } cases[] = {
        {main_menu_screen, "head_player_menu", "Sam", 2, 2, true},
        {main_menu_screen, "head_player_menu", "Sam", 3, 3, true},
        {main_menu_screen, "head_player_menu", "Sam", 9, 0, true},  // no such picture
        {main_menu_screen, "head_player_menu", "", 1, 1, false},
        {first_screen, "head_player", "Sam", 2, 0, false},
    };
    for (const auto& c : cases) {
        MenuGame t;
        // No save is held, so opening the menu leaves the name and look set here in place. On the
        // menu, look 9 falls back to picture 0 because the manifest has pictures 0 to 3; the
        // title's portrait shows picture 0 even with look 2.
        t.store().player_name = c.name;
        t.store().player_look = c.look;
        t.runtime().open_screen(c.screen);
        RecordingCanvas canvas;
        t.runtime().draw(canvas);
        const RecordingCanvas::Call* picture = nullptr;
        const RecordingCanvas::Call* name = nullptr;
        for (const auto& call : canvas.calls) {
            if (call.kind == RecordingCanvas::Call::Kind::picture && call.name == head_sprite) {
                picture = &call;
            }
            // The same text drawn in solid black is passed over, so the position and colour below
            // are checked on the coloured call. An empty name is ruled out first, as it would
            // match any empty text.
            if (call.kind == RecordingCanvas::Call::Kind::text && !c.name.empty() &&
                call.name == c.name && call.style.colors != solid(colors::black)) {
                name = &call;
            }
        }
        ASSERT_NE(picture, nullptr) << c.element;
        EXPECT_EQ(picture->frame, c.frame) << c.element << " look " << c.look;
        ASSERT_EQ(name != nullptr, c.name_shown) << c.element << " '" << c.name << "'";
        if (!name) continue;
        EXPECT_EQ(name->x, picture->x - 28);
        EXPECT_EQ(name->y, picture->y + 48) << "half the picture's height below its point";
        EXPECT_EQ(name->style.colors, system_text(player_label_color));
        EXPECT_EQ(name->style.alpha, 1.0f);
    }
}

// A name too wide for the 28-pixel rule is centred on the head instead, and one wider than the
// screen is cut short with an ellipsis; either way it stays on the screen.
TEST(HeadPortrait, ALongNameStaysCentredOnTheHeadAndOnTheScreen) {
    const struct {
        std::string name;
        bool cut;
    } cases[] = {
        {"Alexandra Christina", false},
        {std::string(60, 'W'), true},
        {std::string(200000, 'm'), true},
        {"Ma#" + std::string(300, 'x'), true},  // a second line is dropped with the cut
        {"#" + std::string(300, 'x'), true},    // and an empty first line leaves the ellipsis
        {[] {
             // An é takes two bytes in UTF-8, so this name of 400 bytes could be cut in the middle
             // of a character; the other names that are cut are plain ASCII.
             std::string accents;
             for (int i = 0; i < 200; ++i) accents += "\u00e9";
             return accents;
         }(),
         true},
    };
    for (const auto& c : cases) {
        MenuGame t;
        t.store().player_name = c.name;
        t.runtime().open_screen(main_menu_screen);
        const auto& head = dynamic_cast<const HeadPortrait&>(*t.runtime().find("head_player_menu"));
        const std::string& shown = head.shown_name();
        const float width = text_width(FontId::dialogue, shown);
        // Twenty bytes keep failure messages short, which matters for the name of 200000
        // characters.
        const std::string label = c.name.substr(0, 20);
        EXPECT_GE(head.name_x(), HeadPortrait::name_margin) << label;
        EXPECT_LE(head.name_x() + width, canvas_width - HeadPortrait::name_margin) << label;
        if (!c.cut) {
            EXPECT_EQ(shown, c.name);
            EXPECT_NEAR(head.name_x() + width / 2, 400, 1) << "centred on the head";
            continue;
        }
        // The ellipsis is three bytes in UTF-8, so what stands before them is the part of the name
        // that was kept.
        ASSERT_GE(shown.size(), 3u) << label;
        EXPECT_EQ(shown.substr(shown.size() - 3), "\u2026") << label;
        const std::size_t kept = shown.size() - 3;
        EXPECT_EQ(c.name.compare(0, kept, shown, 0, kept), 0) << "a start of the name";
        // c.name[kept] is the first byte dropped. UTF-8 continuation bytes have the form 10xxxxxx:
        // a cut inside é would leave 0xA9 there, and 0xA9 & 0xC0 is 0x80, while a cut before it
        // leaves 0xC3, which gives 0xC0.
        EXPECT_NE(static_cast<unsigned char>(c.name[kept]) & 0xC0, 0x80)
            << "cut between characters";
        EXPECT_EQ(shown.find('#'), std::string::npos) << label;
        // A name with a line break keeps at most what stands before the break, "Ma" or nothing,
        // and so cannot fill the row. For the others, less than 40 pixels of the row may stay
        // free.
        if (c.name.find('#') == std::string::npos) {
            EXPECT_GT(width, canvas_width - 2 * HeadPortrait::name_margin - 40) << "fills the row";
        }
        RecordingCanvas canvas;
        t.runtime().draw(canvas);
        // What the element reports as its text is not enough; the same text must reach the canvas.
        bool drawn = false;
        for (const auto& call : canvas.calls) drawn = drawn || call.name == shown;
        EXPECT_TRUE(drawn) << label;
    }
}

TEST(HeadPortrait, ShowsTheLookTheMenuLoaded) {
    MenuGame t;
    // Look 3 against the store's 0 at game start: the portrait has to show the look as it stands
    // after the menu has loaded the save, not before.
    t.hold_save(save_with("3", 50, 3));
    t.to_main_menu();
    EXPECT_EQ(dynamic_cast<const HeadPortrait&>(*t.runtime().find("head_player_menu")).frame(), 3);
}

// Every line of the credits and of the stay-tuned message stands on the canvas, the credits
// columns side by side without touching, and all of it above the links.
TEST(MenuText, FitsTheCanvas) {
    for (auto screen : {credits_screen, stay_tuned_screen}) {
        MenuGame t;
        t.runtime().open_screen(screen);
        RecordingCanvas canvas;
        t.runtime().draw(canvas);
        // Becomes the top edge of the highest element that can be pressed; where none has bounds
        // it stays at the foot of the canvas.
        float links_top = canvas_height;
        for (const Element* e : t.runtime().elements()) {
            if (auto box = e->bounds()) links_top = std::min(links_top, box->y);
        }
        std::vector<const RecordingCanvas::Call*> texts;
        for (const auto& call : canvas.calls) {
            if (call.kind == RecordingCanvas::Call::Kind::text && !call.name.empty()) {
                texts.push_back(&call);
            }
        }
        ASSERT_GE(texts.size(), 3u) << screen;
        // The left edge of the right column: the smallest x among texts that start in the right
        // half. If it is 420, a text of the left half has to end by 410. With no text in the right
        // half, the limit is the canvas edge less the same 10 pixels.
        float right_column = canvas_width;
        for (const auto* text : texts) {
            if (text->x >= canvas_width / 2) right_column = std::min(right_column, text->x);
        }
        for (const auto* text : texts) {
            const float width = canvas.text_width(FontId::dialogue, text->name);
            const float right_edge = text->x < canvas_width / 2 ? right_column : canvas_width;
            EXPECT_GE(text->x, 0) << text->name;
            EXPECT_LE(text->x + width, right_edge - 10) << text->name;
            EXPECT_GE(text->y, 0) << text->name;
            EXPECT_LE(text->y + 24, links_top) << text->name;
            EXPECT_EQ(text->style.colors, system_text()) << text->name;
        }
    }
}

}  // namespace
}  // namespace mw::test
