// Reading comfort: the player's settings and settings.ini, the Large text size, the history of
// lines, auto-advance, the settings and history panels and the corner controls that open them.
#include <gtest/gtest.h>

#include "chapters/story_checker.hpp"
#include "harness.hpp"
#include "platform/accessible.hpp"
#include "platform/text_metrics.hpp"
#include "state/player_settings.hpp"
#include "story/chapter_runner.hpp"
#include "story/choice_controls.hpp"
#include "story/history_panel.hpp"
#include "story/reading_aids.hpp"
#include "story/settings_panel.hpp"

namespace mw::test {
namespace {

using Kind = RecordingCanvas::Call::Kind;

// A manifest with the Large text size's option control too.
const std::string large_manifest =
    std::string(test_manifest) + "spr_button_choice_large 0 l.png 760 116 0 58\n";

// A second chapter, so that the history is seen to cross chapters.
constexpr std::string_view second_chapter = R"(chapter 2
title " Second"
music bgm_calm_night

@0
backdrop 0
Sophia: The second chapter.
@1
story: Its last line.
@2 close
@3 exit myroom_chapter_03
)";

// The first text drawn at a point's height band, in a canvas's calls.
const RecordingCanvas::Call* text_at(const RecordingCanvas& canvas, std::string_view text) {
    // The match is on the whole string, so a caption that merely contains the text is passed over,
    // and where it was drawn plays no part. The pointer goes into the canvas's own list of calls,
    // so it holds only while that canvas lives and records nothing more. Null means the text was
    // not drawn, which callers assert on before reading the style.
    for (const auto& c : canvas.calls) {
        if (c.kind == Kind::text && c.name == text) return &c;
    }
    return nullptr;
}

TEST(PlayerSettings, TheDefaultsAreTheGameAsItWasAndNothingIsWritten) {
    TestGame t(library({fixture_chapter}));
    // A default-built PlayerSettings is the reference for an untouched game, and the two audio
    // levels show that volumes of 100 reach the audio as 1.0.
    EXPECT_EQ(t.game->player_settings(), PlayerSettings{});
    EXPECT_EQ(t.audio.music_level, 1.0f);
    EXPECT_EQ(t.audio.sound_level, 1.0f);
    t.run("open myroom_chapter_01\ntap\ntick 600\n");
    EXPECT_EQ(t.store().current_frame, 1) << "no auto-advance";
    EXPECT_FALSE(t.memory.files.count(std::string(settings_file_name)));
    // Handing back the settings already in force must not create the file: the write hangs on a
    // difference, not on the call.
    t.game->change_settings(t.game->player_settings());
    EXPECT_FALSE(t.memory.files.count(std::string(settings_file_name))) << "no change, no write";
}

// Each setting, changed through scripted play as the panel changes it, does what it should,
// is written to settings.ini (never to the save) and is in force again after a restart of the
// program.
TEST(PlayerSettings, EachSettingActsAndSurvivesARestart) {
    // The check runs twice for each case, first in the game where the setting was changed and then
    // in a new game that has only read the file. It must therefore reach its own frame from the
    // title screen and lean on nothing the first game left in memory.
    struct Case {
        const char* name;
        const char* value;
        std::function<void(TestGame&)> check;
    };
    // Each value here has to differ from the setting's default. A case that set music_volume to
    // 100, for example, would write nothing, and the expectation of one "save settings.ini" event
    // would fail.
    const std::vector<Case> cases = {
        {"music_volume", "40",
         [](TestGame& t) {
             EXPECT_FLOAT_EQ(t.audio.music_level, 0.4f);
             EXPECT_FLOAT_EQ(t.audio.sound_level, 1.0f);
         }},
        {"sound_volume", "30", [](TestGame& t) { EXPECT_FLOAT_EQ(t.audio.sound_level, 0.3f); }},
        {"mute", "on",
         [](TestGame& t) {
             // Mute silences both levels while the two volumes stay at 100 in the settings, so the
             // levels sent to the audio come from the volume and the mute together.
             EXPECT_EQ(t.audio.music_level, 0.0f);
             EXPECT_EQ(t.audio.sound_level, 0.0f);
         }},
        {"text_size", "large",
         [](TestGame& t) {
             t.run("open myroom_chapter_01\ntap\ntick\n");
             RecordingCanvas canvas;
             t.runtime().draw(canvas);
             const auto* line = text_at(canvas, "Welcome.#Tap anywhere to continue.");
             ASSERT_NE(line, nullptr);
             EXPECT_EQ(line->style.font, FontId::dialogue_large);
             EXPECT_FLOAT_EQ(line->style.line_spacing, layout::large_text.line_spacing);
         }},
        {"auto_advance", "on",
         [](TestGame& t) {
             t.run("open myroom_chapter_01\ntap\ntick\ntap\ntick\n");
             // Confirming the look puts up the line whose reading time is measured next. After
             // that many ticks with no tap, the text must already be the following frame's.
             t.press("button_confirm_look");  // frame 2's line runs next
             t.ticks(reading_ticks("Tap the portrait, then Confirm.", AutoSpeed::normal));
             EXPECT_EQ(t.game->chapter_object(1)->scene().dialogue, "What do people call me?")
                 << "the line moved on by itself";
         }},
        {"auto_speed", "fast",
         [](TestGame& t) { EXPECT_EQ(t.game->player_settings().speed(), AutoSpeed::fast); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store stands outside the inner block so that it outlives the first game. It is the
        // only thing handed from that game to the second, which makes the second one a restart.
        MemoryFileStore disk;
        {
            TestGame t(library({fixture_chapter}), large_manifest, 7, &disk);
            // Events recorded while the game was being set up are dropped, so the comparison below
            // sees just what the one command did.
            t.record.events.clear();
            EXPECT_EQ(t.run(std::string("set-setting ") + c.name + " " + c.value + "\n"), "");
            EXPECT_EQ(t.record.events, std::vector<std::string>{"save settings.ini"});
            // This is looked at before the check runs, since some checks play into a chapter and
            // the question here is only what changing a setting writes.
            EXPECT_FALSE(disk.files.count("savegame.ini"));
            c.check(t);
        }
        TestGame again(library({fixture_chapter}), large_manifest, 7, &disk);
        const SettingInfo& row = *setting_row(c.name);
        // The comparison is made on the text form, the same words the command took, so one line
        // serves the numbers, the on/off settings and the named choices.
        EXPECT_EQ(setting_text(row, again.game->player_settings()), c.value);
        c.check(again);
    }
}

TEST(PlayerSettings, TheFileHoldsOneKeyASettingAndReadsBackWhatWasWritten) {
    // Three fields are changed and three left alone. The expected text still lists all six, so
    // defaults are written out as well, numbers bare and words in quotes.
    PlayerSettings s;
    s.music_volume = 70;
    s.text_size = static_cast<int>(TextSize::large);
    s.auto_speed = static_cast<int>(AutoSpeed::slow);
    MemoryFileStore files;
    ASSERT_TRUE(save_settings(s, files));
    EXPECT_EQ(files.files["settings.ini"],
              "[settings]\nmusic_volume=70\nsound_volume=100\nmute=\"off\"\n"
              "text_size=\"large\"\nauto_advance=\"off\"\nauto_speed=\"slow\"\n");
    EXPECT_EQ(load_settings(files), s);
}

// Two copies of the game on one folder each change a different setting: each change is laid
// over what the other wrote, so neither is lost, and a copy takes up the other's changes.
TEST(PlayerSettings, TwoCopiesOnOneFolderKeepEachOthersChanges) {
    MemoryFileStore shared;
    TestGame first(library({fixture_chapter}), test_manifest, 7, &shared);
    TestGame second(library({fixture_chapter}), test_manifest, 7, &shared);
    EXPECT_EQ(first.run("set-setting music_volume 30\n"), "");
    EXPECT_EQ(second.run("set-setting text_size large\n"), "");

    PlayerSettings both;
    both.music_volume = 30;
    both.text_size = static_cast<int>(TextSize::large);
    EXPECT_EQ(load_settings(shared), both);
    EXPECT_EQ(second.game->player_settings(), both);
}

// Whatever the file holds, each value that is not whole, in range and known is its default,
// and each good one is kept.
TEST(PlayerSettings, ADamagedFileGivesTheDefaults) {
    struct Case {
        const char* why;
        std::string text;
        PlayerSettings want;
    };
    PlayerSettings music_40;
    music_40.music_volume = 40;
    const std::vector<Case> cases = {
        {"empty", "", {}},
        {"not INI at all", std::string("\x00\xff\xfe garbage\n[[[\n=\n", 17), {}},
        {"another section", "[save1]\nmusic_volume=40\n", {}},
        {"out of range", "[settings]\nmusic_volume=140\nsound_volume=-5\nauto_speed=9\n", {}},
        {"not whole", "[settings]\nmusic_volume=40.5\nsound_volume=abc\n", {}},
        {"unknown words", "[settings]\nmute=\"maybe\"\ntext_size=\"huge\"\nauto_advance=1\n", {}},
        {"a number where words go", "[settings]\ntext_size=1\n", {}},
        {"one good value among the damaged",
         "[settings]\nmusic_volume=40\nsound_volume=\"\nmute=\"on\ntext_size=\n", music_40},
        {"cut off mid-line", "[settings]\nmusic_volume=40\nsound_vol", music_40},
        {"words as a person types them", "[settings]\nmute=ON\ntext_size=\"Large\"\n",
         [] {
             PlayerSettings s;
             s.mute = 1;
             s.text_size = static_cast<int>(TextSize::large);
             return s;
         }()},
    };
    for (const Case& c : cases) {
        MemoryFileStore files;
        files.files["settings.ini"] = c.text;
        EXPECT_EQ(load_settings(files), c.want) << c.why;
    }
}

// The six lines fail in different ways: an unknown setting, a number one past the top of 100, a
// word for a number, a number for a word, no value at all, and an unknown word. A refusal must
// leave both the settings and the files untouched.
TEST(PlayerSettings, ScriptedPlayRefusesWhatASettingCannotHold) {
    TestGame t;
    t.record.events.clear();
    for (const char* line :
         {"set-setting loudness 5", "set-setting music_volume 101", "set-setting music_volume loud",
          "set-setting text_size 1", "set-setting mute", "set-setting auto_speed warp"}) {
        EXPECT_NE(t.run(std::string(line) + "\n").find("\"error\""), std::string::npos) << line;
    }
    EXPECT_EQ(t.game->player_settings(), PlayerSettings{});
    EXPECT_TRUE(t.record.events.empty());
}

TEST(PlayerSettings, TheStateLineShowsTheSettingsThePanelAndTheHistory) {
    TestGame t(library({fixture_chapter}));
    // The panel is opened last because it takes the input from then on, and the taps before it are
    // needed to bring up the one line the history is expected to hold.
    t.run("set-setting text_size large\nopen myroom_chapter_01\ntap\ntick\nopen settings\n");
    const std::string state = t.play->state_line();
    EXPECT_NE(state.find("\"settings\": {\"music_volume\": 100, \"sound_volume\": 100, \"mute\": "
                         "\"off\", \"text_size\": \"large\", \"auto_advance\": \"off\", "
                         "\"auto_speed\": \"normal\"}"),
              std::string::npos)
        << state;
    EXPECT_NE(state.find("\"panel\": {\"kind\": \"settings\"}"), std::string::npos);
    EXPECT_NE(state.find("\"history\": [{\"speaker\": \"story\", \"name\": \"\", \"text\": "
                         "\"Welcome.#Tap anywhere to continue.\", \"taken\": false}]"),
              std::string::npos)
        << state;
}

// Auto-advance, left to run with no input at all, stops at every frame where the player must
// act, and moves on through every line frame between them.
TEST(AutoAdvance, NeverPassesALookANameOrAChoiceFrame) {
    TestGame t(library({fixture_chapter}));
    // The same 5000 ticks are given at each stop. Frame 2 gets through within them by itself,
    // which shows they are long enough for a line to move on, so a frame still standing afterwards
    // is really waiting for the player.
    t.run("set-setting auto_advance on\nset-setting auto_speed fast\nopen myroom_chapter_01\n");
    t.ticks(5000);
    EXPECT_EQ(t.store().current_frame, 0) << "the title card waits for a tap";
    t.tap();
    t.ticks(5000);
    EXPECT_EQ(t.store().current_frame, 1) << "at the look frame";
    t.tap();
    ASSERT_TRUE(t.runtime().exists("button_confirm_look"));
    t.ticks(5000);
    EXPECT_EQ(t.store().current_frame, 1) << "the look is still being chosen";
    t.press("button_confirm_look");
    t.ticks(5000);
    // The counter names the frame that runs next, not the one whose line is on screen. Here frame
    // 2's line is up while the counter reads 3.
    EXPECT_EQ(t.store().current_frame, 3) << "frame 2 moved on by itself; the name frame waits";
    EXPECT_FALSE(t.prompt());
    t.tap();
    ASSERT_TRUE(t.prompt());
    t.ticks(5000);
    ASSERT_TRUE(t.prompt()) << "the game stands still under the prompt";
    // Once the name is given, the greeting and then frame 4's line follow without a tap, which
    // takes the counter from 4 to 5, where the choice frame holds it until a tap brings up the
    // options.
    t.prompt()->answer("Sam");
    t.ticks(5000);
    EXPECT_EQ(t.store().current_frame, 5) << "frame 4 moved on by itself; the choice waits";
    EXPECT_FALSE(t.runtime().group_exists(default_choice));
    t.tap();
    t.ticks(5000);
    EXPECT_EQ(t.store().current_frame, 5);
    EXPECT_TRUE(t.runtime().group_exists(default_choice)) << "the options wait for a press";
    t.press("button_choice_b");
    t.ticks(5000);
    EXPECT_EQ(t.store().current_frame, 10) << "through the reply and the lines to the close";
    EXPECT_TRUE(t.saved().empty()) << "the closing frame waits for a tap";
}

TEST(AutoAdvance, WaitsALineItsReadingTimeAndATapStillAdvancesAtOnce) {
    TestGame t(library({fixture_chapter}));
    t.run("set-setting auto_advance on\nopen myroom_chapter_01\ntap\ntick\ntap\ntick\n");
    t.press("button_confirm_look");
    t.tap();  // at once, long before frame 1's line has stood its time
    EXPECT_EQ(t.game->chapter_object(1)->scene().dialogue, "What do people call me?");
    t.tap();
    ASSERT_TRUE(t.prompt());
    t.prompt()->answer("Sam");  // "Hi, Sam!" at frame 3, frame 4 next
    // Checking at one tick short and again at the full count pins the wait exactly: the counter
    // must still read 4 after wait - 1 ticks and must read 5 after one more.
    const int wait = reading_ticks("Hi, Sam!", AutoSpeed::normal);
    t.ticks(wait - 1);
    EXPECT_EQ(t.store().current_frame, 4);
    t.ticks(1);
    EXPECT_EQ(t.store().current_frame, 5) << "moved on after exactly its reading time";
    EXPECT_EQ(t.game->chapter_object(1)->scene().dialogue, "Four.");
    // Only the order of the waits is held here, fast below normal below slow and a short line
    // below a long one, so the speeds can be tuned without touching this test.
    EXPECT_LT(reading_ticks("Four.", AutoSpeed::fast), reading_ticks("Four.", AutoSpeed::normal));
    EXPECT_LT(reading_ticks("Four.", AutoSpeed::normal), reading_ticks("Four.", AutoSpeed::slow));
    EXPECT_LT(reading_ticks("Four.", AutoSpeed::normal),
              reading_ticks("Four, and a much longer line.", AutoSpeed::normal));
}

// The setting changed while a chapter stands takes effect there at once; with it off the chapter
// has nothing that needs a tick while a line stands.
TEST(AutoAdvance, TurnedOnOrOffInAChapterActsAtOnce) {
    TestGame t(library({fixture_chapter}));
    t.run("open myroom_chapter_01\ntap\ntick\n");
    // The element of this name is present in the runtime only while the setting is on. It must
    // come and go with the command itself, with no tick between, which is why the checks follow
    // directly.
    EXPECT_FALSE(t.runtime().exists("auto_advance"));
    t.run("set-setting auto_advance on\n");
    EXPECT_TRUE(t.runtime().exists("auto_advance"));
    t.run("tap\ntick\n");
    t.press("button_confirm_look");
    t.ticks(reading_ticks("Tap the portrait, then Confirm.", AutoSpeed::normal) + 1);
    EXPECT_EQ(t.store().current_frame, 3) << "frame 2 ran by itself";
    t.tap();
    t.prompt()->answer("Sam");
    // The setting goes off while the greeting is still waiting out its time. The pending move has
    // to be dropped with it, or the counter would pass 4 during the ticks below.
    t.run("set-setting auto_advance off\n");
    EXPECT_FALSE(t.runtime().exists("auto_advance"));
    t.ticks(5000);
    EXPECT_EQ(t.store().current_frame, 4) << "off again: the line waits for a tap";
}

TEST(History, KeepsTheLastTwoHundredLinesWithTheOptionsTakenBetweenThem) {
    History h;
    for (int i = 0; i < 250; ++i) {
        h.on_line({"Sophia", "Sophia", "line " + std::to_string(i)});
        if (i % 50 == 10) h.on_option_taken(0, "option after " + std::to_string(i));
    }
    // Only spoken lines count towards the limit, so the entries can number more than 200: here 200
    // lines and 4 options.
    EXPECT_EQ(h.lines(), History::most_lines);
    EXPECT_EQ(h.entries().front().text, "line 50") << "the oldest fifty went";
    EXPECT_EQ(h.entries().back().text, "line 249");
    int taken = 0;
    for (const HistoryEntry& e : h.entries()) taken += e.taken;
    EXPECT_EQ(taken, 4) << "the options of the lines kept, and only those";
    EXPECT_TRUE(h.entries()[11].taken);
    EXPECT_EQ(h.entries()[11].text, "option after 60");
}

TEST(History, CrossesChaptersAndARestartEmptiesIt) {
    TestGame t(library({fixture_chapter, second_chapter}));
    t.run("open myroom_chapter_01\ntap\ntick\ntap\ntick\n");
    t.press("button_confirm_look");
    t.tap();
    t.prompt()->answer("Sam");
    t.tap();
    t.tap();
    t.press("button_choice_a");
    t.run("tick 20\nopen myroom_chapter_02\ntap\ntick\n");
    // This refers to the game's live list and is no copy, so everything expected of the two
    // chapters is checked before the restart key empties it.
    const auto& e = t.game->history.entries();
    ASSERT_GE(e.size(), 7u);
    EXPECT_EQ(e.front().text, "Welcome.#Tap anywhere to continue.");
    const auto taken = std::find_if(e.begin(), e.end(), [](auto& x) { return x.taken; });
    ASSERT_NE(taken, e.end());
    EXPECT_EQ(taken->text, "First");
    // The option has to be recorded before the reply it leads to, so that the history reads in the
    // order the player met them.
    EXPECT_EQ(std::next(taken)->text, "I said A.");
    EXPECT_EQ(e.back(), (HistoryEntry{"Sophia", "Sophia", "The second chapter.", false}));
    t.run("key backspace\ntick\n");
    EXPECT_TRUE(t.game->history.entries().empty());
}

// The corner controls open their panels, and the touch that pressed one never advances the
// line; the panel then takes every input until its own control closes it.
TEST(CornerControls, OpenTheirPanelsWithoutAdvancing) {
    for (const char* control : {"button_chapter_settings", "button_chapter_history"}) {
        SCOPED_TRACE(control);
        TestGame t(library({fixture_chapter}));
        t.run("open myroom_chapter_01\ntap\ntick\n");
        // The text is copied before the press, so the later comparison is with what was shown then
        // and not with the scene as it has become.
        const std::string line = t.game->chapter_object(1)->scene().dialogue;
        t.press(control);
        EXPECT_EQ(t.store().current_frame, 1);
        EXPECT_EQ(t.game->chapter_object(1)->scene().dialogue, line);
        ASSERT_FALSE(t.runtime().overlays().empty());
        // The runtime's own tick count is the measure of the chapter standing still: after a tap
        // and 30 more ticks under the panel it must be the same number.
        const std::uint64_t tick = t.runtime().tick();
        t.tap();
        t.ticks(30);
        EXPECT_EQ(t.runtime().tick(), tick) << "the chapter waits while the panel is open";
        // Both panels keep their close control in the top right corner: 88 square, starting 96 in
        // from the right edge and 8 down, which leaves a margin of 8 on both sides. The tap at 40,
        // 40 inside it lands near the middle.
        const Rect close = std::string_view(control) == "button_chapter_settings"
                               ? Rect{SettingsPanel::box.x + SettingsPanel::box.w - 96,
                                      SettingsPanel::box.y + 8, 88, 88}
                               : Rect{HistoryPanel::box.x + HistoryPanel::box.w - 96,
                                      HistoryPanel::box.y + 8, 88, 88};
        t.runtime().post(InputEvent::tap_at(close.x + 40, close.y + 40));
        t.runtime().step();
        EXPECT_TRUE(t.runtime().overlays().empty());
        EXPECT_EQ(t.store().current_frame, 1) << "the closing tap moved nothing on either";
    }
}

TEST(SettingsPanel, ATapOnAControlChangesItsSettingAndKeysCloseIt) {
    TestGame t;
    t.run("open settings\n");
    auto* panel = t.runtime().overlays().top_as<SettingsPanel>();
    ASSERT_NE(panel, nullptr);
    // The controls are read once, before the first tap. The later taps reuse these boxes, so they
    // also rely on the controls staying where they are when the text size changes.
    const auto controls = panel->controls();
    // For a volume the value is a signed step added to the present level; for the other settings
    // it is the value to take. A pair that matches no control is reported as a failure, so that a
    // renamed setting cannot pass by tapping nothing.
    auto tap = [&](std::string_view setting, int value) {
        for (const auto& c : controls) {
            if (c.setting == setting && c.value == value) {
                t.runtime().post(InputEvent::tap_at(c.box.x + c.box.w / 2, c.box.y + c.box.h / 2));
                t.runtime().step();
                return;
            }
        }
        ADD_FAILURE() << "no control for " << setting;
    };
    tap("music_volume", -volume_step);
    tap("music_volume", -volume_step);
    tap("sound_volume", volume_step);  // already at the top
    tap("text_size", 1);
    tap("auto_advance", 1);
    tap("auto_speed", 2);
    tap("mute", 1);
    PlayerSettings want;
    // Two steps down from 100 give 80, so one step is 10. The sound volume is left at its default
    // in the wanted settings because a step up from 100 must stay at 100.
    want.music_volume = 80;
    want.text_size = 1;
    want.auto_advance = 1;
    want.auto_speed = 2;
    want.mute = 1;
    EXPECT_EQ(t.game->player_settings(), want);
    EXPECT_EQ(load_settings(t.memory), want) << "each change was written";
    EXPECT_EQ(t.run("close\n"), "");
    for (Key key : {Key::escape, Key::back, Key::enter}) {
        t.run("open settings\n");
        t.runtime().post(InputEvent::key_press(key));
        t.runtime().step();
        EXPECT_TRUE(t.runtime().overlays().empty());
        // Had a key also reached the screen beneath, it could have left the title, so the screen's
        // name is checked after each one.
        EXPECT_EQ(t.runtime().screen(), "myroom_title") << "the key went to the panel alone";
    }
}

// The main menu's settings control opens the same panel; a settings file the machine refuses to
// write costs only the file: the change is in force for this run, and nothing else happens.
TEST(SettingsPanel, OpensFromTheMainMenuAndAFailedWriteKeepsTheChange) {
    TestGame t({}, std::string(test_manifest) + "spr_button_settings 0 s.png 72 72 36 36\n");
    t.run("open myroom_mainmenu\ntick 60\n");
    // Writes start to fail only once the menu is up, so that nothing before the change of setting
    // is affected. The command must still answer without an error, and the new level must reach
    // the audio.
    t.memory.fail_writes = true;
    t.press("button_settings");
    ASSERT_NE(t.runtime().overlays().top_as<SettingsPanel>(), nullptr);
    EXPECT_EQ(t.run("set-setting music_volume 30\n"), "");
    EXPECT_FLOAT_EQ(t.audio.music_level, 0.3f);
    EXPECT_FALSE(t.memory.files.count(std::string(settings_file_name)));
    t.run("key escape\ntick\n");
    EXPECT_TRUE(t.runtime().overlays().empty());
    EXPECT_EQ(t.runtime().screen(), "myroom_mainmenu") << "Escape closed the panel, not the menu";
}

TEST(HistoryPanel, ScrollsByDragWheelAndKeysWithTheNewestAtTheBottom) {
    TestGame t;
    for (int i = 0; i < 100; ++i) {
        t.game->history.on_line({"story", "", "Line " + std::to_string(i) + "."});
    }
    t.run("open history\n");
    auto* panel = t.runtime().overlays().top_as<HistoryPanel>();
    ASSERT_NE(panel, nullptr);
    // The list has to be taller than the panel, or the scroll would be held at 0 and the checks
    // below would show nothing.
    ASSERT_GT(panel->most_scroll(), 0);
    EXPECT_EQ(panel->shown_rows().back(), "Line 99.");
    t.run("drag 100\ntick\n");
    // Scroll is measured from the newest line: 0 is the bottom, and it grows towards the older
    // ones. Dragging down by 100 therefore raises it to 100, and one wheel notch of -1 takes three
    // line spacings off again.
    EXPECT_FLOAT_EQ(panel->scroll(), 100);
    t.run("wheel -1\ntick\n");
    EXPECT_FLOAT_EQ(panel->scroll(), 100 - 3 * layout::line_spacing);
    t.run("key home\ntick\n");
    EXPECT_FLOAT_EQ(panel->scroll(), panel->most_scroll());
    EXPECT_EQ(panel->shown_rows().front(), "Line 0.");
    t.run("key down\ntick\nkey pagedown\ntick\n");
    EXPECT_LT(panel->scroll(), panel->most_scroll());
    // A drag far beyond the end must stop at exactly 0. The key press after it then gives a plain
    // one line spacing, which would not come out if the excess had been remembered.
    t.run("drag -100000\ntick\n");
    EXPECT_EQ(panel->scroll(), 0) << "never past the newest line";
    t.run("key up\ntick\n");
    EXPECT_FLOAT_EQ(panel->scroll(), layout::line_spacing);
    EXPECT_EQ(t.run("close\n"), "");
    EXPECT_TRUE(t.runtime().overlays().empty());
}

TEST(LargeText, TheOptionsStandTallerInTheirOwnControlsWithCentredCaptions) {
    TestGame t(library({fixture_chapter}), large_manifest);
    t.run("set-setting text_size large\nopen myroom_chapter_01\ntap\ntick\ntap\ntick\n");
    t.press("button_confirm_look");
    t.tap();
    t.prompt()->answer("Sam");
    t.tap();
    t.tap();
    RecordingCanvas canvas;
    t.runtime().draw(canvas);
    // Starting from the panel's bottom edge and moving down to each option's own bottom, one
    // comparison covers both the gap below the panel and any overlap between neighbours.
    float last_bottom = layout::large_text.panel_bottom;
    for (int option = 0; option < 3; ++option) {
        const Element* e = t.runtime().find(ChoiceButton::name_for(option));
        ASSERT_NE(e, nullptr);
        const Rect box = *e->bounds();
        // The height is that of the Large control in the manifest, 760 by 116, so this also shows
        // which control was used.
        EXPECT_FLOAT_EQ(box.h, 116);
        EXPECT_GE(box.y, last_bottom) << "below the panel and the option before";
        last_bottom = box.y + box.h;
    }
    const auto* caption = text_at(canvas, "Third");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->style.font, FontId::dialogue_large);
    const Rect third = *t.runtime().find("button_choice_c")->bounds();
    // The caption's y is the top of its line of text, so half the line height is added to get its
    // middle. One unit of slack allows for rounding.
    EXPECT_NEAR(caption->y + line_height(FontId::dialogue_large) / 2, third.y + third.h / 2, 1);
    EXPECT_LE(last_bottom, layout::history_corner.y);
}

// The story checker holds every line and caption to the Large layout as well.
TEST(LargeText, TheCheckerHoldsLinesAndCaptionsToIt) {
    TextFit fit;
    fit.measure = [](std::string_view s) { return 10.0f * static_cast<float>(s.size()); };
    fit.large_measure = [](std::string_view s) { return 25.0f * static_cast<float>(s.size()); };
    const std::string long_line(150, 'a');
    std::string words;
    for (int i = 0; i < 28; ++i) words += "word ";
    const std::string script =
        "chapter 1\ntitle \" Fixture\"\nmusic bgm_possible\n\n@0\nstory: " + words + "\n";
    std::vector<Fault> faults;
    ChapterScript parsed = parse_script("chapter_01.story", script, faults);
    check_script(parsed, fit, faults);
    // One particular message is searched for and the faults are not counted, so any others that
    // this very short script draws do not matter.
    const bool large_fault = std::any_of(faults.begin(), faults.end(), [](const Fault& f) {
        return f.message.find("at the Large text size; the dialogue panel holds 4") !=
               std::string::npos;
    });
    EXPECT_TRUE(large_fault) << "140 characters are two lines at the standard size, 5 at Large";
    const bool standard_fault = std::any_of(faults.begin(), faults.end(), [](const Fault& f) {
        return f.message.find("runs to") != std::string::npos &&
               f.message.find("Large") == std::string::npos;
    });
    EXPECT_FALSE(standard_fault);
}

// What a screen reader finds: on a choice frame the options, each under its caption where it is
// drawn, and using one picks that option as a finger's tap would; under an open panel only the
// panel's own controls, since it takes every input.
TEST(ScreenReader, FindsTheOptionsAndThePanelsAndUsesThemAsATap) {
    TestGame t(library({fixture_chapter}));
    t.run("open myroom_chapter_01\ntap\ntick\ntap\ntick\n");
    t.press("button_confirm_look");
    t.tap();
    t.tap();
    t.prompt()->answer("Sam");
    t.tap();
    const auto line = describe_screen(t.runtime());
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.front().label, "Continue");
    EXPECT_TRUE(line.front().anywhere) << "the line moves on by a tap anywhere";
    t.tap();
    ASSERT_TRUE(t.runtime().group_exists(default_choice));
    std::vector<Described> options;
    // The screen is described afresh after the tap, because the earlier list tells only what stood
    // there when it was made.
    for (const Described& d : describe_screen(t.runtime())) {
        EXPECT_NE(d.label, "Continue") << "no tap anywhere while the options stand";
        if (d.label == "First" || d.label == "Second" || d.label == "Third") options.push_back(d);
    }
    ASSERT_EQ(options.size(), 3u);
    const Rect b = *t.runtime().find("button_choice_b")->bounds();
    // The second option's described box must match the real control in place and height, since the
    // tap made from it is sent to the runtime like a finger's.
    EXPECT_FLOAT_EQ(options[1].box.y, b.y);
    EXPECT_FLOAT_EQ(options[1].box.h, b.h);
    t.runtime().post(tap_for(options[1]));
    t.ticks(200);
    EXPECT_EQ(t.game->chapter_object(1)->scene().dialogue, "I said B.");

    t.press("button_chapter_settings");
    const auto panel = describe_screen(t.runtime());
    ASSERT_FALSE(panel.empty());
    EXPECT_EQ(panel.back().label, "Close settings");
    for (const Described& d : panel) EXPECT_NE(d.label, "Continue");
    const auto large = std::find_if(panel.begin(), panel.end(), [](const Described& d) {
        return d.label == "Text size: Large";
    });
    ASSERT_NE(large, panel.end());
    // The Large control is not marked as pressed yet, as the standard size is in force. Using it
    // must then change the setting just as a tap on the panel does.
    EXPECT_FALSE(large->pressed);
    t.runtime().post(tap_for(*large));
    t.runtime().step();
    EXPECT_EQ(t.game->player_settings().size(), TextSize::large);
    // The close control is the last in the panel's list, so it is fetched again by position from a
    // new description taken after the text size changed.
    t.runtime().post(tap_for(describe_screen(t.runtime()).back()));
    t.runtime().step();
    EXPECT_TRUE(t.runtime().overlays().empty()) << "the panel's close control, used by its button";
}

}  // namespace
}  // namespace mw::test
