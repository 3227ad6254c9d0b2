// Every written chapter played through with the shipped scripts, on every branch.
//
// The branches come from the catalogue and the scripts: every combination of options at the
// chapter's choice frames, and the romance scores on both sides of every comparison the
// chapter's versions make (for chapters 10 and 13, the scores that make each lead). What a
// frame must show comes from the script's own versions, the catalogue's backdrop, music and
// sound sites and its follower gains. Three facts are typed here again on purpose, apart from
// the catalogue and the scripts, because a slip in either would otherwise pass unseen: the
// speaker of every frame, the effect of every option, and where a line carries the player's
// name or follower count.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>

#include "chapters/catalogue.hpp"
#include "chapters/embedded_story.hpp"
#include "embedded.hpp"
#include "harness.hpp"
#include "story/chapter_runner.hpp"
#include "story/choice_controls.hpp"

namespace mw::test {
namespace {

// Speakers by frame: "N" is narration; "8: A N, B Sophia" gives a speaker for each option of
// the latest choice; "visitor" is the romance lead of chapter 10 (Chris when temp_love is 0,
// Sophia when it is 1).
constexpr std::string_view speaker_lists[chapter_count] = {
    "0-1 N; 2 player; 3-8 N; 9 Sophia; 10 player; 11 Sophia; 12-13 player; 14-15 Sophia; 16 "
    "player; 17 Sophia; 18 player; 19 Sophia; 20 N; 21 Sophia; 22 N; 23 player; 24 Sophia; 25 "
    "player; 26 Sophia; 27 player; 28 Sophia; 29 player; 30 Sophia; 31 N; 32 Sophia; 33 N; 34 "
    "Sophia; 35 player; 36 Sophia; 37-38 N",
    "0-1 N; 2-3 player; 4-6 N; 7 Sophia; 8 player; 9 Sophia; 10 player; 11 Chris; 12-13 player; "
    "14 Chris; 15 N; 16 Sophia; 17 Chris; 18 player; 19-20 N; 21 Sophia; 22 Chris; 23 Sophia; 24 "
    "player; 25 Chris; 26 N; 27 Sophia; 28-29 N; 30 Chris; 31-32 N; 33 Sophia; 34 N; 35 Chris; "
    "36 player; 37 Sophia; 38 N; 39 Chris; 40 Sophia",
    "0-1 N; 2 Sophia; 3 player; 4 N; 5 Sophia; 6 N; 7 player; 8: A N, B Sophia; 9: A player, B "
    "N; 10 N; 11 player; 12 Sophia; 13-14 N; 15 Chris; 16 player; 17 Sophia; 18 Chris; 19 N; 20 "
    "Sophia; 21 groundskeeper; 22 N; 23 Sophia; 24 player; 25-26 groundskeeper; 27 player; 28 "
    "groundskeeper; 29 Sophia; 30 Chris; 31 groundskeeper; 32 Sophia; 33 player; 34-35 "
    "groundskeeper; 36 Sophia; 37-39 groundskeeper; 40 Sophia; 41-42 groundskeeper; 43 player; "
    "44-45 groundskeeper; 46 Sophia; 47 groundskeeper; 48 Chris; 49 N; 50 groundskeeper",
    "0 N; 1 Chris; 2 Sophia; 3 Chris; 4 N; 5 Adam; 6 Anna; 7 Lily; 8 N; 9 Chris; 10 Anna; 11 "
    "player; 12 Sophia; 13 Adam; 14 Anna; 15 Lily; 16 N; 17 player; 18 Anna; 19 Chris; 20 Lily; "
    "21 Adam; 22 Lily; 23 Chris; 24 Anna; 25 player; 26 Adam; 27 Lily; 28 N; 29 Anna; 30 Adam; 31 "
    "Sophia; 32-34 N; 35 Sophia; 36 N; 37 player; 38 Sophia; 39 N; 40 player; 41 Sophia; 42 N; "
    "43 Sophia; 44 player; 45 N; 46 player; 47 Chris; 48 player; 49 Chris; 50 N; 51 player; 52 "
    "N; 53 player",
    "0-2 N; 3 Chris; 4 player; 5 Chris; 6 Sophia; 7 Chris; 8 N; 9 Lily; 10 Chris; 11 N; 12 Adam; "
    "13 Anna; 14 Lily; 15 Chris; 16 Anna; 17 N; 18 Adam; 19 N; 20 player; 21: A Anna, B Chris; "
    "22-25 N; 26 Sophia; 27 Lily; 28 Adam; 29 Anna; 30 player; 31 Chris; 32 N; 33 Lily; 34 Adam; "
    "35 Chris; 36 N; 37 Adam; 38-40 N; 41 Chris; 42 N; 43 Sophia; 44-48 N; 49 player; 50 N",
    "0-5 N; 6 player; 7-10 N; 11 Sophia; 12 player_chris; 13 Adam; 14 Anna; 15 Lily; 16 N; 17 "
    "Adam; 18 N; 19 Sophia; 20 player_chris; 21 N; 22 Sophia; 23-24 N; 25 Sophia; 26 "
    "player_chris; 27 N; 28 player_chris; 29 N; 30 player; 31-35 N; 36 Chris; 37 N; 38 player; "
    "39 Chris; 40 Sophia; 41 N; 42 Chris; 43 N; 44 Adam; 45 N; 46 player; 47 Sophia; 48 player",
    "0 N; 1 Sophia; 2 player; 3 N; 4 Adam; 5 Lily; 6 Anna; 7 N; 8-9 Lily; 10 Adam; 11 Chris; 12 "
    "Sophia; 13 player; 14-15 N; 16 player; 17 Sophia; 18 Chris; 19 N; 20 player; 21 Sophia; 22 "
    "player; 23 Anna; 24 Lily; 25 Adam; 26 Chris; 27 Adam; 28 Anna; 29-31 N; 32 Chris; 33 "
    "player; 34 Chris; 35-37 Sophia; 38 player; 39 N; 40 player; 41-42 N; 43-44 Sophia; 45 "
    "player; 46 Sophia; 47 player; 48 N",
    "0 N; 1 player; 2 N; 3 Sophia; 4-5 player; 6 Sophia; 7 N; 8-9 Lily; 10 player; 11 Adam; 12 "
    "Chris; 13 Anna; 14 Sophia; 15 Lily; 16-17 N; 18 Anna; 19 player; 20 Anna; 21 player; 22 "
    "Anna; 23 N; 24 player; 25 Anna; 26 player; 27 N; 28 Anna; 29-30 N; 31 player; 32 Sophia; 33 "
    "Adam; 34 Anna; 35 Lily; 36 Chris; 37-39 N; 40 Sophia; 41 Anna; 42-43 N",
    "0 N; 1 Lily; 2 Chris; 3 Adam; 4 Anna; 5 Sophia; 6 player; 7-8 N; 9 player; 10: A Adam, B "
    "Chris, C player; 11 N; 12 Chris; 13 Lily; 14 Sophia; 15 N; 16 player; 17 Anna; 18 N; 19 "
    "Adam; 20-21 N; 22 player; 23: A Chris, B Sophia; 24-27 N; 28 player; 29 N; 30: A Chris, B "
    "Sophia; 31 N; 32 Lily; 33 Anna; 34 Adam; 35 Sophia; 36 N; 37 Chris; 38 Adam; 39 Anna; 40 "
    "player; 41 Lily; 42 Adam; 43 N; 44 player; 45 Sophia; 46 Lily",
    "0-1 N; 2 Anna; 3-4 N; 5 Adam; 6 Lily; 7 Chris; 8 N; 9 player; 10 Chris; 11-12 N; 13 "
    "groundskeeper; 14 Anna; 15 groundskeeper; 16 player; 17 N; 18 groundskeeper; 19 Chris; 20 "
    "N; 21 player; 22 N; 23 player; 24 groundskeeper; 25 player; 26 N; 27 groundskeeper; 28 N; "
    "29 groundskeeper; 30 N; 31 Anna; 32 Adam; 33 N; 34 Anna; 35 N; 36 Lily; 37 player; 38-39 N; "
    "40 player; 41 visitor; 42 player; 43 visitor; 44 N; 45 player; 46 visitor; 47 player; 48 N",
    "0-2 N; 3 player; 4-10 N; 11 Sophia; 12 player; 13 N; 14 Chris; 15 player; 16 N; 17 Adam; 18 "
    "Anna; 19 Lily; 20 N; 21 Anna; 22 N; 23 player; 24 Sophia; 25 Chris; 26 Lily; 27 Anna; 28 "
    "Adam; 29 Anna; 30 Adam; 31 player; 32 N; 33 Sophia; 34 Adam; 35 Sophia; 36-37 N; 38 Lily; "
    "39 player; 40 Lily; 41 Sophia; 42-44 player; 45 Chris; 46 Adam; 47 Anna; 48 N; 49 Sophia; 50 "
    "Chris; 51 Sophia; 52 N; 53 player; 54 N; 55 player; 56 withers; 57 N; 58 Anna; 59 withers",
    "0 N; 1 Sophia; 2 player; 3 N; 4 Adam; 5 Anna; 6 Lily; 7 Chris; 8 Anna; 9 player; 10 Adam; 11 "
    "Sophia; 12 Lily; 13 Chris; 14 Adam; 15-16 N; 17 Lily; 18 player; 19 Lily; 20 Chris; 21 N; 22 "
    "groundskeeper; 23 player; 24 groundskeeper; 25 player; 26 N; 27 groundskeeper; 28 N; 29 "
    "player; 30 groundskeeper; 31 player; 32 groundskeeper; 33 player; 34 groundskeeper; 35 "
    "player; 36 N; 37 Sophia; 38 player; 39 Sophia; 40 player; 41 Sophia",
    "0 N; 1 player; 2 N; 3 Lily; 4 Anna; 5 Sophia; 6 Chris; 7 Adam; 8-12 N; 13 Adam; 14 N; 15 "
    "player; 16: A Lily, B Anna, C Sophia; 17-18 N; 19 Sophia; 20 Chris; 21 N; 22 Chris; 23 Anna; "
    "24 Adam; 25 Lily; 26-27 N; 28 Sophia; 29-30 N; 31 Anna; 32 Chris; 33 N; 34 player; 35-36 N; "
    "37 Sophia; 38-39 player; 40-41 Sophia; 42 player; 43 Sophia; 44-45 N",
    "0 N; 1 Sophia; 2 player; 3 Sophia; 4 player; 5 Sophia; 6 N; 7 Sophia; 8 N; 9 player; 10 "
    "Sophia; 11-12 N; 13 Sophia; 14 player; 15 Sophia; 16 player; 17 N; 18 Sophia; 19 N; 20 "
    "player; 21 N; 22 player; 23 N; 24 Sophia; 25 player; 26 Sophia; 27 player; 28-30 N; 31 "
    "Sophia; 32 N; 33 player; 34 N; 35 withers; 36-37 Sophia; 38-39 N; 40 withers; 41-46 N",
    "0-1 N; 2 player; 3 Sophia; 4 withers; 5 player; 6 withers; 7 Sophia; 8 withers; 9 player; "
    "10-11 withers; 12 Sophia; 13-14 withers; 15 Sophia; 16 withers; 17 player; 18-19 withers; 20 "
    "player; 21 withers; 22 Sophia; 23-24 withers; 25 player; 26-27 N; 28 withers; 29 N; 30 "
    "Sophia; 31 player; 32-33 N; 34 player; 35 Sophia; 36 N; 37 player; 38 withers; 39-41 N; 42 "
    "groundskeeper; 43 N; 44 Lily; 45 Adam; 46 Chris; 47 player; 48 Anna; 49 Sophia; 50-51 N; 52 "
    "player; 53 Sophia; 54 N; 55-56 withers; 57 player; 58 withers",
    "0-1 N; 2 Chris; 3 player; 4 N; 5 player; 6 Chris; 7 N; 8 Lily; 9 N; 10 player; 11-12 Lily; "
    "13 Anna; 14 Adam; 15-16 Anna; 17 Lily; 18 Adam; 19 Anna; 20 player; 21 N; 22 Sophia; 23 "
    "player; 24 N; 25 Sophia; 26 player; 27 Sophia; 28 N; 29 Sophia; 30 player; 31 N; 32 player; "
    "33 Sophia; 34-35 N",
    "0-1 N; 2 player; 3 Sophia; 4 withers; 5 player; 6 withers; 7 Sophia; 8 withers; 9 player; "
    "10-11 withers; 12 Sophia; 13-14 withers; 15 Sophia; 16 withers; 17 player; 18-19 withers; 20 "
    "player; 21 withers; 22 Sophia; 23-24 withers; 25 player; 26-28 N; 29 player; 30 Sophia; 31 "
    "N; 32 player; 33 withers; 34 N; 35 player; 36 withers; 37 N",
};

// Frame -> option letter ('*' for every option) -> speaker id.
using SpeakerPlan = std::map<int, std::map<char, std::string>>;

// Cuts the list at each ';' and reads the parts word by word, so the line breaks inside the
// literals don't matter. "4-6 N" fills frames 4, 5 and 6 under '*', while "8: A N, B Sophia" gives
// out[8] the keys 'A' -> "story" and 'B' -> "Sophia". A frame listed twice under the same key
// would keep the later speaker.
SpeakerPlan parse_speakers(std::string_view text) {
    SpeakerPlan out;
    // Drops the comma that separates options, so "N," reads as "N", and turns the shorthand N into
    // the id the scene uses for narration.
    auto id = [](std::string s) {
        if (!s.empty() && s.back() == ',') s.pop_back();
        return s == "N" ? std::string("story") : s;
    };
    std::istringstream in{std::string(text)};
    for (std::string part; std::getline(in, part, ';');) {
        std::istringstream words(part);
        std::string frames, word;
        words >> frames;
        // A colon at the end of the first word marks a frame whose speaker depends on the option.
        // The part must hold at least that first word, since back() needs a non-empty string.
        if (frames.back() == ':') {
            // stoi stops at the colon, so "21:" gives 21. The rest of the part is then read in
            // pairs of letter and speaker until the words run out.
            const int f = std::stoi(frames);
            for (std::string letter; words >> letter >> word;) out[f][letter[0]] = id(word);
            continue;
        }
        words >> word;
        // Without a dash the position is npos, so substr(0, npos) is the whole word and the range
        // is that single frame. For "12-13" the dash is at 2, which gives 12 and 13.
        const auto dash = frames.find('-');
        const int from = std::stoi(frames.substr(0, dash));
        const int to = dash == std::string::npos ? from : std::stoi(frames.substr(dash + 1));
        for (int f = from; f <= to; ++f) out[f]['*'] = id(word);
    }
    return out;
}

// Every option that changes a score; every other option changes none.
struct Effect {
    // The choice frame itself, where the option is pressed, not the reply frame after it.
    int chapter, frame;
    char option;
    std::optional<int> temp_love;  // the effect holds only for this lead
    // A pointer to member, so that check() can add the amount to whichever score the row names
    // without a branch for each one.
    int Store::*score;
    int amount;
    // Compared exactly, letter case included: chapter 2 raises "Chris love +1" where chapter 4
    // raises "Chris Love +1".
    std::string_view notification;
};
// No two rows match the same press. Chapter 10's two rows for option A are told apart by the lead,
// so a branch picks up one of them at most. An option without a row is expected to leave the
// scores alone and raise no notification.
const Effect effects[] = {
    {1, 12, 'A', {}, &Store::sophia_friend, 1, "Sophia Friend +1"},
    {1, 12, 'B', {}, &Store::sophia_love, 1, "Sophia Love +1"},
    {2, 2, 'A', {}, &Store::popularity, 1, "Popularity +1"},
    {2, 2, 'B', {}, &Store::popularity, 2, "Popularity +2"},
    {2, 12, 'A', {}, &Store::chris_friend, 1, "Chris Friend +1"},
    {2, 12, 'B', {}, &Store::chris_love, 1, "Chris love +1"},
    {3, 6, 'A', {}, &Store::sophia_friend, 1, "Sophia Friend +1"},
    {4, 39, 'A', {}, &Store::sophia_friend, 1, "Sophia Friend +1"},
    {4, 39, 'B', {}, &Store::sophia_love, 1, "Sophia Love +1"},
    {4, 50, 'A', {}, &Store::chris_friend, 1, "Chris Friend +1"},
    {4, 50, 'B', {}, &Store::chris_love, 1, "Chris Love +1"},
    {8, 23, 'A', {}, &Store::anna_friend, 1, "Anna Friend +1"},
    {8, 23, 'B', {}, &Store::anna_love, 1, "Anna Love +1"},
    {9, 21, 'A', {}, &Store::chris_love, 1, "Chris love +1"},
    {9, 21, 'B', {}, &Store::sophia_love, 1, "Sophia love +1"},
    {10, 44, 'A', 0, &Store::chris_love, 1, "Chris love +1"},
    {10, 44, 'A', 1, &Store::sophia_love, 1, "Sophia love +1"},
};

// The fields compared after each press. A score missing here could change on a press without
// failing the test, so a new score in Store belongs in this list as well as in the effects.
constexpr int Store::*scores[] = {&Store::sophia_friend, &Store::sophia_love, &Store::chris_friend,
                                  &Store::chris_love,    &Store::anna_friend, &Store::anna_love,
                                  &Store::popularity,    &Store::followers};

// The patterns in `carried` spell this name out, so both must change together.
constexpr std::string_view player_name = "Robin";

// Lines that carry the player's name or follower count, and the form they take there. "#"
// stands for the follower count after the frame's step. `when` names a score that must be 1
// or more for the rule to hold (chapter 9's invitation to the player).
struct Carried {
    int chapter, frame;
    // Matched against the whole line, hence the ".+" or ".*" where more text may stand before or
    // after. Only the first '#' in a pattern is replaced by the count.
    std::string_view pattern;
    // Null means the rule holds on every branch.
    int Store::*when = nullptr;
};
// A chapter and frame may be left out only at a cost: expected_line() fills in the script's own
// text, so a name or count dropped from the script itself is noticed through these rows alone.
const Carried carried[] = {
    {1, 3, "^\\w+, Robin!$"},
    {2, 11, "^\\w+, Robin! .+"},
    {4, 7, "^Robin! Sophia\\b.*"},
    {5, 25, ".+\\b#\\b.+"},
    {6, 11, ".+\\bRobin\\?$"},
    {6, 19, ".+\\bRobin\\b.+"},
    {6, 36, "^Robin\\b.*"},
    {7, 41, "^Robin[.!?]*$"},
    {7, 42, "^Robin[.!?]*$"},
    {7, 43, "^Robin[.!?]*$"},
    {8, 18, "^Robin\\b.+"},
    {8, 40, ".+\\b#\\b.+"},
    {9, 5, ".+\\bRobin\\b.*\\?$", &Store::sophia_love},
    {11, 0, "^\\w+,? Robin\\.$"},
    {11, 33, ".+\\b# followers\\b.+"},
    {11, 38, "^Robin\\b.+"},
    {11, 51, ".+\\bRobin\\b.+"},
    {15, 22, "^[^.!?]+[.!?]+ Robin\\b.+"},
    {16, 11, ".+\\b# followers on Glimmer\\b.*"},
    {17, 22, "^[^.!?]+[.!?]+ Robin\\b.+"},
};

// Chapter 17 retells chapter 15: these of its frames repeat that chapter's lines word for word.
const std::pair<int, int> retold[] = {{2, 2},   {3, 3},   {7, 7},   {8, 8},   {9, 9},   {10, 10},
                                      {12, 12}, {22, 22}, {28, 33}, {29, 34}, {31, 36}, {32, 37}};

// The shipped chapters, with a short stand-in for each one not written yet, so that the chapter
// before it has somewhere to go.
StoryLibrary shipped_story() {
    // Faults are reported as test failures but don't stop the load, so all of them appear in one
    // run and the chapters that did load are still used.
    const CheckedStory story = load_story(embedded_story_sources(), TextFit{});
    for (const auto& f : story.faults) ADD_FAILURE() << f.to_string();
    StoryLibrary lib = story.chapters;
    for (int n : story.unwritten) {
        const CatalogueEntry& e = *catalogue_entry(n);
        const std::string text = "chapter " + std::to_string(n) + "\ntitle \"Next\"\nmusic " +
                                 std::string(e.opening_music) +
                                 "\n@0\nstory: Later.\n@1 close\n@2 exit " +
                                 std::string(e.next_screen) + "\n";
        auto stand_in = library({text});
        lib.insert(stand_in.begin(), stand_in.end());
    }
    return lib;
}

// Loaded on the first call and kept for the rest of the run, so a fault in the scripts is reported
// inside whichever test asks for the story first.
const StoryLibrary& story() {
    static const StoryLibrary lib = shipped_story();
    return lib;
}

std::vector<int> written_chapters() {
    const CheckedStory checked = load_story(embedded_story_sources(), TextFit{});
    std::vector<int> out;
    for (const auto& [n, script] : checked.chapters) out.push_back(n);
    return out;
}

// What one step left behind.
struct Shown {
    // Speaker id and dialogue as the scene holds them once the step is over, with the name and
    // follower count already filled in.
    std::string speaker, line;
    std::optional<int> backdrop;
    // "stop_all" and anything starting with "play_" go to audio; the rest, such as "save" or
    // "ads_show", goes to other. Each list keeps the order in which the events came.
    std::vector<std::string> audio, other;  // events
    // Followers after the step minus followers before it.
    int gained = 0;
    std::string notification;  // raised in the step, or empty
    // Whole copies of the store, so later steps can't alter them. The versions of a frame are
    // judged by `before`, the filled-in text by `after`.
    Store before, after;
    // The current frame once the step is over: the same frame if the game waits there, otherwise
    // the next one.
    int frame_after = 0;
};

// The moment of the press, kept apart from Shown because the choice frame is shown by one step and
// its reply by a later one.
struct Pressed {
    char option = '?';
    int buttons = 0;  // presented by the choice frame
    // `before` is taken with the options already on screen, and `after` straight after the press,
    // while the reply is still to come. The difference is the effect of the option alone.
    Store before, after;
    std::string notification;
    // True if choice buttons were still there after the press; check() expects false.
    bool controls_left = false;
    bool still_during_timer = false;  // taps during the reply timer changed nothing
};

// Everything play() observed on one branch, for check() to judge afterwards. If play() gives up
// early the later fields keep their defaults, and check() stops at the first frame missing from
// `shown`.
struct Played {
    std::vector<std::string> opening_events;
    std::string label, title;
    // The lead as it stood right after the chapter opened; empty for a chapter that doesn't choose
    // one.
    std::optional<int> temp_love;
    std::map<int, Shown> shown;      // by frame
    std::map<int, Pressed> pressed;  // by choice frame
    std::string prompt_caption, prompt_default;
    // True if extra taps at the look frame neither moved the story on nor removed the confirm
    // button.
    bool look_waits = false;
    std::set<int> waiting;  // frames that stay current after their step: the look and the choices
    // The save as text, read right after the closing step and before the tap that leaves the
    // chapter.
    std::string saved;
    int chapter_after_close = 0;
    std::string screen_after_close, screen_after_exit;
};

// One branch: the option taken at each choice frame, in order, and the scores set when the
// chapter opens (by field name; the rest keep their game-start values).
struct Case {
    int chapter;
    std::string options;
    std::map<std::string, int> scores;

    int score(const std::string& field) const {
        auto it = scores.find(field);
        return it == scores.end() ? 0 : it->second;
    }
    std::string name() const {
        std::string out = "chapter " + std::to_string(chapter) + ", options '" + options + "'";
        for (const auto& [field, value] : scores) out += ", " + field + " " + std::to_string(value);
        return out;
    }
};

// The field is tested first because an atom without one compares the chapter's lead, not a value
// in the store.
bool is_choice(const Atom& a) {
    return a.field && a.field->number == &Store::temp_choice;
}

// The values worth trying for one comparison: each side of it, at its edge.
std::set<int> edges_of(const Atom& a) {
    const int lowest = a.field->minimum;
    std::set<int> out;
    auto add = [&](int v) { out.insert(std::max(v, lowest)); };
    switch (a.op) {
        case CondOp::eq:
            add(a.value - 1), add(a.value), add(a.value + 1);
            break;
        case CondOp::gt:
        case CondOp::le:
            add(a.value), add(a.value + 1);
            break;
        case CondOp::ge:
            add(a.value - 1), add(a.value);
            break;
    }
    return out;
}

std::vector<Case> cases_of(int chapter) {
    const CatalogueEntry& entry = *catalogue_entry(chapter);
    std::vector<std::string> options = {""};
    for (const ChoiceFrame& choice : entry.choices) {
        std::vector<std::string> longer;
        for (const std::string& o : options) {
            for (int i = 0; i < choice.options; ++i) longer.push_back(o + char('A' + i));
        }
        options = longer;
    }
    // Each score the chapter's versions compare, at both sides of every comparison's edge;
    // for the chapters that choose a lead, also a tie (Chris leads) and Sophia ahead.
    std::map<std::string, std::set<int>> values;
    for (const Frame& f : story().at(chapter).frames) {
        for (const Version& v : f.versions) {
            for (const Atom& a : v.when.all) {
                if (a.field && !is_choice(a)) values[std::string(a.field->name)].merge(edges_of(a));
            }
        }
    }
    // Popularity is the game-start 1 until chapter 2's outfit raises it, so up to there no other
    // value can meet the versions that read the outfit back.
    if (chapter <= 2 && values.count("popularity")) values["popularity"] = {1};
    if (entry.decides_temp_love) {
        values["sophia_love"].insert({0, 1});
        values["chris_love"].insert({0, 1});
        // One above each romance score's highest edge, so that either can lead at any edge
        // of the other (the lead is the score ahead, not a score past an edge).
        for (const char* field : {"sophia_love", "chris_love"}) {
            values[field].insert(*values[field].rbegin() + 1);
        }
    }
    // Every combination while they are few; past that, each value of each score beside the
    // others' lowest, and every pair of the two romance scores, which the lead depends on.
    std::size_t combinations = 1;
    for (const auto& [field, set] : values) combinations *= set.size();
    std::vector<std::map<std::string, int>> scores = {{}};
    if (combinations <= 256) {
        for (const auto& [field, set] : values) {
            std::vector<std::map<std::string, int>> longer;
            for (const auto& partial : scores) {
                for (int v : set) {
                    auto more = partial;
                    more[field] = v;
                    longer.push_back(more);
                }
            }
            scores = longer;
        }
    } else {
        std::map<std::string, int> lowest;
        for (const auto& [field, set] : values) lowest[field] = *set.begin();
        std::set<std::map<std::string, int>> picked = {lowest};
        for (const auto& [field, set] : values) {
            for (int v : set) {
                auto one = lowest;
                one[field] = v;
                picked.insert(one);
            }
        }
        for (int s : values["sophia_love"]) {
            for (int c : values["chris_love"]) {
                auto pair = lowest;
                pair["sophia_love"] = s;
                pair["chris_love"] = c;
                picked.insert(pair);
            }
        }
        scores.clear();
        for (const auto& one : picked) scores.push_back(one);
    }
    std::vector<Case> out;
    for (const auto& o : options) {
        for (const auto& set : scores) out.push_back({chapter, o, set});
    }
    return out;
}

Played play(const Case& c) {
    TestGame t(story());
    Played p;
    const CatalogueEntry& entry = *catalogue_entry(c.chapter);
    const ChapterScript& script = t.game->stories.at(c.chapter);
    t.store().player_name = c.chapter == 1 ? "Player" : std::string(player_name);
    for (const auto& [field, value] : c.scores) t.store().*(store_field(field)->number) = value;
    t.record.events.clear();
    t.runtime().open_screen(entry.screen());
    ChapterObject* chapter = t.game->chapter_object(c.chapter);
    if (!chapter) {
        ADD_FAILURE() << "no chapter object";
        return p;
    }
    p.opening_events = t.record.events;
    p.label = chapter->scene().chapter_number;
    p.title = chapter->scene().chapter_title;
    p.temp_love = chapter->temp_love;

    auto step = [&](int frame, const std::function<void()>& action) {
        Shown s;
        s.before = t.store();
        t.record.events.clear();
        t.store().notification_message.clear();
        action();
        s.speaker = chapter->scene().character;
        s.line = chapter->scene().dialogue;
        s.backdrop = chapter->backdrop();
        for (const auto& e : t.record.events) {
            const bool audio = e == "stop_all" || e.starts_with("play_");
            (audio ? s.audio : s.other).push_back(e);
        }
        s.gained = t.store().followers - s.before.followers;
        s.notification = t.store().notification_message;
        s.after = t.store();
        s.frame_after = t.store().current_frame;
        p.shown[frame] = s;
    };

    std::size_t next_option = 0;
    for (int guard = 0; guard < 100; ++guard) {
        const int f = t.store().current_frame;
        const Frame* frame = script.frame(f);
        if (!frame) {
            ADD_FAILURE() << "no frame " << f;
            return p;
        }
        switch (frame->kind) {
            case FrameKind::line:
            case FrameKind::close:
                step(f, [&] { t.tap(); });
                if (frame->kind == FrameKind::close) {
                    p.saved = t.saved();
                    p.chapter_after_close = t.store().current_chapter;
                    p.screen_after_close = t.runtime().screen();
                }
                break;
            case FrameKind::name:
                step(f, [&] {
                    t.tap();
                    p.prompt_caption = t.prompt()->caption();
                    p.prompt_default = t.prompt()->default_text();
                    t.prompt()->answer(std::string(player_name));
                });
                break;
            case FrameKind::look:
                step(f, [&] { t.tap(); });
                p.waiting.insert(f);
                for (int i = 0; i < 3; ++i) t.tap();
                p.look_waits =
                    t.store().current_frame == f && t.runtime().exists("button_confirm_look");
                step(f + 1, [&] { t.press("button_confirm_look"); });
                break;
            case FrameKind::choice: {
                step(f, [&] { t.tap(); });
                p.waiting.insert(f);
                Pressed& pr = p.pressed[f];
                for (const Element* e : t.runtime().elements())
                    pr.buttons += e->group() == "default_choice";
                if (next_option >= c.options.size()) {
                    ADD_FAILURE() << "no option given for the choice at frame " << f;
                    return p;
                }
                pr.option = c.options[next_option++];
                pr.before = t.store();
                t.store().notification_message.clear();
                t.press(ChoiceButton::name_for(pr.option - 'A'));
                pr.after = t.store();
                pr.notification = t.store().notification_message;
                pr.controls_left = t.runtime().group_exists("default_choice");
                // The press was the reply timer's first tick; taps fill the next eight.
                const SceneFields held = chapter->scene();
                t.record.events.clear();
                for (int i = 0; i < 8; ++i) t.tap();
                pr.still_during_timer =
                    t.store() == pr.after && chapter->scene().dialogue == held.dialogue &&
                    chapter->scene().character == held.character && t.record.events.empty() &&
                    !t.runtime().group_exists("default_choice");
                step(f + 1, [&] { t.ticks(1); });
                break;
            }
            case FrameKind::exit:
                t.tap();
                p.screen_after_exit = t.runtime().screen();
                return p;
            case FrameKind::reply:
                ADD_FAILURE() << "a tap reached reply frame " << f;
                return p;
        }
    }
    ADD_FAILURE() << "the chapter never reached its exit frame";
    return p;
}

// The option taken at the latest choice before `frame`, or '*' before the first.
char latest_option(const Case& c, int frame) {
    // The comparison is strict, so a choice frame still sees the option of the choice before it.
    // With choices at frames 2 and 12 and options "CA", frame 2 gives '*', frames 3 to 12 give 'C'
    // and frame 13 gives 'A'. The catalogue's choices must be in frame order for the last match to
    // be the latest.
    char latest = '*';
    std::size_t i = 0;
    for (const ChoiceFrame& choice : catalogue_entry(c.chapter)->choices) {
        if (choice.frame < frame && i < c.options.size()) latest = c.options[i];
        ++i;
    }
    return latest;
}

// The line the frame's step should have shown: that of the version whose every comparison
// holds for the store before the step, the lead and the latest option.
std::string expected_line(const Frame& frame, const Shown& s, std::optional<int> temp_love,
                          char option) {
    // An atom without a field stands for the lead, with -1 for a chapter that has none. The choice
    // comes from the case's letters and not from the store, and counts as 0 before the first
    // choice.
    auto value_of = [&](const Atom& a) {
        if (!a.field) return temp_love.value_or(-1);
        if (is_choice(a)) return option == '*' ? 0 : option - 'A';
        // Read from before the step, since the version is picked by the scores as they stood when
        // the frame began.
        return s.before.*(a.field->number);
    };
    const std::vector<Op>* ops = &frame.common;
    std::string line;
    // If a list has several line operations the last one counts. A frame with none leaves the line
    // as it was.
    auto take = [&](const std::vector<Op>& list) {
        for (const Op& op : list)
            if (op.kind == OpKind::line) line = op.text;
    };
    // The common line is taken first, so a line in the matching version replaces it.
    take(*ops);
    int holding = 0;
    for (const Version& v : frame.versions) {
        bool all = true;
        for (const Atom& a : v.when.all) all = all && compares(a, value_of(a));
        // Uses the first version that holds but goes on counting the rest, so that overlapping
        // versions fail the check below just as a gap between them does.
        if (all && holding++ == 0) take(v.ops);
    }
    if (!frame.versions.empty()) {
        EXPECT_EQ(holding, 1) << "frame " << frame.number;
    }
    // Filled in from after the step, because a name typed or followers gained in this very step
    // already appear in its line.
    return fill_in(line, s.after);
}

// Turns the catalogue's tables round: from "this picture or sound is used at these places" to
// "this frame of the chapter uses these". A key used at chapter 2, frame 7 lands in out[7]. Frames
// without a use have no entry.
template <class Sites, class Show>
std::map<int, std::vector<std::string>> sites_of(int chapter, const Sites& sites, Show show) {
    std::map<int, std::vector<std::string>> out;
    for (const auto& [key, uses] : sites) {
        for (const UseSite& u : uses) {
            if (u.chapter == chapter) out[u.frame].push_back(show(key));
        }
    }
    return out;
}

void check(const Case& c, const Played& p) {
    const CatalogueEntry& entry = *catalogue_entry(c.chapter);
    const ChapterScript& script = story().at(c.chapter);
    const int closing = entry.closing_frame;

    const std::vector<std::string> opening = {
        "stop_all", "play_loop " + std::string(entry.opening_music), "ads_load"};
    EXPECT_EQ(p.opening_events, opening);
    EXPECT_EQ(p.label, entry.label());
    EXPECT_EQ(p.title.find_first_not_of(' '), static_cast<std::size_t>(entry.leading_blanks));
    if (entry.decides_temp_love) {
        EXPECT_EQ(p.temp_love, c.score("sophia_love") > c.score("chris_love") ? 1 : 0);
    } else {
        EXPECT_FALSE(p.temp_love.has_value());
    }

    const SpeakerPlan speakers = parse_speakers(speaker_lists[c.chapter - 1]);
    auto backdrops = sites_of(c.chapter, backdrop_sites(), [](int i) { return std::to_string(i); });
    backdrops[0] = {std::to_string(entry.opening_backdrop)};
    const auto music =
        sites_of(c.chapter, music_sites(), [](std::string_view id) { return std::string(id); });
    const auto sounds =
        sites_of(c.chapter, sound_sites(), [](std::string_view id) { return std::string(id); });

    std::optional<int> backdrop;
    std::vector<int> gains;
    for (int f = 0; f < closing; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        ASSERT_TRUE(p.shown.count(f));
        const Shown& s = p.shown.at(f);
        const char option = latest_option(c, f);
        ASSERT_TRUE(speakers.count(f)) << "no speaker listed";
        const auto& who = speakers.at(f);
        std::string speaker = who.count('*') ? who.at('*') : who.at(option);
        if (speaker == "visitor") speaker = p.temp_love == 1 ? "Sophia" : "Chris";
        EXPECT_EQ(s.speaker, speaker);
        EXPECT_FALSE(s.line.empty());
        EXPECT_EQ(s.line, expected_line(*script.frame(f), s, p.temp_love, option));

        if (backdrops.count(f)) backdrop = std::stoi(backdrops.at(f).front());
        EXPECT_EQ(s.backdrop, backdrop);
        std::vector<std::string> audio;
        if (music.count(f)) audio = {"stop_all", "play_loop " + music.at(f).front()};
        if (sounds.count(f)) audio.push_back("play_once " + sounds.at(f).front());
        EXPECT_EQ(s.audio, audio);
        EXPECT_TRUE(s.other.empty());

        if (s.gained != 0) {
            gains.push_back(f);
            EXPECT_GE(s.gained, 3 + s.after.popularity);
            EXPECT_LE(s.gained, 8 + s.after.popularity);
            EXPECT_EQ(s.notification, "Gained Followers +" + std::to_string(s.gained));
        } else {
            EXPECT_EQ(s.notification, "");
        }
        for (const Carried& r : carried) {
            if (r.chapter != c.chapter || r.frame != f) continue;
            if (r.when && s.before.*r.when < 1) continue;
            std::string pattern(r.pattern);
            if (auto hash = pattern.find('#'); hash != std::string::npos)
                pattern.replace(hash, 1, std::to_string(s.after.followers));
            EXPECT_TRUE(std::regex_match(s.line, std::regex(pattern))) << s.line;
        }
        EXPECT_EQ(s.frame_after, p.waiting.count(f) ? f : f + 1);
    }
    // Follower gains at the catalogue's frames, except those on a run the options left.
    std::vector<int> expected_gains;
    for (int g : entry.follower_gains) {
        const Frame* frame = script.frame(g);
        bool on_every_path = false;
        for (const Op& op : frame->common) on_every_path |= op.kind == OpKind::follower_gain;
        bool on_this_path = on_every_path;
        for (const Version& v : frame->versions) {
            bool holds_here = true;
            for (const Atom& a : v.when.all) {
                if (is_choice(a)) holds_here = holds_here && compares(a, latest_option(c, g) - 'A');
            }
            for (const Op& op : v.ops)
                on_this_path |= holds_here && op.kind == OpKind::follower_gain;
        }
        if (on_this_path) expected_gains.push_back(g);
    }
    EXPECT_EQ(gains, expected_gains);

    for (const ChoiceFrame& choice : entry.choices) {
        SCOPED_TRACE("choice at frame " + std::to_string(choice.frame));
        ASSERT_TRUE(p.pressed.count(choice.frame));
        const Pressed& pr = p.pressed.at(choice.frame);
        EXPECT_EQ(pr.buttons, choice.options);
        EXPECT_EQ(pr.after.temp_choice, pr.option - 'A');
        EXPECT_EQ(pr.after.current_frame, choice.frame + 1);
        EXPECT_FALSE(pr.controls_left);
        EXPECT_TRUE(pr.still_during_timer);
        Store expected = pr.before;
        std::string notification;
        for (const Effect& e : effects) {
            if (e.chapter == c.chapter && e.frame == choice.frame && e.option == pr.option &&
                (!e.temp_love || e.temp_love == p.temp_love)) {
                expected.*e.score += e.amount;
                notification = e.notification;
            }
        }
        for (auto score : scores) EXPECT_EQ(pr.after.*score, expected.*score);
        EXPECT_EQ(pr.notification, notification);
        // The reply is the timer's: it shows on the tenth tick after the press.
        EXPECT_EQ(p.shown.at(choice.frame + 1).frame_after, choice.frame + 2);
    }

    // The closing frame saves the next chapter before the player leaves.
    ASSERT_TRUE(p.shown.count(closing));
    const Shown& close = p.shown.at(closing);
    EXPECT_EQ(close.speaker, "story");
    EXPECT_EQ(close.line, "");
    EXPECT_EQ(close.backdrop, closing_backdrop);
    std::vector<std::string> closing_audio;
    if (sounds.count(closing)) closing_audio = {"play_once " + sounds.at(closing).front()};
    EXPECT_EQ(close.audio, closing_audio);
    EXPECT_EQ(close.frame_after, closing + 1);
    EXPECT_EQ(close.other, (std::vector<std::string>{"save", "ads_show"}));
    EXPECT_EQ(p.chapter_after_close, c.chapter + 1);
    EXPECT_EQ(p.screen_after_close, entry.screen());
    EXPECT_NE(p.saved.find("current_chapter=" + std::to_string(c.chapter + 1)), std::string::npos)
        << p.saved;
    EXPECT_EQ(p.screen_after_exit, entry.next_screen);
}

// Every branch of a chapter, played once and kept for the tests that read them.
const std::vector<std::pair<Case, Played>>& branches_of(int chapter) {
    static std::map<int, std::vector<std::pair<Case, Played>>> played;
    auto [it, fresh] = played.try_emplace(chapter);
    if (fresh) {
        for (const Case& c : cases_of(chapter)) it->second.emplace_back(c, play(c));
    }
    return it->second;
}

TEST(Chapters, EveryBranchOfEveryWrittenChapterPlaysThrough) {
    for (int chapter : written_chapters()) {
        // Every version of every frame is shown on some branch.
        std::map<int, std::set<std::string>> lines_seen;
        for (const auto& [c, p] : branches_of(chapter)) {
            SCOPED_TRACE(c.name());
            check(c, p);
            for (const auto& [f, s] : p.shown) lines_seen[f].insert(s.line);
        }
        const ChapterScript& script = story().at(chapter);
        for (const Frame& f : script.frames) {
            if (f.versions.empty()) continue;
            std::set<std::string> texts;
            for (const Version& v : f.versions) {
                for (const Op& op : v.ops)
                    if (op.kind == OpKind::line) texts.insert(op.text);
            }
            EXPECT_GE(lines_seen[f.number].size(), texts.size())
                << "chapter " << chapter << " frame " << f.number
                << ": some version is never shown";
        }
    }
}

// No option is answered as if another had been taken: on every branch, the reply and the line
// after it, read together, differ between any two options of the same choice. (Chapter 2's
// outfits share one reply; the line after it tells them apart.)
TEST(Chapters, EveryOptionOfEveryChoiceIsAnsweredInItsOwnWords) {
    for (int chapter : written_chapters()) {
        const auto& choices = catalogue_entry(chapter)->choices;
        // (choice, the branch with that choice's option blanked out) -> option -> what followed
        std::map<std::pair<std::size_t, std::string>, std::map<char, std::string>> answers;
        for (const auto& [c, p] : branches_of(chapter)) {
            for (std::size_t k = 0; k < choices.size() && k < c.options.size(); ++k) {
                const int reply = choices[k].frame + 1;
                if (!p.shown.count(reply) || !p.shown.count(reply + 1)) continue;
                std::string others = c.options;
                others[k] = '*';
                answers[{k, Case{c.chapter, others, c.scores}.name()}][c.options[k]] =
                    p.shown.at(reply).line + " / " + p.shown.at(reply + 1).line;
            }
        }
        for (const auto& [key, by_option] : answers) {
            std::map<std::string, char> seen;
            for (const auto& [option, followed] : by_option) {
                auto [it, fresh] = seen.emplace(followed, option);
                EXPECT_TRUE(fresh)
                    << "chapter " << chapter << ", choice at frame " << choices[key.first].frame
                    << ": options " << it->second << " and " << option << " are both followed by \""
                    << followed << "\" (" << key.second << ")";
            }
        }
    }
}

TEST(Chapters, TheBonusChapterRetellsChapterFifteenWordForWord) {
    const auto& lib = story();
    const auto written = written_chapters();
    if (std::count(written.begin(), written.end(), 15) == 0 ||
        std::count(written.begin(), written.end(), 17) == 0) {
        GTEST_SKIP() << "chapters 15 and 17 are not both written yet";
    }
    // Gives the raw text of the first line among the frame's common operations, before anything is
    // filled in, so no chapter has to be played. Text that stands only in a version isn't found
    // and comes back empty.
    auto line_of = [](const ChapterScript& s, int frame) {
        for (const Op& op : s.frame(frame)->common)
            if (op.kind == OpKind::line) return op.text;
        return std::string();
    };
    // Each pair is the frame in chapter 17, then the frame in chapter 15: {28, 33} sets the bonus
    // chapter's frame 28 beside frame 33 of the original.
    for (const auto& [bonus, original] : retold) {
        EXPECT_EQ(line_of(lib.at(17), bonus), line_of(lib.at(15), original))
            << "chapter 17 frame " << bonus << " against chapter 15 frame " << original;
    }
}

TEST(Chapters, ChapterOneWaitsForTheLookAndAsksTheName) {
    const Played p = play({1, "A", {}});
    EXPECT_TRUE(p.look_waits);
    EXPECT_EQ(p.shown.at(1).frame_after, 1);
    EXPECT_EQ(p.shown.at(2).frame_after, 3) << "the confirm press runs frame 2";
    EXPECT_EQ(p.prompt_caption, "Enter your name.");
    EXPECT_EQ(p.prompt_default, "Player");
    EXPECT_EQ(p.shown.at(3).frame_after, 4);
}

// A popularity raised before a follower gain already counts in it: chapter 2's outfit (for the
// same random draw, options A and B gain 1 and 2 more followers than C, which changes nothing)
// and chapter 7's +3 in the gain's own step, which raises no notification of its own.
TEST(Chapters, PopularityRaisedBeforeAFollowerGainCountsInIt) {
    const struct {
        std::string options;
        int popularity;
        std::string_view notification;
    } outfits[] = {{"AA", 2, "Popularity +1"}, {"BA", 3, "Popularity +2"}, {"CA", 1, ""}};
    std::vector<int> gains;
    for (const auto& o : outfits) {
        const Played p = play({2, o.options, {}});
        ASSERT_TRUE(p.pressed.count(2) && p.shown.count(4));
        EXPECT_EQ(p.pressed.at(2).after.popularity, o.popularity) << o.options;
        EXPECT_EQ(p.pressed.at(2).notification, o.notification) << o.options;
        EXPECT_EQ(p.shown.at(4).before.popularity, o.popularity) << o.options;
        gains.push_back(p.shown.at(4).gained);
    }
    ASSERT_EQ(gains.size(), 3u);
    EXPECT_EQ(gains[0] - gains[2], 1);
    EXPECT_EQ(gains[1] - gains[2], 2);

    const auto written = written_chapters();
    if (std::count(written.begin(), written.end(), 7) == 0) return;
    const Played seven = play({7, "", {}});
    const Shown& post = seven.shown.at(3);
    EXPECT_EQ(post.after.popularity, post.before.popularity + 3);
    EXPECT_GE(post.gained, 3 + post.before.popularity + 3);
    EXPECT_EQ(post.notification, "Gained Followers +" + std::to_string(post.gained));
}

// The whole story as a player meets it: from the title screen through New Game, every chapter
// in order, the stay-tuned screen and the credits, then Continue into the bonus chapter and back
// to the main menu with chapter 18 saved.
TEST(Chapters, TheWholeGamePlaysFromTheTitleToTheBonusChapter) {
    if (written_chapters().size() != static_cast<std::size_t>(chapter_count)) {
        GTEST_SKIP() << "not every chapter is written yet";
    }
    // The shipped pictures, so that the menus' buttons have their size.
    TestGame t(story(), embedded_file("pictures/manifest.txt"));
    std::vector<std::string> screens = {t.runtime().screen()};
    // Gives whatever input the game is waiting for until the main menu appears, and notes each
    // change of screen. It must be called after the menu has been left, because it stops at once
    // while the menu is showing.
    auto play_until_menu = [&] {
        for (int guard = 0; guard < 5000 && t.runtime().screen() != "myroom_mainmenu"; ++guard) {
            // Waiting states are looked for before tapping, since a prompt, the look and a choice
            // each need their own input. Choices take the first option, and ten ticks carry the
            // game past the reply timer.
            if (TextPrompt* prompt = t.prompt()) {
                prompt->answer("Robin");
            } else if (t.runtime().exists("button_confirm_look")) {
                t.press("button_confirm_look");
            } else if (t.runtime().group_exists("default_choice")) {
                t.press(ChoiceButton::name_for(0));
                t.ticks(10);
            } else {
                t.tap();
            }
            // Noted only when it differs from the last one, so a chapter of many taps counts as
            // one screen.
            if (screens.back() != t.runtime().screen()) screens.push_back(t.runtime().screen());
        }
    };
    t.tap();
    t.ticks(60);
    ASSERT_EQ(t.runtime().screen(), "myroom_mainmenu");
    screens.push_back(t.runtime().screen());
    t.press("button_newgame");
    // The first chapter's screen is noted here, as the helper records a screen only after its own
    // input has changed it.
    screens.push_back(t.runtime().screen());
    play_until_menu();
    t.ticks(60);
    t.press("button_continue");
    screens.push_back(t.runtime().screen());
    play_until_menu();

    std::vector<std::string> expected = {"myroom_title", "myroom_mainmenu"};
    // Chapter 17 isn't in this run: the story proper ends with chapter 16, and the bonus chapter
    // is reached through Continue from the menu.
    for (int n = 1; n <= 16; ++n) expected.push_back(chapter_screen(n));
    for (const char* s : {"myroom_staytuned", "myroom_credits", "myroom_mainmenu",
                          "myroom_chapter_17", "myroom_mainmenu"}) {
        expected.push_back(s);
    }
    EXPECT_EQ(screens, expected);
    // Finishing chapter 17 stores the number after it, both in the running game and in the saved
    // text.
    EXPECT_EQ(t.store().current_chapter, 18);
    EXPECT_NE(t.saved().find("current_chapter=18"), std::string::npos) << t.saved();
}

}  // namespace
}  // namespace mw::test
