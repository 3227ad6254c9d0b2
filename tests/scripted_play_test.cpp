#include <gtest/gtest.h>

#include "harness.hpp"

namespace mw::test {
namespace {

constexpr std::string_view chapter = R"(chapter 1
title " T"
music bgm_possible
@0
backdrop 0
story: Hello.
@1 look
story: Pick a look.
@2
player: Name?
@3 name
story: Hi, {name}!
@4 close
@5 exit myroom_chapter_02
)";

std::vector<std::string> lines(const std::string& out) {
    std::vector<std::string> result;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);) result.push_back(l);
    return result;
}

TEST(ScriptedPlay, StateLineHoldsTheDocumentedKeys) {
    TestGame t(library({chapter}));
    auto out = lines(t.run("open myroom_chapter_01\ntap\ntick\nstate\n"));
    ASSERT_EQ(out.size(), 1u);
    for (std::string_view key :
         {"\"tick\": ", "\"screen\": \"myroom_chapter_01\"", "\"store\": {",
          "\"chapter\": {\"character\": \"story\"", "\"backdrop\": 0", "\"temp_love\": null",
          "\"reply_timer\": null", "\"elements\": [", "\"music\": \"bgm_possible\"",
          "\"prompt\": null", "\"message\": null", "\"events\": [\"ads_init"}) {
        EXPECT_NE(out[0].find(key), std::string::npos) << key << " in " << out[0];
    }
    auto again = lines(t.run("state\n"));
    EXPECT_NE(again[0].find("\"events\": []"), std::string::npos)
        << "events are since the last line";
}

TEST(ScriptedPlay, BadCommandsPrintOneErrorAndChangeNothing) {
    TestGame t(library({chapter}));
    const std::string bad[] = {"dance",
                               "press nothing_here",
                               "key f",
                               "answer \"x\"",
                               "cancel",
                               "ok",
                               "open myroom_nowhere",
                               "set nosuch 1",
                               "set followers many",
                               "set player_name Sam",
                               "tick -1",
                               "tap 10",
                               "answer unquoted"};
    Store before = t.store();
    for (const auto& command : bad) {
        auto out = lines(t.run(command + "\n"));
        ASSERT_EQ(out.size(), 1u) << command;
        EXPECT_EQ(out[0].rfind("{\"error\": ", 0), 0u) << command;
    }
    EXPECT_EQ(t.store(), before);
}

TEST(ScriptedPlay, PromptAnswersAreJsonStrings) {
    const struct {
        std::string answer;
        std::string name;
    } cases[] = {{"\"Sam\"", "Sam"},
                 {"\"\"", ""},
                 {"\"a\\nb\"", "a\nb"},
                 {"\"\\u00e9\"", "é"},
                 {"\"\\ud83d\\ude00\"", "😀"}};
    for (const auto& c : cases) {
        TestGame t(library({chapter}));
        auto out = t.run(
            "open myroom_chapter_01\ntap\ntick\ntap\ntick\npress button_confirm_look\ntick\n"
            "state\ntap\ntick\nstate\nanswer " +
            c.answer + "\nstate\n");
        auto l = lines(out);
        ASSERT_EQ(l.size(), 3u) << out;
        EXPECT_NE(
            l[1].find("\"prompt\": {\"caption\": \"Enter your name.\", \"default\": \"Player\"}"),
            std::string::npos);
        EXPECT_EQ(t.store().player_name, c.name);
        EXPECT_NE(l[2].find("\"prompt\": null"), std::string::npos);
    }
}

TEST(ScriptedPlay, TickDoesNotMoveWhileAModalIsOpenAndQuitEndsTheRun) {
    TestGame t(library({chapter}));
    t.run("key a\ntick\n");
    const auto tick = t.runtime().tick();
    auto out = lines(t.run("tick 50\nstate\nok\ntick\nstate\nkey escape\ntick\nstate\n"));
    EXPECT_EQ(t.runtime().tick(), tick + 2) << "one tick after ok, one for the escape";
    ASSERT_EQ(out.size(), 2u) << "nothing runs after the game ended the app";
    EXPECT_NE(out[0].find("\"message\": \"0\""), std::string::npos);
}

TEST(ScriptedPlay, SetIsATestSeam) {
    TestGame t(library({chapter}));
    t.run("set sophia_love 3\nset player_name \" Zoë \"\n");
    EXPECT_EQ(t.store().sophia_love, 3);
    EXPECT_EQ(t.store().player_name, " Zoë ");
}

}  // namespace
}  // namespace mw::test
