/*
 * Plays the game with random inputs from one seeded generator and stops at the first rule that
 * breaks. Soak::go picks the inputs by weighted rolls; most go through ScriptedPlay as command
 * lines, typed text goes straight to the runtime, and check() follows each of them. Saves take a
 * second path: WatchedFolder hands the bytes to check_save while the game is still inside the
 * write, and check() later compares the file on disk with that copy. When the game asks to quit,
 * its Run is destroyed and a new one starts on the same folder, while the generator, the last save
 * and the report live on in Soak.
 */
#include "soak/soak.hpp"

#include <malloc.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>

#include "chapters/catalogue.hpp"
#include "chapters/embedded_story.hpp"
#include "embedded.hpp"
#include "game.hpp"
#include "platform/dialogs.hpp"
#include "platform/headless/recording.hpp"
#include "platform/sdl/folder_file_store.hpp"
#include "platform/text.hpp"
#include "platform/text_layout.hpp"
#include "platform/text_metrics.hpp"
#include "scripted_play.hpp"
#include "start_up.hpp"
#include "state/save_file.hpp"
#include "story/choice_controls.hpp"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace mw::soak {

std::size_t live_heap_bytes() {
#ifdef __SANITIZE_ADDRESS__
    // The address sanitizer puts its own allocator in place of malloc, so the C library's counters
    // would not see the program's blocks; its runtime is asked instead.
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

namespace {

// A canvas that lays out every text as a backend would before drawing it, and draws nothing.
struct LayingOutCanvas : Canvas {
    void clear(Color) override {}
    void draw_picture(std::string_view, int, float, float, float, float) override {}
    // Strange names from any_answer that the story shows reach lay_out through here, so a text
    // that crashes or hangs the layout stops the soak.
    void draw_text(float, float, std::string_view text, const TextStyle& style) override {
        lines += lay_out(text, style).lines.size();
    }
    void fill_round_rect(float, float, float, float, float, Color, float) override {}
    void outline_round_rect(float, float, float, float, float, Color, float) override {}
    std::size_t lines = 0;
};

// The save folder as the desktop keeps it, watched: every save the game writes is checked as it
// is written, and the last one kept to compare the file with.
class WatchedFolder : public FileStore {
public:
    // Holds a reference to the folder, which must outlive this object; Run declares the folder
    // first for that reason.
    WatchedFolder(FolderFileStore& folder, std::function<void(std::string_view)> on_save)
        : folder_(folder), on_save_(std::move(on_save)) {}
    std::optional<std::string> read(std::string_view name) override { return folder_.read(name); }
    bool write(std::string_view name, std::string_view contents) override {
        const bool ok = folder_.write(name, contents);
        // The callback runs only after a write that succeeded. A failed one leaves the last known
        // save as it was, and the file is then expected to hold that older save still.
        if (ok) on_save_(contents);
        return ok;
    }

private:
    FolderFileStore& folder_;
    std::function<void(std::string_view)> on_save_;
};

// One run of the game, from its start to the end of the app.
struct Run {
    Run(const std::filesystem::path& dir, const StoryLibrary& stories, std::string_view manifest,
        std::uint64_t seed, std::function<void(std::string_view)> on_save, long& back_restarts)
        : folder(dir), files(folder, std::move(on_save)), random(seed) {
        Settings settings{"0123456789abcdef0123456789abcdef", "https://twitter.example/talvora",
                          "https://facebook.example/talvora"};
        game = std::make_unique<Game>(Services{audio, files, browser, ads, random, announcer},
                                      settings, stories, SpriteTable::parse(manifest));
        game->on_event = [this, &back_restarts](std::string e) {
            // The comparison has to come before the next line, which moves the string away.
            if (std::string_view(e) == "restart") ++back_restarts;
            record.note(std::move(e));
        };
        play = std::make_unique<ScriptedPlay>(*game, record, audio);
        // Starting comes last, so that events raised during the start already reach the hook set
        // above.
        game->start();
    }
    // The order of these members matters. The recorders take a reference to record and the game
    // uses the services, so record is built first, and play and game, declared last, are destroyed
    // before anything they use.
    EventRecord record;
    RecordingAudio audio{record};
    RecordingAds ads{record};
    RecordingBrowser browser{record};
    FolderFileStore folder;
    WatchedFolder files;
    SeededRandom random;
    RecordingAnnouncer announcer{record, true};
    std::unique_ptr<Game> game;
    std::unique_ptr<ScriptedPlay> play;
};

// A JSON string literal of raw bytes: quotes, backslashes and control bytes escaped, every
// other byte (invalid UTF-8 included) as it is, so that the decoder sees what a player's
// keyboard or a damaged command could send.
std::string literal(std::string_view bytes) {
    std::string out = "\"";
    for (char c : bytes) {
        // Where plain char is signed, a byte such as 0xC3 is negative and would pass the test for
        // control bytes below; as unsigned it is 195 and goes through unchanged.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", u);
            out += buffer;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Answers of every kind a player or a paste can give, as JSON string literals.
std::string any_answer(std::mt19937_64& rng) {
    switch (rng() % 12) {
        case 0:
            return "\"\"";
        case 1:
            // One word of 100000 equal letters, with no space at which a line could break.
            return literal(std::string(100000, "xyz"[rng() % 3]));
        case 2:
            return literal("😀👍🏽🧑‍🚀 Sam");
        case 3:
            return literal("שלום עולם مرحبا");
        case 4: {
            std::string marks = "e";
            // Each round adds two combining accents, so a single letter e carries 600 of them and
            // takes 1201 bytes.
            for (int i = 0; i < 300; ++i) marks += "\xCC\x81\xCC\x82";
            return literal(marks);
        }
        case 5:
            return literal(rng() % 2 ? "#" : "###");
        case 6:
            return literal("two\nlines\r\nand a\ttab");
        case 7:
            // The text ends in the first two bytes of a three-byte character, so the closing quote
            // stands where the decoder expects the third.
            return literal("bad \xC0\xAF \xED\xA0\x80 \xFF\xFE bytes \xE2\x82");
        case 8:
            // Written out by hand, since literal() would double the backslashes and turn the
            // escapes into ordinary text.
            return "\"lone \\ud800 and \\udc00 surrogates\"";
        case 9:
            return literal(std::string("nul\0in the middle", 18));
        case 10:
            return literal("  Zoë \"Z\" \\ [save1] = ; # ");
        default: {
            std::string bytes;
            // From 0 to 39 bytes of any value, so the text may be empty, hold NULs or be
            // ill-formed.
            for (std::size_t n = rng() % 40; n > 0; --n) bytes += static_cast<char>(rng() % 256);
            return literal(bytes);
        }
    }
}

class Soak {
public:
    Soak(const std::filesystem::path& dir, std::uint64_t seed)
        : dir_(dir),
          rng_(seed),
          manifest_(embedded_file("pictures/manifest.txt")),
          stories_(
              load_story(embedded_story_sources(), story_text_fit(SpriteTable::parse(manifest_)))
                  .chapters) {
        // The highest exit frame of any chapter is the limit check() uses on screens that belong
        // to no chapter.
        for (const auto& entry : catalogue())
            most_frame_ = std::max(most_frame_, entry.exit_frame());
    }

    Report go(long inputs) {
        // Measured while no run exists, as heap_last_start is after a reset, so the two can be
        // compared directly and growth between them is memory that outlived its run.
        report_.heap_first_start = live_heap_bytes();
        start_run();
        for (long i = 0; i < inputs && report_.failure.empty(); ++i) {
            one_input();
            ++report_.inputs;
            // The heap is read at every 64th input only, and the 0 in between never raises a peak.
            // With 1000 inputs the first tenth takes the readings at 0 and 64, the last tenth the
            // one at 960. Under ten inputs both tenths are empty and the peaks stay 0.
            const std::size_t heap = i % 64 == 0 ? live_heap_bytes() : 0;
            if (i < inputs / 10) {
                report_.heap_peak_first_tenth = std::max(report_.heap_peak_first_tenth, heap);
            }
            if (i >= inputs - inputs / 10) {
                report_.heap_peak_last_tenth = std::max(report_.heap_peak_last_tenth, heap);
            }
            if (run_->game->runtime.quit_requested()) {
                ++report_.restarts;
                // The old run must be gone before the heap is read and before the next run opens
                // the same folder.
                run_.reset();
                report_.heap_last_start = live_heap_bytes();
                start_run();
            }
        }
        // Ends the last run while the report still exists. The run holds a reference into report_,
        // which is declared after run_ and so would be destroyed before it.
        run_.reset();
        return report_;
    }

private:
    // A new run continues the save, as a player back in the game would.
    void start_run() {
        // The run's own seed comes from the soak's generator, so the one seed passed to the soak
        // decides this too.
        run_ = std::make_unique<Run>(
            dir_, stories_, manifest_, rng_(),
            [this](std::string_view saved) { check_save(saved); }, report_.back_restarts);
        // The ticks here also clear any count of pending inputs left over from the run before.
        for (const char* line : {"tap", "tick", "press button_continue", "tick"}) input(line);
    }

    void one_input() {
        Runtime& rt = run_->game->runtime;
        // One roll out of 1000 serves the whole function. With the prompt open, a roll of 700 or
        // more falls through to the general bands from 700 upwards, so it can become a tick or a
        // tap at a point, but never press_any.
        const unsigned roll = static_cast<unsigned>(rng_() % 1000);
        if (rt.overlays().top_as<TextPrompt>() && roll < 700) {
            if (roll < 450) return answer(any_answer(rng_));
            if (roll < 520) return input("cancel");
            if (roll < 580) return input("key backspace");
            if (roll < 620) return input("key escape");
            if (roll < 660) return input("key enter");
            return type(any_answer(rng_));
        }
        if (rt.overlays().top_as<MessageBox>() && roll < 500) return input("ok");
        if (roll < 300) return input("tap");
        if (roll < 560) return press_any();
        // Three rolls in four give a single tick, the rest a jump of 1 to 40.
        if (roll < 760) return input(roll % 4 ? "tick" : "tick " + std::to_string(1 + rng_() % 40));
        if (roll < 840) {
            // The points run from -50 to 849 across and from -50 to 1329 down, negative ones
            // included.
            return input("tap " + std::to_string(static_cast<int>(rng_() % 900) - 50) + " " +
                         std::to_string(static_cast<int>(rng_() % 1380) - 50));
        }
        if (roll < 880) return input("key a");
        if (roll < 884) return input("key backspace");
        // Escape can end the app, so outside the prompt it gets one roll in a thousand; a larger
        // share would cut the runs short before they got far into the story.
        if (roll < 885) return input("key escape");
        if (roll < 900) return input("key enter");
        if (roll < 930) return input("state");
        if (roll < 945) return answer(any_answer(rng_));
        if (roll < 955) return input(roll % 2 ? "cancel" : "ok");
        static const char* const controls[] = {"button_newgame",  "button_continue",
                                               "button_credits",  "button_quit",
                                               "button_choice_a", "button_confirm_look"};
        // The control is pressed whether or not it is on the screen. A refusal only prints an
        // error, which input() drops, and the checks still follow.
        return input("press " + std::string(controls[rng_() % std::size(controls)]));
    }

    // A press at the centre of an element on the screen that takes presses.
    void press_any() {
        // Names are copied because the press and the tick below can remove the elements
        // themselves.
        std::vector<std::string> names;
        for (const Element* e : run_->game->runtime.elements()) {
            if (e->bounds()) names.push_back(e->name());
        }
        if (names.empty()) return input("tap");
        const std::string name = names[rng_() % names.size()];
        const Runtime& rt = run_->game->runtime;
        // The rule about option controls is tested only when this press is sure to be the next
        // thing handled: an input still waiting could act first, and an overlay could take the
        // press.
        const bool option =
            name.starts_with("button_choice_") && pending_ == 0 && rt.overlays().empty();
        input("press " + name);
        if (!option) return;
        // The press is handled with the next tick; after it no option control may stand.
        input("tick");
        if (rt.group_exists(default_choice)) fail("option controls stand after a press on one");
    }

    void answer(const std::string& json) {
        // Read before the answer is sent, because the answer closes the prompt. Without an open
        // prompt the command is refused and there is no new name to compare.
        const bool open = run_->game->runtime.overlays().top_as<TextPrompt>() != nullptr;
        input("answer " + json);
        if (!open) return;
        ++report_.answers;
        // The name is compared with the decoded text, not with the raw bytes of the literal. A
        // literal that does not decode counts as a failure as well.
        const auto given = read_quoted(json, Escapes::json);
        if (!given || run_->game->store.player_name != *given) {
            fail("the name is not the one given");
        }
    }

    // Typed text, as a keyboard sends it to the open prompt.
    void type(const std::string& json) {
        auto text = read_quoted(json, Escapes::json);
        // This goes round run_line, so the pending count, the note and the check that input()
        // would do are done here by hand. Text that does not decode is sent as a single question
        // mark.
        run_->game->runtime.post(InputEvent::typed(text.value_or("?")));
        ++pending_;
        note("(typed " + std::to_string(text ? text->size() : 1) + " bytes)");
        check();
    }

    void input(const std::string& line) {
        // Answers can be 100000 bytes long; the cut keeps the failure report readable.
        note(line.size() > 80 ? line.substr(0, 80) + "..." : line);
        const std::string verb = line.substr(0, line.find(' '));
        if (verb == "tap" || verb == "press" || verb == "key") ++pending_;
        if (verb == "tick") pending_ = 0;
        std::ostringstream out;
        run_->play->run_line(line, out);
        if (verb == "state" && !is_utf8(out.str())) fail("the state line is not UTF-8");
        // The count goes up only for tick commands, and every eighth one draws. A "tick 40" counts
        // once.
        if (verb == "tick" && ++ticks_ % 8 == 0) {
            LayingOutCanvas canvas;
            run_->game->runtime.draw(canvas);
        }
        check();
    }

    void check() {
        const Game& game = *run_->game;
        const Store& s = game.store;
        const auto on_screen = chapter_of_screen(game.runtime.screen());
        // The limit is the exit frame of the chapter on the screen.
        const int exit = on_screen ? catalogue_entry(*on_screen)->exit_frame() : most_frame_;
        if (s.current_frame < 0 || s.current_frame > exit) fail("current_frame out of range");
        if (s.current_chapter < 1 || s.current_chapter > 18) fail("current_chapter out of range");
        int choosers = 0, confirms = 0;
        for (const Element* e : game.runtime.elements()) {
            choosers += e->name() == "player_look_choose";
            confirms += e->name() == "button_confirm_look";
        }
        if (choosers > 1 || confirms > 1) fail("more than one look chooser");
        // The file on disk is always the last save written, whole.
        std::ifstream in(dir_ / std::string(save_file_name), std::ios::binary);
        std::ostringstream text;
        if (in) text << in.rdbuf();
        // Either there is no file and no save has been seen, or both exist and agree byte for
        // byte. A save file already in the folder at the start would fail the very first check,
        // which is why the folder must start empty.
        if (in.is_open() != last_save_.has_value() || (last_save_ && text.str() != *last_save_)) {
            fail("the save file is not the last save written");
        }
    }

    // A save as the game writes it: parseable, holding the chapter after the one just finished
    // and exactly the name the game holds.
    void check_save(std::string_view saved) {
        ++report_.saves;
        // Copied, since the view is only good during the write, and set before the checks so that
        // check() compares the file with the newest save.
        last_save_ = std::string(saved);
        MemoryFileStore memory;
        memory.files[std::string(save_file_name)] = std::string(saved);
        Store loaded;
        // No chapter has the number 0, so a save whose chapter is missing or refused leaves it
        // there and fails the comparison below. After chapter 1 the save must hold 2.
        loaded.current_chapter = 0;
        load_game(loaded, memory);
        const Game& game = *run_->game;
        // The game saves while the finished chapter is still on the screen, so the screen tells
        // which chapter the save follows.
        const auto finished = chapter_of_screen(game.runtime.screen());
        if (!finished || loaded.current_chapter != *finished + 1) {
            fail("the save does not hold the chapter after the one finished");
        }
        if (loaded.player_name != game.store.player_name) fail("the saved name is not the name");
        report_.furthest_chapter = std::max(report_.furthest_chapter, loaded.current_chapter);
    }

    void note(std::string line) {
        recent_.push_back(std::move(line));
        if (recent_.size() > 40) recent_.pop_front();
    }

    void fail(const std::string& what) {
        // Only the first failure is kept, since later ones may just follow from it and one input
        // can break several rules.
        if (!report_.failure.empty()) return;
        // The count goes up after an input is done, so it leaves out the one that failed; that one
        // is the last line of the list, because it is noted before it runs.
        report_.failure =
            what + " after input " + std::to_string(report_.inputs) + "; the inputs before it:";
        for (const auto& line : recent_) report_.failure += "\n  " + line;
    }

    std::filesystem::path dir_;
    std::mt19937_64 rng_;
    // Must stay declared before stories_: members are built in this order, and the stories are
    // fitted to the sprites in this manifest.
    std::string_view manifest_;
    StoryLibrary stories_;
    int most_frame_ = 0;
    std::unique_ptr<Run> run_;
    // Empty until the first save, then kept from run to run, as the file is.
    std::optional<std::string> last_save_;
    std::deque<std::string> recent_;
    int pending_ = 0;  // inputs posted since the last tick
    long ticks_ = 0;
    Report report_;
};

}  // namespace

Report run(const std::filesystem::path& save_dir, long inputs, std::uint64_t seed) {
    // The Soak lasts for this call only. A second call needs another folder or an emptied one, as
    // it knows nothing of the save the first left behind.
    return Soak(save_dir, seed).go(inputs);
}

}  // namespace mw::soak
