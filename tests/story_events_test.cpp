// The story's events: what a chapter reports to its listeners (a history of lines, an
// auto-advance, a screen reader), the one `advance()` a tap and an auto-advance share, and the
// two listeners the game has: the announcer and scripted play's lines.
#include <gtest/gtest.h>

#include "harness.hpp"
#include "story/chapter_runner.hpp"

namespace mw::test {
namespace {

struct Heard : StoryListener {
    void on_chapter_opened(int number, std::string_view label, std::string_view title) override {
        events.push_back("opened " + std::to_string(number) + " " + std::string(label) + "|" +
                         std::string(title));
    }
    void on_line(const ShownLine& l) override {
        events.push_back("line " + l.speaker + "|" + l.name + "|" + l.text);
    }
    void on_options(const std::vector<std::string>& captions) override {
        std::string all;
        for (const auto& c : captions) all += (all.empty() ? "" : "|") + c;
        events.push_back("options " + all);
    }
    void on_option_taken(int option, std::string_view caption) override {
        events.push_back("taken " + std::to_string(option) + " " + std::string(caption));
    }
    std::vector<std::string> events;
};

// Plays the fixture chapter through, option C at the choice; `advance` moves the story on
// where a tap would.
void play_through(TestGame& t, const std::function<void()>& advance) {
    t.runtime().open_screen("myroom_chapter_01");
    advance();                       // frame 0
    advance();                       // the look frame
    t.press("button_confirm_look");  // frame 2 runs in the same press
    advance();                       // the name frame opens the prompt
    ASSERT_TRUE(t.prompt());
    t.prompt()->answer("Sam");
    advance();  // frame 4
    advance();  // the choice frame
    advance();  // a second tap offers nothing new
    t.press("button_choice_c");
    for (int i = 0; i < 3; ++i) advance();  // the reply is the timer's, not a tap's
    t.ticks(9);
    for (int i = 0; i < 4; ++i) advance();  // frames 7 to 9, and the closing frame's none
}

// What the fixture chapter reports, played as above.
std::vector<std::string> fixture_story(int followers) {
    return {
        "opened 1 Chapter 01| Fixture",
        "line story||Welcome.#Tap anywhere to continue.",
        "line story||Tap the portrait, then Confirm.",
        "line player|Player|What do people call me?",
        "line story||Hi, Sam!",
        "line Sophia|Sophia|Four.",
        "line player|Sam|Which one?",
        "options First|Second|Third",
        "taken 2 Third",
        "line Sophia|Sophia|You said C.",
        "line Sophia|Sophia|Friends.",
        "line story||You have " + std::to_string(followers) + " followers.",
        "line story||A whistle.",
    };
}

TEST(StoryEvents, EveryListenerHearsTheChapterLinesOptionsAndTheOptionTaken) {
    TestGame t(library({fixture_chapter}));
    Heard first, second;
    t.game->story_events.listen(first);
    t.game->story_events.listen(second);
    t.game->story_events.listen(second);  // listening twice still hears each event once
    play_through(t, [&] { t.tap(); });
    const auto story = fixture_story(t.store().followers);
    EXPECT_EQ(first.events, story);
    EXPECT_EQ(second.events, story);

    t.game->story_events.stop_listening(second);
    t.runtime().open_screen("myroom_chapter_01");
    EXPECT_EQ(first.events.back(), "opened 1 Chapter 01| Fixture");
    EXPECT_EQ(second.events.size(), story.size()) << "it no longer listens";
}

TEST(StoryEvents, AdvanceRunsTheStepATapWould) {
    TestGame tapped(library({fixture_chapter})), advanced(library({fixture_chapter}));
    Heard by_tap, by_advance;
    tapped.game->story_events.listen(by_tap);
    advanced.game->story_events.listen(by_advance);
    play_through(tapped, [&] { tapped.tap(); });
    play_through(advanced, [&] {
        ChapterObject* c = advanced.game->chapter_object(1);
        ASSERT_NE(c, nullptr);
        c->advance();
        advanced.ticks(1);
    });
    EXPECT_EQ(by_advance.events, by_tap.events);
    EXPECT_EQ(advanced.store(), tapped.store());
}

TEST(StoryEvents, AScreenReaderHearsTheStoryAndWithoutOneNothingIsSaid) {
    for (bool screen_reader : {false, true}) {
        TestGame t(library({fixture_chapter}));
        t.announcer.screen_reader = screen_reader;
        t.record.events.clear();
        play_through(t, [&] { t.tap(); });
        std::vector<std::string> said;
        for (const auto& e : t.record.events) {
            if (e.starts_with("say ")) said.push_back(e.substr(4));
        }
        if (!screen_reader) {
            EXPECT_TRUE(said.empty());
            continue;
        }
        const std::vector<std::string> expected = {
            "Chapter 01: Fixture",
            "Welcome. Tap anywhere to continue.",
            "Tap the portrait, then Confirm.",
            "Player: What do people call me?",
            "Hi, Sam!",
            "Sophia: Four.",
            "Sam: Which one?",
            "Option A: First",
            "Option B: Second",
            "Option C: Third",
            "Sophia: You said C.",
            "Sophia: Friends.",
            "You have " + std::to_string(t.store().followers) + " followers.",
            "A whistle.",
        };
        EXPECT_EQ(said, expected);
    }
}

TEST(StoryEvents, TheStateLineListsTheLinesShownSinceThePreviousOne) {
    TestGame t(library({fixture_chapter}));
    const std::string first = t.run(
        "open myroom_chapter_01\ntap\ntick\ntap\ntick\npress button_confirm_look\ntick\n"
        "state\n");
    EXPECT_NE(first.find("\"lines\": [{\"speaker\": \"story\", \"name\": \"\", \"text\": "
                         "\"Welcome.#Tap anywhere to continue.\"}, {\"speaker\": \"story\", "
                         "\"name\": \"\", \"text\": \"Tap the portrait, then Confirm.\"}, "
                         "{\"speaker\": \"player\", \"name\": \"Player\", \"text\": \"What do "
                         "people call me?\"}]"),
              std::string::npos)
        << first;
    EXPECT_NE(t.run("state\n").find("\"lines\": []"), std::string::npos);
}

}  // namespace
}  // namespace mw::test
