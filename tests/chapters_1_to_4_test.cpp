// Chapters 1 to 4 played through with the shipped scripts, on every branch.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>

#include "chapters/catalogue.hpp"
#include "chapters/embedded_story.hpp"
#include "harness.hpp"
#include "story/chapter_runner.hpp"
#include "story/choice_controls.hpp"

namespace mw::test {
namespace {

// Speakers by frame, as in "0-1 N; 2 player; 8: A N, B Sophia": N is narration, and a frame
// told by the option taken at the latest choice lists a speaker for each option.
std::map<int, std::map<char, std::string>> speakers_by_frame(std::string_view text) {
    std::map<int, std::map<char, std::string>> out;
    // Drops the comma that separates options and turns the shorthand N into the id "story", the
    // speaker that the scene reports for narration.
    auto id = [](std::string s) {
        if (!s.empty() && s.back() == ',') s.pop_back();
        return s == "N" ? std::string("story") : s;
    };
    std::istringstream in{std::string(text)};
    for (std::string part; std::getline(in, part, ';');) {
        std::istringstream words(part);
        std::string frames, word;
        words >> frames;
        // A colon marks a frame told by option. "8: A N, B Sophia" gives frame 8 the entries 'A'
        // for "story" and 'B' for "Sophia". The check reads the last character, so each part
        // between semicolons must hold at least one word.
        if (frames.back() == ':') {
            const int f = std::stoi(frames);
            for (std::string letter; words >> letter >> word;) out[f][letter[0]] = id(word);
            continue;
        }
        words >> word;
        // A single frame is a range of one. "3-8 N" fills frames 3 to 8 under '*', the key that
        // stands for every branch.
        const auto dash = frames.find('-');
        const int from = std::stoi(frames.substr(0, dash));
        const int to = dash == std::string::npos ? from : std::stoi(frames.substr(dash + 1));
        for (int f = from; f <= to; ++f) out[f]['*'] = id(word);
    }
    return out;
}

// Describes a line chosen by a score instead of an option. The value that counts is the one held
// just before the frame runs, so points gained earlier in the same chapter are included.
struct ScoreLine {
    int frame;
    int Store::*score;
    std::string_view at_zero, above_zero;  // a part of each version's line
};

// What a player should see and hear in one chapter. `backdrops`, `music` and `sounds` name only
// the frames where something changes; the opening track is left out because it starts with the
// screen, before frame 0.
struct ChapterPlan {
    std::string_view speakers;  // every frame with a line
    std::map<int, int> backdrops;
    std::map<int, std::string> music;
    std::map<int, std::string> sounds;
    // A part of the line each option at the latest choice shows, at the frames told by it.
    std::map<std::pair<int, char>, std::string_view> by_choice;
    std::vector<ScoreLine> by_score;
    // Frames whose line holds the player's name, and the form it takes there.
    std::map<int, std::string> with_name;
};

constexpr std::string_view player_name = "Robin";

// Holds only the part of each line that tells one version from another, so wording elsewhere in
// the line can change without touching the table. Both options of a choice have an entry at each
// frame told by it, which shows that the branches really differ.
const std::map<int, ChapterPlan>& plans() {
    static const std::map<int, ChapterPlan> plans = {
        {1,
         {"0-1 N; 2 player; 3-8 N; 9 Sophia; 10 player; 11 Sophia; 12-13 player; 14-15 Sophia; "
          "16 player; 17 Sophia; 18 player; 19 Sophia; 20 N; 21 Sophia; 22 N; 23 player; 24 "
          "Sophia; "
          "25 player; 26 Sophia; 27 player; 28 Sophia; 29 player; 30 Sophia; 31 N; 32 Sophia; 33 "
          "N; "
          "34 Sophia; 35 player; 36 Sophia; 37-38 N",
          {{0, 0}, {8, 1}, {37, 0}},
          {},
          {},
          {{{13, 'A'}, "huge relief"},
           {{13, 'B'}, "Lonely"},
           {{14, 'A'}, "snowing"},
           {{14, 'B'}, "being all sweet"}},
          {},
          {{3, "^\\w+, Robin!$"}}}},
        {2,
         {"0-1 N; 2-3 player; 4-6 N; 7 Sophia; 8 player; 9 Sophia; 10 player; 11 Chris; "
          "12-13 player; 14 Chris; 15 N; 16 Sophia; 17 Chris; 18 player; 19-20 N; 21 Sophia; "
          "22 Chris; 23 Sophia; 24 player; 25 Chris; 26 N; 27 Sophia; 28-29 N; 30 Chris; 31-32 N; "
          "33 Sophia; 34 N; 35 Chris; 36 player; 37 Sophia; 38 N; 39 Chris; 40 Sophia",
          {{0, 0}, {5, 2}, {6, 1}},
          {{6, "bgm_possible"}, {26, "bgm_party"}},
          {},
          {{{13, 'A'}, "really glad you came"},
           {{13, 'B'}, "you missed me"},
           {{14, 'A'}, "fresh powder"},
           {{14, 'B'}, "hard to stop thinking about"}},
          {{29, &Store::sophia_love, "wave Chris over", "only you two"},
           {32, &Store::chris_love, "friendly distance", "by the hips"}},
          {{11, "^\\w+, Robin! .+"}}}},
        {3,
         {"0-1 N; 2 Sophia; 3 player; 4 N; 5 Sophia; 6 N; 7 player; 8: A N, B Sophia; "
          "9: A player, B N; 10 N; 11 player; 12 Sophia; 13-14 N; 15 Chris; 16 player; 17 Sophia; "
          "18 Chris; 19 N; 20 Sophia; 21 groundskeeper; 22 N; 23 Sophia; 24 player; "
          "25-26 groundskeeper; 27 player; 28 groundskeeper; 29 Sophia; 30 Chris; "
          "31 groundskeeper; 32 Sophia; 33 player; 34-35 groundskeeper; 36 Sophia; "
          "37-39 groundskeeper; 40 Sophia; 41-42 groundskeeper; 43 player; 44-45 groundskeeper; "
          "46 Sophia; 47 groundskeeper; 48 Chris; 49 N; 50 groundskeeper",
          {{0, 0}, {2, 2}, {10, 8}, {14, 9}},
          {{26, "bgm_beautiful_mystery"}},
          {},
          {{{7, 'A'}, "real pancakes"},
           {{7, 'B'}, "granola bar"},
           {{8, 'A'}, "country diner"},
           {{8, 'B'}, "eating every last one"},
           {{9, 'A'}, "a picture"},
           {{9, 'B'}, "sulks"}},
          {},
          {}}},
        {4,
         {"0 N; 1 Chris; 2 Sophia; 3 Chris; 4 N; 5 Adam; 6 Anna; 7 Lily; 8 N; 9 Chris; 10 Anna; "
          "11 player; 12 Sophia; 13 Adam; 14 Anna; 15 Lily; 16 N; 17 player; 18 Anna; 19 Chris; "
          "20 Lily; 21 Adam; 22 Lily; 23 Chris; 24 Anna; 25 player; 26 Adam; 27 Lily; 28 N; "
          "29 Anna; 30 Adam; 31 Sophia; 32-34 N; 35 Sophia; 36 N; 37 player; 38 Sophia; 39 N; "
          "40 player; 41 Sophia; 42 N; 43 Sophia; 44 player; 45 N; 46 player; 47 Chris; "
          "48 player; 49 Chris; 50 N; 51 player; 52 N; 53 player",
          {{0, 10}, {4, 11}, {34, 12}, {45, 11}},
          {},
          {{16, "sfx_whistle"}},
          {{{37, 'A'}, "perfect"},
           {{37, 'B'}, "grounds keeper's story"},
           {{38, 'A'}, "come back next year"},
           {{38, 'B'}, "make things up"},
           {{40, 'A'}, "Adam end up with"},
           {{40, 'B'}, "Closer."},
           {{41, 'A'}, "triangle"},
           {{41, 'B'}, "okay"},
           {{42, 'A'}, "theories"},
           {{42, 'B'}, "you kiss her"},
           {{51, 'A'}, "how was your day"},
           {{51, 'B'}, "tell you something"},
           {{52, 'A'}, "locked himself"},
           {{52, 'B'}, "you kiss while"}},
          {},
          {{7, "^Robin! Sophia!.*"}}}},
    };
    return plans;
}

// Every option that changes a score in chapters 1 to 4; every other option changes none.
struct Effect {
    int chapter, frame;
    char option;
    int Store::*score;
    int amount;
    std::string_view notification;
};
// Notifications are compared character for character, so the capitals must be those the game
// shows: "Chris love +1" in chapter 2 but "Chris Love +1" in chapter 4. An option without a row
// here, such as C at chapter 2's frame 2, must change no score and raise no notification.
const Effect effects[] = {
    {1, 12, 'A', &Store::sophia_friend, 1, "Sophia Friend +1"},
    {1, 12, 'B', &Store::sophia_love, 1, "Sophia Love +1"},
    {2, 2, 'A', &Store::popularity, 1, "Popularity +1"},
    {2, 2, 'B', &Store::popularity, 2, "Popularity +2"},
    {2, 12, 'A', &Store::chris_friend, 1, "Chris Friend +1"},
    {2, 12, 'B', &Store::chris_love, 1, "Chris love +1"},
    {3, 6, 'A', &Store::sophia_friend, 1, "Sophia Friend +1"},
    {4, 39, 'A', &Store::sophia_friend, 1, "Sophia Friend +1"},
    {4, 39, 'B', &Store::sophia_love, 1, "Sophia Love +1"},
    {4, 50, 'A', &Store::chris_friend, 1, "Chris Friend +1"},
    {4, 50, 'B', &Store::chris_love, 1, "Chris Love +1"},
};

// All of these are compared after every choice, so an option that also moved a score it should not
// touch is caught.
constexpr int Store::*scores[] = {&Store::sophia_friend, &Store::sophia_love, &Store::chris_friend,
                                  &Store::chris_love,    &Store::anna_friend, &Store::anna_love,
                                  &Store::popularity,    &Store::followers};

// The shipped chapters, and a short stand-in for chapter 5 so that chapter 4 has somewhere to go.
StoryLibrary shipped_story() {
    const CheckedStory story = load_story(embedded_story_sources(), TextFit{});
    // Reports each fault as a test failure but carries on, so the play-through still shows what
    // follows from it.
    for (const auto& f : story.faults) ADD_FAILURE() << f.to_string();
    StoryLibrary lib = story.chapters;
    if (!lib.count(5)) {
        auto five = library({R"(chapter 5
title "Next"
music bgm_possible
@0
backdrop 12
story: The next morning.
@1 close
@2 exit myroom_chapter_06
)"});
        lib.insert(five.begin(), five.end());
    }
    return lib;
}

// What one step left behind.
struct Shown {
    // One is recorded for each frame that runs. `before` is the whole store as it was ahead of the
    // step, from which the follower gain and the score-dependent lines are judged.
    std::string speaker, line;
    std::optional<int> backdrop;
    std::vector<std::string> audio, other;  // events
    int gained = 0;
    std::string notification;  // raised in the step, or empty
    Store before;
    int frame_after = 0;
};

// `before` and `after` enclose only the press itself. The reply that follows is recorded
// separately, as the Shown of the next frame.
struct Pressed {
    char option;
    int buttons = 0;  // presented by the choice frame
    Store before, after;
    std::string notification;
    bool controls_left = false;
    bool still_during_timer = false;  // taps during the reply timer changed nothing
};

// A complete record of one play-through. Playing only collects and check() judges afterwards, so
// two branches can also be compared with each other.
struct Played {
    std::vector<std::string> opening_events;
    std::string label, title;
    std::map<int, Shown> shown;      // by frame
    std::map<int, Pressed> pressed;  // by choice frame
    std::string prompt_caption, prompt_default;
    bool look_waits = false;
    std::set<int> waiting;  // frames that stay current after their step: the look and the choices
    std::string saved;
    int chapter_after_close = 0;
    std::string screen_after_close, screen_after_exit;
};

// The scores are starting values set before the chapter opens. `gains` lists the frames where
// followers must rise on this branch.
struct Case {
    int chapter;
    std::string options;  // one letter for each choice frame, in order
    int sophia_love = 0, chris_love = 0;
    std::vector<int> gains;
};

// Between them the cases take every option of every choice and show both versions of each score
// line. In chapter 2, "AA" starts and stays at zero; "BB" starts with Sophia's love at 1 and earns
// Chris's at frame 12, in time for frame 32; "CA" starts with Chris's at 2 and Sophia's at 0.
// Chapter 3 gains followers only on branch A.
const Case cases[] = {
    {1, "A", 0, 0, {33}},   {1, "B", 0, 0, {33}},   {2, "AA", 0, 0, {4}},   {2, "BB", 1, 0, {4}},
    {2, "CA", 0, 2, {4}},   {3, "A", 0, 0, {9}},    {3, "B", 0, 0, {}},     {4, "AAA", 0, 0, {28}},
    {4, "BBB", 0, 0, {28}}, {4, "ABA", 0, 0, {28}}, {4, "BAB", 0, 0, {28}},
};

// Plays one chapter from its opening to its exit by doing what a player would at each kind of
// frame. It returns early, with a failure added, when it cannot go on, so check() must allow for
// frames that are absent.
Played play(const Case& c) {
    TestGame t(shipped_story());
    Played p;
    const CatalogueEntry& entry = *catalogue_entry(c.chapter);
    const ChapterScript& script = t.game->stories.at(c.chapter);
    // Chapter 1 starts with the default name because the player types the real one during it. The
    // later chapters start with the name already given.
    t.store().player_name = c.chapter == 1 ? "Player" : std::string(player_name);
    t.store().sophia_love = c.sophia_love;
    t.store().chris_love = c.chris_love;
    // Clears whatever setting up the game recorded, so that opening_events holds only what opening
    // the screen caused.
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

    // Runs one action and files what it left under `frame`. The store is copied and the events and
    // notification are cleared first, so nothing from an earlier step can be taken for this one's.
    // The frame number is passed in because some actions run the frame after the current one.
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
            // Splits sound from the rest, so that a save or an advertisement on an ordinary frame
            // shows up in `other` and fails the check.
            const bool audio = e == "stop_all" || e.starts_with("play_");
            (audio ? s.audio : s.other).push_back(e);
        }
        s.gained = t.store().followers - s.before.followers;
        s.notification = t.store().notification_message;
        s.frame_after = t.store().current_frame;
        p.shown[frame] = s;
    };

    std::size_t next_option = 0;
    // The limit ends the test if a frame never moves on. It leaves ample room, as the longest of
    // these chapters closes at frame 54.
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
                // Read right after the closing tap and before the exit, to show that progress is
                // saved while the chapter's screen is still open.
                if (frame->kind == FrameKind::close) {
                    p.saved = t.saved();
                    p.chapter_after_close = t.store().current_chapter;
                    p.screen_after_close = t.runtime().screen();
                }
                break;
            case FrameKind::name:
                // The tap opens the prompt and the answer is given within the same step, so the
                // line recorded for this frame is the one that stands after the name is known.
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
                // Further taps must neither advance the chapter nor remove the confirm button.
                // Only pressing the button goes on, and that press runs the next frame at once,
                // which is why it is recorded under f + 1.
                for (int i = 0; i < 3; ++i) t.tap();
                p.look_waits =
                    t.store().current_frame == f && t.runtime().exists("button_confirm_look");
                step(f + 1, [&] { t.press("button_confirm_look"); });
                break;
            case FrameKind::choice: {
                step(f, [&] { t.tap(); });
                p.waiting.insert(f);
                Pressed& pr = p.pressed[f];
                // Counts the buttons on screen by their group; each comparison adds 1 or 0.
                for (const Element* e : t.runtime().elements())
                    pr.buttons += e->group() == "default_choice";
                // The case must supply one letter for each choice frame. Stopping here avoids
                // reading past the end of the string.
                if (next_option >= c.options.size()) {
                    ADD_FAILURE() << "no option given for the choice at frame " << f;
                    return p;
                }
                pr.option = c.options[next_option++];
                // Taken after the choice frame has been shown, so the difference to `after` comes
                // from the press alone.
                pr.before = t.store();
                t.store().notification_message.clear();
                // Buttons are numbered from 0, so 'A' gives 0 and 'C' gives 2.
                t.press(ChoiceButton::name_for(pr.option - 'A'));
                pr.after = t.store();
                pr.notification = t.store().notification_message;
                pr.controls_left = t.runtime().group_exists("default_choice");
                // The press was the reply timer's first tick; taps fill the next eight.
                const SceneFields held = chapter->scene();
                t.record.events.clear();
                // With the press as tick 1, these taps are ticks 2 to 9. During them the store,
                // the speaker, the line and the events must stay as they were and no buttons may
                // return.
                for (int i = 0; i < 8; ++i) t.tap();
                pr.still_during_timer =
                    t.store() == pr.after && chapter->scene().dialogue == held.dialogue &&
                    chapter->scene().character == held.character && t.record.events.empty() &&
                    !t.runtime().group_exists("default_choice");
                // Tick 10 shows the reply. It is a plain tick and not a tap, which proves that the
                // timer brings the reply without any input.
                step(f + 1, [&] { t.ticks(1); });
                break;
            }
            case FrameKind::exit:
                // The exit frame is not recorded as a step, since it shows nothing; only the
                // screen it leads to matters. This is the one way out of the loop without a
                // failure.
                t.tap();
                p.screen_after_exit = t.runtime().screen();
                return p;
            // The choice case already runs the reply, so the loop should never find one as the
            // current frame. If it does, the timer did not advance the chapter.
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
    char latest = '*';
    std::size_t i = 0;
    for (const ChoiceFrame& choice : catalogue_entry(c.chapter)->choices) {
        // The comparison is strict because a choice frame shows its line before its own buttons
        // are pressed. With options "BA" in chapter 2, frames 0 to 2 give '*', 3 to 12 give 'B'
        // and 13 onwards give 'A'. This relies on the catalogue listing choices in frame order.
        if (choice.frame < frame && i < c.options.size()) latest = c.options[i];
        ++i;
    }
    return latest;
}

// Judges one recorded play-through against the catalogue, the chapter's plan and the table of
// effects. An assertion that fails ends only this call, so the remaining cases are still played.
void check(const Case& c, const Played& p) {
    const CatalogueEntry& entry = *catalogue_entry(c.chapter);
    const ChapterPlan& plan = plans().at(c.chapter);
    const int closing = entry.closing_frame;

    // The order is part of the expectation: the old music stops before the chapter's track starts,
    // and the advertisement is loaded last.
    const std::vector<std::string> opening = {
        "stop_all", "play_loop " + std::string(entry.opening_music), "ads_load"};
    EXPECT_EQ(p.opening_events, opening);
    EXPECT_EQ(p.label, entry.label());
    EXPECT_EQ(p.title.find_first_not_of(' '), static_cast<std::size_t>(entry.leading_blanks));

    const auto speakers = speakers_by_frame(plan.speakers);
    // Every frame before the closing one needs a speaker in the plan. A frame told by option
    // counts once here, however many options it lists.
    EXPECT_EQ(speakers.size(), static_cast<std::size_t>(closing));
    std::optional<int> backdrop;
    std::vector<int> gains;
    for (int f = 0; f < closing; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        ASSERT_TRUE(p.shown.count(f));
        const Shown& s = p.shown.at(f);
        const char option = latest_option(c, f);
        const auto& who = speakers.at(f);
        // A frame has either a '*' entry or one for each option, so the option is looked up only
        // when the speaker depends on it.
        EXPECT_EQ(s.speaker, who.count('*') ? who.at('*') : who.at(option));
        EXPECT_FALSE(s.line.empty());

        // The expected backdrop carries over from frame to frame until the plan changes it. In
        // chapter 1 it is 0 from the start, 1 from frame 8 and 0 again from 37, so frame 20 must
        // still show 1.
        if (plan.backdrops.count(f)) backdrop = plan.backdrops.at(f);
        EXPECT_EQ(s.backdrop, backdrop);
        std::vector<std::string> audio;
        // A change of music stops everything before the new loop starts, and a sound follows the
        // music. A frame in neither table must cause no audio event at all.
        if (plan.music.count(f)) audio = {"stop_all", "play_loop " + plan.music.at(f)};
        if (plan.sounds.count(f)) audio.push_back("play_once " + plan.sounds.at(f));
        EXPECT_EQ(s.audio, audio);
        EXPECT_TRUE(s.other.empty());

        if (s.gained != 0) {
            gains.push_back(f);
            // The gain is a random 3 to 8 plus the popularity held before the step: with a
            // popularity of 2 it lies between 5 and 10. The notification must state the same
            // amount that was added.
            EXPECT_GE(s.gained, 3 + s.before.popularity);
            EXPECT_LE(s.gained, 8 + s.before.popularity);
            EXPECT_EQ(s.notification, "Gained Followers +" + std::to_string(s.gained));
        } else {
            EXPECT_EQ(s.notification, "");
        }
        if (plan.by_choice.count({f, option})) {
            EXPECT_NE(s.line.find(plan.by_choice.at({f, option})), std::string::npos) << s.line;
        }
        for (const ScoreLine& l : plan.by_score) {
            if (l.frame != f) continue;
            // Uses the score at the moment the frame ran. Branch "CA" of chapter 2 has no love for
            // Sophia at frame 29 but 2 for Chris at frame 32, and so sees one version of each
            // kind.
            const auto part = s.before.*l.score > 0 ? l.above_zero : l.at_zero;
            EXPECT_NE(s.line.find(part), std::string::npos) << s.line;
        }
        if (plan.with_name.count(f)) {
            // regex_match has to cover the whole line, so the pattern also fixes what may stand
            // around the name.
            EXPECT_TRUE(std::regex_match(s.line, std::regex(plan.with_name.at(f)))) << s.line;
        }
        // An ordinary frame moves on by one. The look and the choices stay current until their
        // button is pressed.
        EXPECT_EQ(s.frame_after, p.waiting.count(f) ? f : f + 1);
    }
    EXPECT_EQ(gains, c.gains);

    for (const ChoiceFrame& choice : entry.choices) {
        SCOPED_TRACE("choice at frame " + std::to_string(choice.frame));
        ASSERT_TRUE(p.pressed.count(choice.frame));
        const Pressed& pr = p.pressed.at(choice.frame);
        EXPECT_EQ(pr.buttons, choice.options);
        EXPECT_EQ(pr.after.temp_choice, pr.option - 'A');
        EXPECT_EQ(pr.after.current_frame, choice.frame + 1);
        EXPECT_FALSE(pr.controls_left);
        EXPECT_TRUE(pr.still_during_timer);
        // Applies the expected effects to a copy of the earlier store. Only the scores are then
        // compared, because the press also changes other fields, such as the chosen option and the
        // current frame.
        Store expected = pr.before;
        std::string notification;
        for (const Effect& e : effects) {
            if (e.chapter == c.chapter && e.frame == choice.frame && e.option == pr.option) {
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
    // The closing frame clears the line, leaves the speaker as "story" and switches to the closing
    // backdrop. It saves before it shows the advertisement, so the progress is already stored by
    // then.
    const Shown& close = p.shown.at(closing);
    EXPECT_EQ(close.speaker, "story");
    EXPECT_EQ(close.line, "");
    EXPECT_EQ(close.backdrop, closing_backdrop);
    EXPECT_EQ(close.frame_after, closing + 1);
    EXPECT_EQ(close.other, (std::vector<std::string>{"save", "ads_show"}));
    EXPECT_EQ(p.chapter_after_close, c.chapter + 1);
    // Closing alone does not leave the chapter: the screen changes only with the tap on the exit
    // frame.
    EXPECT_EQ(p.screen_after_close, entry.screen());
    EXPECT_NE(p.saved.find("current_chapter=" + std::to_string(c.chapter + 1)), std::string::npos)
        << p.saved;
    EXPECT_EQ(p.screen_after_exit, entry.next_screen);
}

TEST(Chapters1To4, EveryBranchPlaysThrough) {
    std::map<int, std::vector<Played>> by_chapter;
    for (const Case& c : cases) {
        SCOPED_TRACE("chapter " + std::to_string(c.chapter) + ", options " + c.options);
        by_chapter[c.chapter].push_back(play(c));
        check(c, by_chapter[c.chapter].back());
    }
    // Frames that no choice and no score tells show the same line on every branch.
    for (const auto& [chapter, plays] : by_chapter) {
        const ChapterPlan& plan = plans().at(chapter);
        // Collects the frames allowed to differ between branches. All the others are compared with
        // the first play-through of the same chapter, so a line that varies without being in the
        // plan is caught.
        std::set<int> told;
        for (const auto& [key, part] : plan.by_choice) told.insert(key.first);
        for (const ScoreLine& l : plan.by_score) told.insert(l.frame);
        for (int f = 0; f < catalogue_entry(chapter)->closing_frame; ++f) {
            if (told.count(f)) continue;
            for (const Played& other : plays) {
                // A play-through that stopped early lacks some frames and has already reported its
                // failure, so those are passed over.
                if (!plays[0].shown.count(f) || !other.shown.count(f)) continue;
                EXPECT_EQ(other.shown.at(f).line, plays[0].shown.at(f).line)
                    << "chapter " << chapter << " frame " << f;
            }
        }
    }
}

TEST(Chapters1To4, ChapterOneWaitsForTheLookAndAsksTheName) {
    // Relies on the first case being chapter 1. Frame 1 is the look: it stays current after its
    // own tap, and the confirm press then runs frame 2.
    const Played p = play(cases[0]);
    EXPECT_TRUE(p.look_waits);
    EXPECT_EQ(p.shown.at(1).frame_after, 1);
    EXPECT_EQ(p.shown.at(2).frame_after, 3) << "the confirm press runs frame 2";
    EXPECT_EQ(p.prompt_caption, "Enter your name.");
    EXPECT_EQ(p.prompt_default, "Player");
    EXPECT_EQ(p.shown.at(3).frame_after, 4);
}

// The outfit's popularity already counts in the follower gain at frame 4: for the same random
// draw, options A and B gain 1 and 2 more followers than C, which changes nothing.
TEST(Chapters1To4, OutfitPopularityCountsInTheNextFollowerGain) {
    // Option C leaves popularity at 1, the value the game starts with, so A makes it 2 and B makes
    // it 3.
    const struct {
        std::string options;
        int popularity;
        std::string_view notification;
    } outfits[] = {{"AA", 2, "Popularity +1"}, {"BA", 3, "Popularity +2"}, {"CA", 1, ""}};
    std::vector<int> gains;
    for (const auto& o : outfits) {
        // Each pass begins a new game, and the comparison depends on each one drawing the same
        // random number at frame 4. For a draw of d the gains are d + 2, d + 3 and d + 1, in the
        // order of the table, which gives the differences of 1 and 2 expected below.
        const Played p = play({2, o.options, 0, 0, {4}});
        ASSERT_TRUE(p.pressed.count(2) && p.shown.count(4));
        EXPECT_EQ(p.pressed.at(2).after.popularity, o.popularity) << o.options;
        EXPECT_EQ(p.pressed.at(2).notification, o.notification) << o.options;
        EXPECT_EQ(p.shown.at(4).before.popularity, o.popularity) << o.options;
        gains.push_back(p.shown.at(4).gained);
    }
    ASSERT_EQ(gains.size(), 3u);
    EXPECT_EQ(gains[0] - gains[2], 1);
    EXPECT_EQ(gains[1] - gains[2], 2);
}

}  // namespace
}  // namespace mw::test
