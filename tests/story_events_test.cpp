// The story's events: what a chapter reports to its listeners (a history of lines, an
// auto-advance, a screen reader), the one `advance()` a tap and an auto-advance share, and the
// two listeners the game has: the announcer and scripted play's lines.
#include <gtest/gtest.h>

#include "harness.hpp"
#include "story/chapter_runner.hpp"

namespace mw::test {
namespace {

constexpr std::string_view chapter = R"(chapter 1
title " Fixture"
music bgm_possible
@0
backdrop 0
story: Welcome.#Tap anywhere.
@1 look
story: Pick a look.
@2
player: Name?
@3 name
story: Hi, {name}!
@4 choice
Sophia: Which one?
option A: First
option B: Second
option C: Third
@5 reply
if choice A
player: I said A.
if choice B
player: I said B.
if choice C
Sophia: You said C.
@6 close
@7 exit myroom_chapter_02
)";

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

// Plays the fixture through, option C at the choice; `advance` moves the story on where a tap
// would.
void play_through(TestGame& t, const std::function<void()>& advance) {
    t.runtime().open_screen("myroom_chapter_01");
    advance();                       // frame 0
    advance();                       // the look frame
    t.press("button_confirm_look");  // frame 2 runs in the same press
    advance();                       // the name frame opens the prompt
    ASSERT_TRUE(t.prompt());
    t.prompt()->answer("Sam");
    advance();  // the choice frame
    advance();  // a second tap offers nothing new
    t.press("button_choice_c");
    for (int i = 0; i < 3; ++i) advance();  // the reply is the timer's, not a tap's
    t.ticks(9);
    advance();  // the closing frame shows no line
}

const std::vector<std::string> fixture_story = {
    "opened 1 Chapter 01| Fixture",   "line story||Welcome.#Tap anywhere.",
    "line story||Pick a look.",       "line player|Player|Name?",
    "line story||Hi, Sam!",           "line Sophia|Sophia|Which one?",
    "options First|Second|Third",     "taken 2 Third",
    "line Sophia|Sophia|You said C.",
};

TEST(StoryEvents, EveryListenerHearsTheChapterLinesOptionsAndTheOptionTaken) {
    TestGame t(library({chapter}));
    Heard first, second;
    t.game->story_events.listen(first);
    t.game->story_events.listen(second);
    t.game->story_events.listen(second);  // listening twice still hears each event once
    play_through(t, [&] { t.tap(); });
    EXPECT_EQ(first.events, fixture_story);
    EXPECT_EQ(second.events, fixture_story);

    t.game->story_events.stop_listening(second);
    t.runtime().open_screen("myroom_chapter_01");
    EXPECT_EQ(first.events.back(), "opened 1 Chapter 01| Fixture");
    EXPECT_EQ(second.events.size(), fixture_story.size()) << "it no longer listens";
}

TEST(StoryEvents, AdvanceRunsTheStepATapWould) {
    TestGame tapped(library({chapter})), advanced(library({chapter}));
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
        TestGame t(library({chapter}));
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
            "Welcome. Tap anywhere.",
            "Pick a look.",
            "Player: Name?",
            "Hi, Sam!",
            "Sophia: Which one?",
            "Option A: First",
            "Option B: Second",
            "Option C: Third",
            "Sophia: You said C.",
        };
        EXPECT_EQ(said, expected);
    }
}

TEST(StoryEvents, TheStateLineListsTheLinesShownSinceThePreviousOne) {
    TestGame t(library({chapter}));
    const std::string first = t.run(
        "open myroom_chapter_01\ntap\ntick\ntap\ntick\npress button_confirm_look\ntick\n"
        "state\n");
    EXPECT_NE(first.find("\"lines\": [{\"speaker\": \"story\", \"name\": \"\", \"text\": "
                         "\"Welcome.#Tap anywhere.\"}, {\"speaker\": \"story\", \"name\": \"\", "
                         "\"text\": \"Pick a look.\"}, {\"speaker\": \"player\", \"name\": "
                         "\"Player\", \"text\": \"Name?\"}]"),
              std::string::npos)
        << first;
    EXPECT_NE(t.run("state\n").find("\"lines\": []"), std::string::npos);
}

}  // namespace
}  // namespace mw::test
