/*
 * Plays small chapters through TestGame by sending it command lines, then checks the JSON lines
 * that come back and the Store behind them. Commands that succeed print nothing except for state,
 * so the number of lines returned also shows whether a command was refused. A TestGame keeps its
 * state from one run call to the next; tests that need a fresh start build a new one. Input such
 * as tap and press takes effect with the tick that follows, so the scripts send them in pairs.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "harness.hpp"
#include "platform/text_layout.hpp"
#include "platform/text_metrics.hpp"

namespace mw::test {
namespace {

// The tests count their taps by these frames. Frame 1 waits for button_confirm_look and frame 3
// opens the name prompt, so a frame added or moved here changes which commands the tests must
// send.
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

// Splits at line feeds. A final line feed adds no empty entry, so the size is the number of lines
// printed, and output with nothing in it gives an empty vector.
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
    // The same game goes on, with no input between the two state lines, so the second has no new
    // events to report.
    auto again = lines(t.run("state\n"));
    EXPECT_NE(again[0].find("\"events\": []"), std::string::npos)
        << "events are since the last line";
}

TEST(ScriptedPlay, BadCommandsPrintOneErrorAndChangeNothing) {
    TestGame t(library({chapter}));
    // Some of these are well formed but come at the wrong time: answer, cancel and ok fail here
    // because no prompt or message is open. Others lack a part, such as "tap 10" with its single
    // coordinate, or the quotes a text value needs.
    const std::string bad[] = {"dance", "press nothing_here", "key f", "answer \"x\"", "cancel",
                               "ok", "open myroom_nowhere", "set nosuch 1", "set followers many",
                               "set player_name Sam", "tick -1", "tap 10", "answer unquoted",
                               // Only values a field may hold: the game's own arithmetic counts
                               // on its ranges.
                               "set current_frame 2147483647", "set current_frame -1",
                               "set current_chapter 19", "set current_chapter 0",
                               "set popularity 0", "set temp_choice 3", "set followers -5"};
    Store before = t.store();
    for (const auto& command : bad) {
        auto out = lines(t.run(command + "\n"));
        ASSERT_EQ(out.size(), 1u) << command;
        // With a start position of 0, rfind can match only at the beginning of the line, so this
        // is a test for a prefix.
        EXPECT_EQ(out[0].rfind("{\"error\": ", 0), 0u) << command;
    }
    EXPECT_EQ(t.store(), before);
}

TEST(ScriptedPlay, PromptAnswersAreJsonStrings) {
    // The escapes d83d and de00 form a pair and decode to the single character U+1F600. A
    // surrogate without its partner becomes one U+FFFD, whereas raw ill-formed bytes give one for
    // each byte, so C0 AF gives two.
    const struct {
        std::string answer;
        std::string name;
    } cases[] = {{"\"Sam\"", "Sam"},
                 {"\"\"", ""},
                 {"\"a\\nb\"", "a\nb"},
                 {"\"\\u00e9\"", "é"},
                 {"\"\\ud83d\\ude00\"", "😀"},
                 // A name is always text: what is not UTF-8 comes out as U+FFFD.
                 {"\"\\ud800\"", "\uFFFD"},
                 {"\"a\\udc00b\"", "a\uFFFDb"},
                 {"\"\xC0\xAF\"", "\uFFFD\uFFFD"},
                 {"\"\xFFZo\xC3\xAB\"", "\uFFFDZoë"}};
    for (const auto& c : cases) {
        TestGame t(library({chapter}));
        auto out = t.run(
            "open myroom_chapter_01\ntap\ntick\ntap\ntick\npress button_confirm_look\ntick\n"
            "state\ntap\ntick\nstate\nanswer " +
            c.answer + "\nstate\n");
        auto l = lines(out);
        // The script asks for the state three times: after the look is confirmed, with the prompt
        // open, and after the answer. Exactly three lines means that no command printed an error,
        // and makes the indexes below valid.
        ASSERT_EQ(l.size(), 3u) << out;
        EXPECT_NE(
            l[1].find("\"prompt\": {\"caption\": \"Enter your name.\", \"default\": \"Player\"}"),
            std::string::npos);
        EXPECT_EQ(t.store().player_name, c.name);
        EXPECT_NE(l[2].find("\"prompt\": null"), std::string::npos);
        EXPECT_TRUE(is_utf8(l[2])) << l[2];
    }
}

// A press after `set` never meets a value the game cannot count on (the confirm control adds one
// to the frame), and a text set with bytes that are not UTF-8 shows as valid JSON.
TEST(ScriptedPlay, SetKeepsTheGameWithinItsRanges) {
    TestGame t(library({chapter}));
    auto out = lines(t.run(
        "open myroom_chapter_01\ntap\ntick\ntap\ntick\nset current_frame 2147483647\n"
        "press button_confirm_look\ntick\nset player_name \"\xC0\x80\xED\xA0\x80\"\nstate\n"));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], "{\"error\": \"current_frame takes a whole number from 0 to 9999\"}");
    // The two taps lead to frame 1, and the refused set leaves it there. The confirm makes it 2
    // and frame 2's own step makes it 3.
    EXPECT_EQ(t.store().current_frame, 3) << "the confirm, and frame 2's step in the same press";
    EXPECT_TRUE(is_utf8(out[1])) << out[1];
    EXPECT_TRUE(is_utf8(t.store().player_name));
}

// The box an element reports in the state line's "elements", or nothing if it is not there.
std::optional<Rect> element_box(const std::string& state, std::string_view name) {
    // The closing quote keeps "title" from matching "title_sub", and the comma and space leave the
    // pointer below exactly at the "x" key that sscanf expects.
    const std::string start = "{\"name\": \"" + std::string(name) + "\", ";
    const std::size_t at = state.find(start);
    if (at == std::string::npos) return std::nullopt;
    Rect r;
    const char* numbers = state.c_str() + at + start.size();
    // sscanf returns how many numbers it stored. Fewer than four means the entry has another
    // shape, and the half-filled box is not used.
    if (std::sscanf(numbers, "\"x\": %f, \"y\": %f, \"w\": %f, \"h\": %f", &r.x, &r.y, &r.w,
                    &r.h) != 4) {
        return std::nullopt;
    }
    return r;
}

TEST(ScriptedPlay, ElementsGiveTheBoxesTheyDrawInNotOnlyThoseThatTakePresses) {
    const std::string manifest = std::string(test_manifest) + R"(
spr_title 0 t.png 1400 560 700 280
spr_title_sub 0 ts.png 640 90 320 45
spr_head_player 0 h.png 96 96 48 48
spr_talvora_logo 0 l.png 400 220 200 110
)";
    // Frame 0 carries a followers line, which the chapter at the top lacks. The notification
    // measured below comes from it.
    const std::string gain = R"(chapter 1
title " T"
music bgm_possible
@0
backdrop 0
followers
story: Hello.
@1 close
@2 exit myroom_chapter_02
)";
    TestGame t(library({gain}), manifest);
    const std::string title = t.run("state\n");
    // All four boxes have their middle at x = 400, for example 50 + 700 / 2 for the title and 352
    // + 96 / 2 for the head. The title's 1400 by 560 picture gives a 700 by 280 box because the
    // box follows the drawn scale.
    const struct {
        std::string_view name;
        Rect box;
    } on_title[] = {
        {"title", {50, 260, 700, 280}},     // half its size as it starts to pulse
        {"title_sub", {80, 655, 640, 90}},  // its full size
        {"head_player", {352, 812, 96, 96}},
        {"talvora_logo", {300, 1095, 200, 110}},  // drawn at half its size
    };
    for (const auto& e : on_title) {
        auto box = element_box(title, e.name);
        ASSERT_TRUE(box) << e.name << " in " << title;
        EXPECT_FLOAT_EQ(box->x, e.box.x) << e.name;
        EXPECT_FLOAT_EQ(box->y, e.box.y) << e.name;
        EXPECT_FLOAT_EQ(box->w, e.box.w) << e.name;
        EXPECT_FLOAT_EQ(box->h, e.box.h) << e.name;
    }

    // From here on, chapter means this state line and hides the script of the same name above.
    const std::string chapter = t.run("open myroom_chapter_01\ntap\ntick\nstate\n");
    auto scene = element_box(chapter, "chapter_01");
    ASSERT_TRUE(scene) << chapter;
    EXPECT_FLOAT_EQ(scene->w, canvas_width) << "the backdrop it draws the scene on";
    auto note = element_box(chapter, "notification");
    ASSERT_TRUE(note) << chapter;
    EXPECT_FLOAT_EQ(note->x, 300);
    EXPECT_FLOAT_EQ(note->y, 499) << "where its text stands after its first tick";
    // The expected size is measured from the message the Store holds, so a change of its wording
    // does not break the test.
    EXPECT_FLOAT_EQ(note->w, text_width(FontId::dialogue, t.store().notification_message));
    EXPECT_FLOAT_EQ(note->h, line_height(FontId::dialogue));
}

TEST(ScriptedPlay, SetIsATestSeam) {
    TestGame t(library({chapter}));
    // A text value is given as a JSON string, and the spaces inside its quotes belong to the name.
    t.run("set sophia_love 3\nset player_name \" Zoë \"\n");
    EXPECT_EQ(t.store().sophia_love, 3);
    EXPECT_EQ(t.store().player_name, " Zoë ");
}

}  // namespace
}  // namespace mw::test
