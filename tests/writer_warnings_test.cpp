// The writer's warnings: where sentences end, and that warnings never count as faults.
#include <gtest/gtest.h>

#include "chapters/story_checker.hpp"
#include "chapters/writer_warnings.hpp"

namespace mw::test {
namespace {

TEST(WriterWarnings, CountsSentencesTheWayAReaderDoes) {
    const struct {
        std::string_view text;
        int sentences;
    } cases[] = {
        {"Hey, {name}!", 1},
        {"No stress. I've got pancakes handled.", 2},
        {"Wind. Old cabins whistle. It's a known thing.", 3},
        {"Welcome to Midnight Whistle.#Tap anywhere to continue.", 2},
        // An ellipsis inside a sentence, and one that ends it.
        {"Evening. Yes... the cabin up on the ridge.", 2},
        {"Three, two, one... Happy New Year!", 2},
        {"Ten, nine, eight... three, two, one. Happy New Year!", 2},
        {"It\xE2\x80\xA6 stopped. Not faded.", 2},
        // Titles, and a run of marks, end nothing more.
        {"Mr. Withers owns the land.", 1},
        {"What?! No way!!", 2},
        // Quotes closing a sentence, and a sentence that starts with a quote or a digit.
        {"She said \"stop.\" Then she left.", 2},
        {"Okay, everybody say \"ski trip\"! \"Ski trip!\"", 2},
        {"Two nights. 3 January.", 2},
        // A line with no end mark is still one sentence; an empty one has none.
        {"Sophia, she doesn't have to", 1},
        {"", 0},
        {"{name}...", 1},
        // A decimal point or an address does not end a sentence.
        {"It costs 3.50 at the desk.", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sentence_count(c.text), c.sentences) << c.text;
    }
}

TEST(WriterWarnings, LongLinesAndCaptionsWarnWithTheirPlaceAndNeverFail) {
    const std::string script = R"(chapter 1
title " Back Home"
music bgm_possible
@0
backdrop 0
story: One. Two. Three.
@1
story: A single sentence that chains one clause onto the next and the next, and never stops, well past one glance, yes.
@2 choice
player: Which?
option A: Fine.
option B: An option caption that runs on well past the sixty characters a button reads at a glance.
)";
    std::vector<Fault> faults;
    const ChapterScript parsed = parse_script("chapter_01.story", script, faults);
    ASSERT_TRUE(faults.empty());
    std::vector<Fault> warnings;
    add_writer_warnings(parsed, warnings);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0].to_string(),
              "chapter_01.story:6: frame 0: the line has 3 sentences; one tap reads best with two "
              "at most");
    EXPECT_EQ(warnings[1].to_string(),
              "chapter_01.story:8: frame 1: the line has 112 characters; keep it to 110");
    EXPECT_EQ(warnings[2].line, 12);
    EXPECT_NE(warnings[2].message.find("caption has 89 characters"), std::string::npos)
        << warnings[2].message;

    // Characters, not bytes: sixty accented letters are within the limit.
    std::string accented;
    for (int i = 0; i < 60; ++i) accented += "\xC3\xA9";
    EXPECT_EQ(character_count(accented), 60u);
}

}  // namespace
}  // namespace mw::test
