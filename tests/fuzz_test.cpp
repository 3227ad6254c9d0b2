// Random damage and random play: damaged chapter scripts and save files must come back as
// faults or kept values, and no sequence of a player's inputs may crash the game. The short
// form runs in `make test`; set MW_FUZZ_ROUNDS for a long one (for example 100000). The inputs
// the coverage-guided fuzzers keep (tests/fuzz/) run here too, under the same checks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "chapters/embedded_story.hpp"
#include "embedded.hpp"
#include "fuzz/targets.hpp"
#include "harness.hpp"
#include "state/save_file.hpp"

namespace mw::test {
namespace {

// As with the soak, a set variable never gives fewer than 1 round, whatever its text.
int rounds(int short_form) {
    const char* env = std::getenv("MW_FUZZ_ROUNDS");
    return env ? std::max(1, std::atoi(env)) : short_form;
}

// Each round damages a fresh copy of the shipped scripts and loads them together, then does the
// same to a small save. Nothing carries over between rounds but the random generator.
TEST(Fuzz, DamagedScriptsAndSavesAreReportedNeverFatal) {
    const auto shipped = embedded_story_sources();
    ASSERT_FALSE(shipped.empty());
    const char* pieces[] = {"@",
                            "@0",
                            "@99 choice",
                            "if choice C",
                            "if sophia_love > 0",
                            "option A: x",
                            "option C:",
                            "{",
                            "}",
                            "{name}",
                            "\n",
                            ":",
                            "backdrop 99",
                            "music",
                            "exit",
                            "close",
                            "reply",
                            "#",
                            "\"",
                            "add popularity",
                            " and ",
                            "@-1",
                            "@2147483647",
                            "if temp_love = 1"};
    // The fixed seed repeats the same damage on each run, so a failing round can be met again. A
    // longer run starts with the rounds of the short one.
    std::mt19937 rng(20261223);
    TextFit fit;
    // Nine units for each byte, not each character, so no font is needed: "Zoë" is four bytes and
    // measures 36.
    fit.measure = [](std::string_view s) { return static_cast<float>(s.size()) * 9; };
    const int n = rounds(300);
    for (int round = 0; round < n; ++round) {
        std::vector<SourceFile> files = shipped;
        for (auto& f : files) {
            for (int edits = 1 + static_cast<int>(rng() % 6); edits > 0; --edits) {
                // An earlier edit may have cut the text down to nothing, and a remainder by zero
                // would be undefined. Otherwise the position lies inside the text, which erase and
                // insert require.
                const std::size_t at = f.text.empty() ? 0 : rng() % f.text.size();
                switch (rng() % 4) {
                    case 0:
                        // Takes out 0 to 39 bytes; erase stops at the end of the text if fewer are
                        // left.
                        f.text.erase(at, rng() % 40);
                        break;
                    case 1:
                        f.text.insert(at, pieces[rng() % std::size(pieces)]);
                        break;
                    case 2:
                        // Any byte may go in, including NUL and bytes that break a UTF-8 sequence.
                        f.text.insert(at, 1, static_cast<char>(rng() % 256));
                        break;
                    default:
                        // Cuts off everything from this position on, like a file only partly
                        // written. Position 0 leaves it empty.
                        f.text.resize(at);
                        break;
                }
            }
        }
        auto story = load_story(files, fit);
        for (const auto& fault : story.faults) {
            ASSERT_FALSE(fault.message.empty());
            ASSERT_GE(fault.line, 0);
        }

        std::string save = "[save1]\nplayer_name=\"a\"\nfollowers=3\ncurrent_chapter=4\n";
        // Eight random bytes go in one at a time. The + 1 lets a byte land after the last one as
        // well as before the first.
        for (int k = 0; k < 8; ++k)
            save.insert(rng() % (save.size() + 1), 1, static_cast<char>(rng() % 256));
        MemoryFileStore memory;
        memory.files["savegame.ini"] = save;
        Store store;
        load_game(store, memory);
        // The damage may change a value or spoil its key, so only the ranges are checked, not the
        // 3 and 4 written above. A '9' landing before the 4 makes current_chapter 94, which must
        // not reach the store; a '-' before the 3 makes followers -3.
        ASSERT_GE(store.followers, 0);
        ASSERT_GE(store.current_chapter, 1);
        ASSERT_LE(store.current_chapter, 18);
    }
}

// Each round plays up to 800 random commands on a new game, then draws whatever state they led to.
// Commands that do not suit the current screen are part of the test.
TEST(Fuzz, NoSequenceOfInputsCrashesTheGame) {
    // Plain "tap" is listed four times so that it is drawn more often and play moves forward
    // between the rarer commands. The set lines push fields to extremes, and the last two taps try
    // explicit places, one with a negative coordinate.
    const char* commands[] = {"tap",
                              "tap",
                              "tap",
                              "tap",
                              "tick",
                              "tick 10",
                              "press button_choice_a",
                              "press button_choice_b",
                              "press button_choice_c",
                              "press player_look_choose",
                              "press button_confirm_look",
                              "press button_newgame",
                              "press button_continue",
                              "press button_credits",
                              "press button_main_twitter",
                              "key a",
                              "ok",
                              "key backspace",
                              "answer \"Zoë\"",
                              "answer \"\"",
                              "cancel",
                              "state",
                              "key enter",
                              "open myroom_chapter_03",
                              "open myroom_mainmenu",
                              "open myroom_staytuned",
                              "set current_chapter 17",
                              "set player_look 9",
                              "set current_frame 99",
                              "set followers 2147483647",
                              "set popularity 2147483647",
                              "tap 400 600",
                              "tap -5 99999"};
    std::mt19937 rng(7);
    const int n = rounds(12);
    for (int round = 0; round < n; ++round) {
        // Only the chapters are taken from the loaded story; its faults are not looked at here.
        TestGame t(load_story(embedded_story_sources(), TextFit{}).chapters,
                   embedded_file("pictures/manifest.txt"), static_cast<std::uint64_t>(round));
        std::ostringstream out;
        for (int i = 0; i < 800; ++i) {
            // A false result ends this round's commands, not the test: the game is still drawn and
            // checked below.
            if (!t.play->run_line(commands[rng() % std::size(commands)], out)) break;
        }
        RecordingCanvas canvas;
        t.runtime().draw(canvas);
        // The commands can set followers to 2147483647, the top of a 32-bit int. A later gain that
        // wrapped round would show here as a negative count.
        ASSERT_GE(t.store().followers, 0);
    }
}

// Every seed and every input a fuzzer once broke something with, through the fuzz targets' own
// checks: a mended fault stays mended in the ordinary build, where no fuzzer is built.
TEST(Fuzz, KeptInputsStayMended) {
    namespace fs = std::filesystem;
    int inputs = 0;
    // Runs one target over the files directly in a folder, without going into subfolders, and
    // leaves out .md files. Counting them lets the check at the end notice folders that hold no
    // inputs.
    auto each_in = [&](const std::string& folder, void (*target)(std::string_view)) {
        for (const auto& entry : fs::directory_iterator(fs::path(MW_FUZZ_INPUTS) / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() == ".md") continue;
            // Binary mode hands the target the exact bytes kept; a changed line end could make it
            // a different input.
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            SCOPED_TRACE(entry.path().string());
            // The targets abort the whole program when a property breaks, so the inputs after that
            // one do not run.
            target(text.str());
            ++inputs;
        }
    };
    each_in("seeds/save", fuzz::save_input);
    each_in("regressions/save", fuzz::save_input);
    each_in("regressions/story", fuzz::story_input);
    // The shipped scripts serve as the story seeds. They are not added to inputs, so they cannot
    // hide empty folders.
    for (const auto& f : embedded_story_sources()) fuzz::story_input(f.text);
    EXPECT_GT(inputs, 0);
}

}  // namespace
}  // namespace mw::test
