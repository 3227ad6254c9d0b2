#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>

#include "chapters/catalogue.hpp"
#include "chapters/embedded_story.hpp"
#include "chapters/story_checker.hpp"

namespace mw::test {
namespace {

using namespace std::string_literals;

// Ten pixels a character: a line of the dialogue panel holds 77 characters, a caption line 71.
const TextFit fit{[](std::string_view s) { return 10.0f * static_cast<float>(s.size()); }};

// The chapter must be in the catalogue, since the entry is dereferenced unchecked. The checker
// expects a script under this name, as FileFaults below shows.
std::string file_of(int chapter) {
    return catalogue_entry(chapter)->object() + ".story";
}

// A chapter script with no fault: it follows the chapter's catalogue row and nothing more.
// Every frame has one short line "Line N."; where a speaker table gives a chapter more speaker
// frames than it has frames with a line, frames from 1 on come in two versions with different
// speakers.
std::string baseline(const CatalogueEntry& e) {
    // Commands are gathered by frame first, because the catalogue tables are keyed by backdrop or
    // sound id while the script has to be written in frame order.
    std::map<int, std::vector<std::string>> ops;
    for (const auto& [index, uses] : backdrop_sites()) {
        for (const UseSite& u : uses) {
            if (u.chapter == e.number) ops[u.frame].push_back("backdrop " + std::to_string(index));
        }
    }
    for (const auto* sites : {&music_sites(), &sound_sites()}) {
        for (const auto& [id, uses] : *sites) {
            for (const UseSite& u : uses) {
                if (u.chapter == e.number) {
                    // The id's prefix chooses the command: bgm_party becomes "music bgm_party",
                    // sfx_whistle becomes "sound sfx_whistle".
                    ops[u.frame].push_back((id.starts_with("bgm_") ? "music " : "sound ") +
                                           std::string(id));
                }
            }
        }
    }
    for (int frame : e.follower_gains) ops[frame].push_back("followers");
    // Maps a choice frame to its number of options. The loop below also asks it about f - 1, which
    // is how the frame after a choice gets marked as its reply.
    std::map<int, int> options;
    for (const ChoiceFrame& c : e.choices) options[c.frame] = c.options;

    // How many frames each speaker still has to be given; lines is the total over all speakers.
    std::map<std::string, int> left;
    int lines = 0;
    for (const auto& [id, n] : e.speaker_frames) {
        left[std::string(id)] = n;
        lines += n;
    }
    // Picks the speaker with the most frames left, other than the one named, and uses up one of
    // them; on a tie the first id in map order wins. Drawing on the largest count first helps to
    // keep two different speakers available for the frames with two versions. An empty name
    // excludes nobody. The counts have to last for all calls, since with none left there is no
    // speaker to return.
    auto take = [&](const std::string& other) {
        std::string best;
        for (const auto& [id, n] : left) {
            if (id != other && n > 0 && (best.empty() || n > left[best])) best = id;
        }
        --left[best];
        return best;
    };
    // Frames 0 up to the one before the closing frame each need one line, which makes
    // closing_frame lines. What the speaker counts give beyond that is the number of frames told
    // in two versions: 45 lines with a closing frame of 41 would make 4. At zero or below, every
    // frame has a single line.
    int twofold = lines - e.closing_frame;

    std::ostringstream out;
    out << "chapter " << e.number << "\ntitle \"" << std::string(e.leading_blanks, ' ')
        << "Fixture\"\nmusic " << e.opening_music << "\n";
    // The exit frame is included, as it needs a header although nothing is said in it.
    for (int f = 0; f <= e.exit_frame(); ++f) {
        out << "\n@" << f;
        if (options.count(f)) out << " choice";
        if (options.count(f - 1)) out << " reply";
        if (f == e.closing_frame) out << " close";
        if (f == e.exit_frame()) out << " exit " << e.next_screen;
        out << "\n";
        for (const auto& op : ops[f]) out << op << "\n";
        // The closing and exit frames show no line, so they end after their header and commands.
        if (f >= e.closing_frame) continue;
        const std::string line = "Line " + std::to_string(f) + ".";
        // Frame 0, choice frames and replies keep a single line, so the doubled frames are taken
        // from the remaining ones, earliest first.
        if (twofold > 0 && f > 0 && !options.count(f) && !options.count(f - 1)) {
            --twofold;
            const std::string first = take("");
            out << "if sophia_love = 0\n" << first << ": " << line << "\n";
            // The two conditions cover each score from 0 up exactly once, leaving neither a gap
            // nor an overlap. The second speaker must differ from the first because the catalogue
            // counts frames, not lines: one speaker in both versions would count once and leave
            // the total short.
            out << "if sophia_love > 0\n" << take(first) << ": " << line << "\n";
        } else {
            out << take("") << ": " << line << "\n";
        }
        // Letters run on from A, so three options give A, B and C.
        for (int o = 0; o < (options.count(f) ? options[f] : 0); ++o) {
            out << "option " << char('A' + o) << ": Option " << char('A' + o) << "\n";
        }
    }
    return out.str();
}

// A fixture's text as lines, edited in place. A place is named by the first line equal to the
// given text or, failing that, the first line that contains it.
class Fixture {
public:
    // Reading by line drops the line ends; text() puts one back after each line.
    explicit Fixture(const std::string& text) {
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) lines_.push_back(l);
    }
    // Counts from 1, as faults do. Edits move lines, so ask for a line number after the last edit.
    int line_of(std::string_view at) const { return static_cast<int>(index(at)) + 1; }
    void replace(std::string_view at, std::string_view with) { set(index(at), 1, with); }
    void insert_after(std::string_view at, std::string_view text) { set(index(at) + 1, 0, text); }
    // Empty text yields no line to insert, so only the removal remains.
    void erase(std::string_view at) { set(index(at), 1, {}); }
    // The frame header and everything up to the next frame.
    void erase_frame(int frame) {
        // The search for the end starts one line after the header, as the header itself begins
        // with "@". The blank line before the next frame goes too.
        std::size_t from = index("@" + std::to_string(frame)), to = from + 1;
        while (to < lines_.size() && !lines_[to].starts_with("@")) ++to;
        lines_.erase(lines_.begin() + static_cast<long>(from),
                     lines_.begin() + static_cast<long>(to));
    }
    // The frame's line says `text`; its speaker stays.
    void say(int frame, std::string_view text) {
        const std::string line = lines_[index("Line " + std::to_string(frame) + ".")];
        replace(line, line.substr(0, line.find(':') + 2) + std::string(text));
    }
    // The frame's one line, given once under each condition.
    void versions(int frame, std::initializer_list<std::string_view> conditions) {
        // Takes a copy, because the line is repeated after each condition and then replaced
        // itself. Conditions "choice A" and "choice B" turn one line into four: a condition, the
        // line, a condition, the line.
        const std::string line = lines_[index("Line " + std::to_string(frame) + ".")];
        std::string text;
        for (std::string_view c : conditions) text += "if " + std::string(c) + "\n" + line + "\n";
        // Needs at least one condition, as the text must not be empty here.
        text.pop_back();
        replace(line, text);
    }
    std::string text() const {
        std::string out;
        for (const auto& l : lines_) out += l + "\n";
        return out;
    }

private:
    std::size_t index(std::string_view at) const {
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (lines_[i] == at) return i;
        }
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (lines_[i].find(at) != std::string::npos) return i;
        }
        // Marks the test as failed but lets it go on, so the caller still needs a usable index; 0
        // is one as long as the fixture has lines.
        ADD_FAILURE() << "the fixture has no line '" << at << "'";
        return 0;
    }
    // All edits end here: count lines from position at give way to the lines of text. A count of 0
    // only inserts, and at may then be one past the last line.
    void set(std::size_t at, std::size_t count, std::string_view text) {
        std::vector<std::string> with;
        std::istringstream in{std::string(text)};
        for (std::string l; std::getline(in, l);) with.push_back(l);
        lines_.erase(lines_.begin() + static_cast<long>(at),
                     lines_.begin() + static_cast<long>(at + count));
        lines_.insert(lines_.begin() + static_cast<long>(at), with.begin(), with.end());
    }
    std::vector<std::string> lines_;
};

// Puts each fault on its own line for failure messages. A test below also compares two listings,
// which makes file, line and message all count.
std::string listing(const std::vector<Fault>& faults) {
    std::string out;
    for (const auto& f : faults) out += "\n  " + f.to_string();
    return out.empty() ? " none" : out;
}

// The table below relies on this: if an unedited baseline already had faults, a case could find
// its message without its edit having caused it. Each chapter is loaded alone, so the absence of
// the others must not be a fault either.
TEST(StoryChecker, BaselineFixturesHaveNoFault) {
    for (const auto& e : catalogue()) {
        const CheckedStory story = load_story({{file_of(e.number), baseline(e)}}, fit);
        EXPECT_TRUE(story.faults.empty()) << "chapter " << e.number << ":" << listing(story.faults);
        EXPECT_EQ(story.chapters.count(e.number), 1u);
    }
}

// The edit runs on a fresh baseline and the place is looked up afterwards, so it has to be written
// as the line reads after the edit. Where something was removed, it names the line that gets the
// blame instead: with frame 20 gone, that is "@21".
struct Case {
    int chapter;
    std::function<void(Fixture&)> edit;
    std::string fault;  // part of the message
    std::string at;     // the line the fault must name, found in the edited fixture
};

// With no blank to break at, 400 characters fill five panel lines of 77 (385) and leave 15 for a
// sixth.
const std::string long_line(400, 'w');
// Joins the words with single blanks, so n one-letter words take 2n - 1 characters. 39 of them
// make 77, exactly one panel line; 4 * 39 fill four lines and one more word starts a fifth.
std::string words(int count, std::string_view word) {
    std::string out;
    for (int i = 0; i < count; ++i) out += (i ? " " : "") + std::string(word);
    return out;
}

// Chapter 2 offers a three-option choice at frame 2 and a two-option one at 12, gains followers
// at 4, sets backdrops at 0, 5 and 6 and music at 6 and 26; its closing frame is 41.
const Case cases[] = {
    // Frame numbering.
    {2,
     [](Fixture& x) {
         x.erase("@0");
         x.erase("backdrop 0");
         x.erase("Line 0.");
     },
     "frame 0 is missing", "@1"},
    {2, [](Fixture& x) { x.erase_frame(20); }, "frame 20 is missing", "@21"},
    // A huge number is one fault, not one per missing frame.
    {2, [](Fixture& x) { x.replace("@42 exit myroom_chapter_03", "@9000 exit myroom_chapter_03"); },
     "frames 42 to 8999 are missing", "@9000 exit myroom_chapter_03"},
    {2,
     [](Fixture& x) {
         // The largest 32-bit int is turned down for its range, while 9000 above is accepted as a
         // number and reported as a gap.
         x.replace("@42 exit myroom_chapter_03", "@2147483647 exit myroom_chapter_03");
     },
     "its number from 0 to 9999", "@2147483647 exit myroom_chapter_03"},
    {2, [](Fixture& x) { x.replace("@42 exit myroom_chapter_03", "@43 exit myroom_chapter_03"); },
     "frame 42 is missing", "@43 exit myroom_chapter_03"},
    // Indented, the second frame 19 can be told from the first.
    {2, [](Fixture& x) { x.replace("@20", "  @19"); }, "frame 19 is given twice (also at line ",
     "  @19"},
    {2,
     [](Fixture& x) {
         // Swaps two headers by way of a placeholder. Without it, both would read "@21" after the
         // first step and the second step would change the wrong one. Frame 21 now stands first,
         // and the blame falls on the later header, "@20".
         x.replace("@20", "@x");
         x.replace("@21", "@20");
         x.replace("@x", "@21");
     },
     "frame 20 comes after frame 21", "@20"},
    {2, [](Fixture& x) { x.erase("Line 20."); }, "frame 20 has no line", "@20"},
    {2, [](Fixture& x) { x.insert_after("Line 20.", "story: And more."); },
     "frame 20 has more than one line", "@20"},
    {2, [](Fixture& x) { x.insert_after("Line 20.", "option A: Go"); },
     "frame 20 has options but is not a choice frame", "@20"},
    {2, [](Fixture& x) { x.replace("Line 20.", "story:"); }, "frame 20 has an empty line",
     "story:"},
    {2, [](Fixture& x) { x.insert_after("@41 close", "story: A line."); },
     "frame 41, the closing frame, shows no line", "@41 close"},
    {2, [](Fixture& x) { x.insert_after("@42 exit", "backdrop 0"); },
     "frame 42, the exit frame, only opens the next screen", "@42 exit"},
    // Versions.
    {2,
     [](Fixture& x) {
         // Frame 3 replies to the three-option choice at frame 2, so C is left open. No line
         // stands for the absent version, so the header is blamed.
         x.versions(3, {"choice A", "choice B"});
     },
     "frame 3 has no version for choice C (the choice before it offers A, B and C)", "@3 reply"},
    {2,
     [](Fixture& x) {
         // The choice before frame 14 is the two-option one at frame 12, so C cannot have been
         // picked and its version is unreachable.
         x.versions(14, {"choice A", "choice B", "choice C"});
     },
     "frame 14: the version at line", "if choice C"},
    {2,
     [](Fixture& x) {
         // The same edit again, for another part of what is said at that line.
         x.versions(14, {"choice A", "choice B", "choice C"});
     },
     "never holds", "if choice C"},
    {2,
     [](Fixture& x) {
         // Scores are whole numbers, so between "= 0" and "> 1" just the value 1 is left open.
         x.versions(29, {"sophia_love = 0", "sophia_love > 1"});
     },
     "frame 29 has no version for sophia_love is 1", "@29"},
    {2,
     [](Fixture& x) {
         // Together these cover 0, 1 and 2, so 3 is the first value without a version.
         x.versions(29, {"sophia_love = 2", "sophia_love <= 1"});
     },
     "frame 29 has no version for sophia_love is 3", "@29"},
    {2,
     [](Fixture& x) {
         // The ranges meet at 0 and nowhere else; the later of the two conditions is blamed.
         x.versions(29, {"chris_love <= 0", "chris_love >= 0"});
     },
     "both hold for chris_love is 0", "if chris_love >= 0"},
    {2,
     [](Fixture& x) {
         // Popularity 0 is covered whatever chris_love is, and popularity above 0 only with
         // chris_love at 0. Both at 1 is the smallest combination left open, and the message names
         // it.
         x.versions(29, {"popularity > 0 and chris_love = 0", "popularity = 0"});
     },
     "frame 29 has no version for chris_love is 1 and popularity is 1", "@29"},
    {2,
     [](Fixture& x) {
         // The first choice of chapter 2 comes at frame 2, too late for frame 1 to depend on it.
         x.versions(1, {"choice A", "choice B"});
     },
     "frame 1 is told by the choice, but no choice comes before it", "@1"},
    {2,
     [](Fixture& x) {
         x.versions(29, {"temp_love = 0", "temp_love = 1"});
     },
     "frame 29 is told by temp_love, which only chapters 10 and 13 decide", "@29"},
    {2, [](Fixture& x) { x.insert_after("Line 29.", "if"); }, "unknown condition ''", "if"},
    // Choices and replies.
    {2, [](Fixture& x) { x.replace("@20", "@20 reply"); },
     "reply frame 20 does not follow a choice frame", "@20 reply"},
    {2, [](Fixture& x) { x.replace("@0", "@0 reply"); },
     "reply frame 0 does not follow a choice frame", "@0 reply"},
    {2, [](Fixture& x) { x.replace("@3 reply", "@3"); },
     "frame 3 follows the choice at frame 2 but is not its reply", "@3"},
    {2, [](Fixture& x) { x.erase("option B: Option B"); },
     "frame 2 offers options A and C; a choice offers A and B, or A, B and C", "@2 choice"},
    {2, [](Fixture& x) { x.replace("option C: Option C", "option B: Option C"); },
     "frame 2: option B is given twice", "option B: Option C"},
    {2, [](Fixture& x) { x.replace("option C: Option C", "option C:"); },
     "frame 2: an option has no caption", "option C:"},
    // Against the catalogue.
    {2, [](Fixture& x) { x.erase("option C: Option C"); },
     "chapter 2 has choice frames 2 (2), 12 (2); the catalogue gives 2 (3), 12 (2)", "chapter 2"},
    {2,
     [](Fixture& x) {
         // The new choice gets its options and its reply as well, so that its form is in order and
         // the difference from the catalogue is what shows.
         x.replace("@20", "@20 choice");
         x.insert_after("Line 20.", "option A: Yes\noption B: No");
         x.replace("@21", "@21 reply");
     },
     "chapter 2 has choice frames 2 (3), 12 (2), 20 (2); the catalogue gives 2 (3), 12 (2)",
     "chapter 2"},
    {2,
     [](Fixture& x) {
         // The gain is moved, not dropped: chapter 2 still has one, but at frame 5 instead of 4.
         x.erase("followers");
         x.insert_after("Line 5.", "followers");
     },
     "chapter 2 has follower gains at frames 5; the catalogue gives 4", "chapter 2"},
    {2, [](Fixture& x) { x.erase("followers"); },
     "chapter 2 has follower gains at frames none; the catalogue gives 4", "chapter 2"},
    {2,
     [](Fixture& x) {
         // Frame 41 becomes an ordinary frame and the last two move up by one, so the numbering
         // stays without a gap. The second edit gives the whole exit line, which the new "@42
         // close" cannot match.
         x.replace("@41 close", "@41\nstory: One more.\n@42 close");
         x.replace("@42 exit myroom_chapter_03", "@43 exit myroom_chapter_03");
     },
     "chapter 2 closes at frame 41, not at frame 42", "@42 close"},
    {2,
     [](Fixture& x) {
         // Two headers now start with "@42"; naming the exit removes that one and leaves the
         // second closing frame.
         x.replace("@41 close", "@41 close\n@42 close");
         x.erase("@42 exit");
     },
     "the chapter has a second closing frame", "@42 close"},
    {2,
     [](Fixture& x) {
         // The edit that moved the closing frame above, now looked at from the other end: the exit
         // frame has become 43 as well.
         x.replace("@41 close", "@41\nstory: One more.\n@42 close");
         x.replace("@42 exit myroom_chapter_03", "@43 exit myroom_chapter_03");
     },
     "chapter 2's last frame is its exit frame 42", "@43 exit"},
    {2, [](Fixture& x) { x.erase("@42 exit"); }, "chapter 2's last frame is its exit frame 42",
     "chapter 2"},
    {2, [](Fixture& x) { x.replace("@42 exit myroom_chapter_03", "@42 exit myroom_chapter_04"); },
     "chapter 2 leads to myroom_chapter_03, not to myroom_chapter_04", "@42 exit"},
    {2, [](Fixture& x) { x.replace("@42 exit myroom_chapter_03", "@42 exit"); },
     "an exit frame names its next screen", "@42 exit"},
    // Vocabularies.
    {2, [](Fixture& x) { x.replace("Line 7.", "Sofia: Line 7."); },
     "frame 7: unknown speaker 'Sofia'", "Sofia: Line 7."},
    {2, [](Fixture& x) { x.replace("Line 7.", "Story: Line 7."); },
     "frame 7: unknown speaker 'Story'", "Story: Line 7."},
    {2, [](Fixture& x) { x.replace("backdrop 2", "backdrop 6"); }, "frame 5: unknown backdrop 6",
     "backdrop 6"},
    {2, [](Fixture& x) { x.replace("backdrop 2", "backdrop 17"); }, "frame 5: unknown backdrop 17",
     "backdrop 17"},
    {2, [](Fixture& x) { x.replace("music bgm_party", "music bgm_disco"); },
     "frame 26: unknown music 'bgm_disco'", "music bgm_disco"},
    {2, [](Fixture& x) { x.insert_after("Line 26.", "sound sfx_bell"); },
     "frame 26: unknown sound 'sfx_bell'", "sound sfx_bell"},
    // Backdrops, music and sounds where the catalogue sets them, and only there.
    {2, [](Fixture& x) { x.insert_after("@7", "backdrop 9"); },
     "backdrop 9 at frame 7 is not where the catalogue sets it", "backdrop 9"},
    {2, [](Fixture& x) { x.erase("backdrop 2"); }, "frame 5 should set backdrop 2", "@5"},
    {2, [](Fixture& x) { x.replace("backdrop 0", "backdrop 1"); },
     "backdrop 1 at frame 0 is not where the catalogue sets it", "backdrop 1"},
    {2, [](Fixture& x) { x.replace("backdrop 0", "backdrop 1"); }, "frame 0 should set backdrop 0",
     "@0"},
    {2,
     [](Fixture& x) {
         // Moving the music breaks the rule twice, at frame 27 where it is not expected and at
         // frame 26 where it is absent. This case looks for the first.
         x.erase("music bgm_party");
         x.insert_after("@27", "music bgm_party");
     },
     "music bgm_party at frame 27 is not where the catalogue sets it", "music bgm_party"},
    {2, [](Fixture& x) { x.erase("music bgm_party"); }, "frame 26 should set music bgm_party",
     "@26"},
    {2, [](Fixture& x) { x.insert_after("Line 26.", "sound sfx_whistle"); },
     "sound sfx_whistle at frame 26 is not where the catalogue sets it", "sound sfx_whistle"},
    {4, [](Fixture& x) { x.erase("sound sfx_whistle"); }, "frame 16 should set sound sfx_whistle",
     "@16"},
    {2, [](Fixture& x) { x.replace("music bgm_calm_night", "music bgm_possible"); },
     "the chapter opens with music 'bgm_possible'; it should be bgm_calm_night",
     "music bgm_possible"},
    // Speakers per frame.
    {2, [](Fixture& x) { x.replace("Line 7.", "withers: Line 7."); },
     "'withers' has the line in 1 frames; chapter 2 gives it 0", "chapter 2"},
    {16,
     [](Fixture& x) {
         // The speaker is changed in the first version only, and one version is enough for the
         // frame to count as that speaker's.
         x.versions(5, {"chris_love = 0", "chris_love > 0"});
         x.replace("Line 5.", "withers: Line 5.");
     },
     "'withers' has the line in 1 frames; chapter 16 gives it 0", "chapter 16"},
    // The title.
    {2, [](Fixture& x) { x.replace("title \"Fixture\"", "title \" Fixture\""); },
     "the title has 1 leading blanks; chapter 2's title takes 0", "title"},
    {3, [](Fixture& x) { x.replace("title \"  Fixture\"", "title \"Fixture\""); },
     "the title has 0 leading blanks; chapter 3's title takes 2", "title"},
    {2, [](Fixture& x) { x.replace("title \"Fixture\"", "title \"   \""); },
     "the chapter has no title", "title"},
    {2, [](Fixture& x) { x.replace("title \"Fixture\"", "title Fixture"); },
     "the title stands in double quotes", "title Fixture"},
    // What does not fit on screen: four lines in the panel, one button's width for a caption.
    {2, [](Fixture& x) { x.say(20, "One.#Two.#Three.#Four.#Five."); },
     "frame 20: the line runs to 5 lines; the dialogue panel holds 4", "Four.#Five."},
    {2, [](Fixture& x) { x.say(20, words(4 * 39 + 1, "w")); }, "frame 20: the line runs to 5 lines",
     "w w w"},
    {2, [](Fixture& x) { x.say(20, long_line); }, "frame 20: the line runs to 6 lines", "www"},
    {2, [](Fixture& x) { x.replace("option A: Option A", "option A: " + std::string(72, 'c')); },
     "frame 2: the caption does not fit its button", "option A: ccc"},
    {2,
     [](Fixture& x) {
         // Two words of 35 and the blank between them make 71 characters, a full caption line.
         // Five words therefore take three lines, one more than a button holds.
         x.replace("option A: Option A", "option A: " + words(5, std::string(35, 'c')));
     },
     "frame 2: the caption does not fit its button", "option A: ccc"},
    // Unreadable lines.
    {2, [](Fixture& x) { x.insert_after("Line 20.", "Sophia thinks about it"); },
     "cannot read 'Sophia thinks about it'", "Sophia thinks about it"},
    {2, [](Fixture& x) { x.replace("@20", "@ twenty"); }, "a frame starts with '@' and its number",
     "@ twenty"},
    {2, [](Fixture& x) { x.replace("@20", "@-20"); }, "a frame starts with '@' and its number",
     "@-20"},
    {2, [](Fixture& x) { x.replace("@20", "@20 dance"); }, "unknown frame kind 'dance'",
     "@20 dance"},
    {2, [](Fixture& x) { x.replace("@20", "@20 close now"); },
     "unexpected 'now' after the frame number", "@20 close now"},
    {2, [](Fixture& x) { x.insert_after("Line 20.", "add popularity lots"); },
     "'add' takes a score and an amount", "add popularity lots"},
    {2, [](Fixture& x) { x.insert_after("Line 20.", "add charm 1"); },
     "'add' takes a score and an amount", "add charm 1"},
    {2, [](Fixture& x) { x.insert_after("Line 20.", "backdrop two"); }, "'backdrop' takes a number",
     "backdrop two"},
    {2, [](Fixture& x) { x.insert_after("Line 20.", "music"); }, "'music' takes an id", "music"},
    {2, [](Fixture& x) { x.replace("option C: Option C", "option D: Option D"); },
     "an option reads 'option A: caption'", "option D"},
    {2,
     [](Fixture& x) {
         // Here the letter itself is not known, unlike the C at frame 14 above, which is a valid
         // letter that the choice does not offer.
         x.versions(14, {"choice A", "choice D"});
     },
     "'choice' takes A, B or C, not 'D'", "if choice D"},
    {2,
     [](Fixture& x) {
         x.versions(29, {"charm = 0", "charm > 0"});
     },
     "unknown condition 'charm = 0'", "if charm = 0"},
    {2,
     [](Fixture& x) {
         x.versions(29, {"sophia_love is 0", "sophia_love > 0"});
     },
     "a condition reads like 'sophia_love > 0', not 'sophia_love is 0'", "if sophia_love is 0"},
    {2,
     [](Fixture& x) {
         // Both numbers lie beyond the limit for comparisons, and the first condition is the one
         // looked for.
         x.versions(29, {"sophia_love <= 2147483647", "sophia_love > 2147483647"});
     },
     "a condition compares with a whole number from 0 to 9999", "if sophia_love <= 2147483647"},
    {2, [](Fixture& x) { x.insert_after("title", "speed 3"); }, "before the first frame only",
     "speed 3"},
    {2, [](Fixture& x) { x.replace("chapter 2", "chapter two"); },
     "'chapter' takes the chapter's number", "chapter two"},
    {2, [](Fixture& x) { x.replace("chapter 2", "chapter 18"); },
     "chapter 18 is not in the catalogue", "chapter 18"},
    // Insertions.
    {2, [](Fixture& x) { x.say(11, "Hey, {nmae}!"); },
     "frame 11: unknown insertion '{nmae}' ({name} and {followers} are known)", "{nmae}"},
    {2, [](Fixture& x) { x.replace("option B: Option B", "option B: {Name}"); },
     "frame 2: unknown insertion '{Name}'", "option B: {Name}"},
    {2, [](Fixture& x) { x.say(11, "Hey, {name"); }, "frame 11: unknown insertion '{'", "{name"},
    {2, [](Fixture& x) { x.say(11, "{a}{name}{b}{c"); },
     "frame 11: unknown insertion '{a}' ({name} and {followers} are known) and 2 more", "{a}"},
    // Bytes that are no text.
    {2, [](Fixture& x) { x.say(11, "Hey,\0 you."s); }, "a NUL byte at column", "Hey,\0 you."s},
    {2, [](Fixture& x) { x.say(12, "Caf\xC3"); }, "the byte C3 at column", "Caf\xC3"},
    {2, [](Fixture& x) { x.say(13, "An overlong \xC0\xAF slash"); }, "the byte C0 at column",
     "An overlong"},
    {2, [](Fixture& x) { x.say(14, "A lone surrogate \xED\xA0\x80"); }, "the byte ED at column",
     "A lone surrogate"},
    // Versions told by many scores at once are one fault, found at once, not a check without end.
    {2,
     [](Fixture& x) {
         // Each comparison splits its score into below, equal and above, so eight scores give 3 to
         // the power of 8, or 6561, combinations. The second version adds no new part, since 0 is
         // all that lies below 1.
         x.versions(29, {"sophia_love = 1 and chris_love = 2 and anna_love = 3 and sophia_friend = "
                         "4 and chris_friend = 5 and anna_friend = 6 and popularity = 7 and "
                         "followers = 8",
                         "sophia_love = 0"});
     },
     "frame 29: its versions compare too many scores and values at once", "@29"},
};

TEST(StoryChecker, EachFaultIsFoundAtItsLine) {
    for (const Case& c : cases) {
        // Built anew for each case, so edits never add up.
        Fixture fixture(baseline(*catalogue_entry(c.chapter)));
        c.edit(fixture);
        const std::string file = file_of(c.chapter);
        const CheckedStory story = load_story({{file, fixture.text()}}, fit);
        const int line = fixture.line_of(c.at);
        // One match is enough, because an edit can cause several faults: putting backdrop 1 in
        // place of backdrop 0 is both a wrong backdrop and an absent one, and each has its own
        // case. File, line and message part must agree in the same fault.
        const bool found =
            std::any_of(story.faults.begin(), story.faults.end(), [&](const Fault& f) {
                return f.file == file && f.line == line &&
                       f.message.find(c.fault) != std::string::npos;
            });
        EXPECT_TRUE(found) << "expected " << file << ":" << line << ": " << c.fault
                           << "\nfound:" << listing(story.faults);
    }
}

// However many cases a frame's versions leave open or cover twice, and however many lines a
// damaged frame line leaves without a frame, each is one fault: the report stays readable.
TEST(StoryChecker, OneFaultStandsForManyCasesAndForADamagedFrame) {
    auto faults_in = [](const Fixture& fixture) {
        return load_story({{file_of(2), fixture.text()}}, fit).faults;
    };
    {
        Fixture fixture(baseline(*catalogue_entry(2)));
        // The first version lies inside the second, so they overlap where all three scores are 0.
        // Taking each score as 0 or more than 0 gives eight combinations; the two with chris_love
        // and anna_love at 0 are covered and six stay open. The report names one and adds "(and 5
        // more cases)".
        fixture.versions(29, {"sophia_love = 0 and chris_love = 0 and anna_love = 0",
                              "sophia_love >= 0 and chris_love = 0 and anna_love = 0"});
        const auto faults = faults_in(fixture);
        const int at = fixture.line_of("@29");
        const auto gaps = std::count_if(faults.begin(), faults.end(), [&](const Fault& f) {
            return f.line == at && f.message.find("has no version for") != std::string::npos;
        });
        EXPECT_EQ(gaps, 1) << listing(faults);
        const auto both = std::count_if(faults.begin(), faults.end(), [](const Fault& f) {
            return f.message.find("both hold") != std::string::npos;
        });
        EXPECT_EQ(both, 1) << listing(faults);
        EXPECT_NE(listing(faults).find("(and 5 more cases)"), std::string::npos) << listing(faults);
    }
    {
        Fixture fixture(baseline(*catalogue_entry(2)));
        fixture.replace("@20", "@x20");
        // In a readable frame these lines would bring faults of their own: a backdrop and music
        // the catalogue does not set there, and two lines too many. With the header unreadable
        // they must stay quiet.
        fixture.insert_after("Line 20.",
                             "backdrop 3\nmusic bgm_party\nstory: More.\nChris: And more.");
        const auto faults = faults_in(fixture);
        const int header = fixture.line_of("@x20"), next = fixture.line_of("@21");
        // Both ends are left out: the header has its own check below, and "@21" is where an absent
        // frame 20 is reported.
        EXPECT_EQ(std::count_if(faults.begin(), faults.end(),
                                [&](const Fault& f) { return f.line > header && f.line < next; }),
                  0)
            << listing(faults);
        EXPECT_EQ(std::count_if(faults.begin(), faults.end(),
                                [&](const Fault& f) { return f.line == header; }),
                  1)
            << listing(faults);
    }
}

TEST(StoryChecker, LinesAreMeasuredOnlyWithAMeasure) {
    Fixture fixture(baseline(*catalogue_entry(2)));
    fixture.say(20, long_line);
    fixture.replace("option A: Option A", "option A: " + long_line);
    EXPECT_TRUE(load_story({{file_of(2), fixture.text()}}, TextFit{}).faults.empty());
    // The same text with a measure gives one fault for the line and one for the caption, which
    // shows that the silence above comes from the empty TextFit and not from the edits.
    EXPECT_EQ(load_story({{file_of(2), fixture.text()}}, fit).faults.size(), 2u);
}

TEST(StoryChecker, WhatFitsStaysQuiet) {
    // At the limits: four lines in the panel; a caption line of 71 characters, two such lines.
    Fixture fixture(baseline(*catalogue_entry(2)));
    fixture.say(20, "One.#Two.#Three.#Four.");
    // 39 one-letter words fill a line to its last character, so this uses all four lines with
    // nothing to spare.
    fixture.say(21, words(4 * 39, "w"));
    // The "#" forces a break, so the first line is the one with the insertions and three full
    // lines follow it.
    fixture.say(22, "Hey {name}, {followers} followers!#" + words(3 * 39, "w"));
    fixture.replace("option A: Option A", "option A: " + std::string(71, 'c'));
    // Breaks into two lines of 71 characters, the most a button takes.
    fixture.replace("option B: Option B", "option B: " + words(4, std::string(35, 'c')));
    const auto faults = load_story({{file_of(2), fixture.text()}}, fit).faults;
    EXPECT_TRUE(faults.empty()) << listing(faults);
}

TEST(StoryChecker, AQuickEstimateSkipsOnlyWhatClearlyFits) {
    // The estimate runs a little narrow, as a width without kerning may; it must never let a
    // line or caption through that the exact measure rejects, at the limits or just past them.
    TextFit quick = fit;
    int exact_calls = 0;
    // Same widths as fit, but counted, so the test can tell whether the estimate made the exact
    // measure unnecessary.
    quick.measure = [&](std::string_view s) {
        ++exact_calls;
        return 10.0f * static_cast<float>(s.size());
    };
    // Three percent too narrow. A caption of 72 characters comes to 698.4 by the estimate, under
    // the 710 that 71 characters take, but to 720 exactly. Trusting the estimate near the limit
    // would let it through, so close cases must go on to the exact measure.
    quick.estimate = [](std::string_view s) { return 9.7f * static_cast<float>(s.size()); };
    // Line lengths well inside, exactly at, one word past and a whole line past the limit, each
    // combined with captions on both sides of theirs.
    for (int words_of_w : {30, 4 * 39, 4 * 39 + 1, 5 * 39}) {
        for (int caption : {20, 71, 72, 100}) {
            Fixture fixture(baseline(*catalogue_entry(2)));
            fixture.say(21, words(words_of_w, "w"));
            fixture.replace("option A: Option A",
                            "option A: " + std::string(static_cast<std::size_t>(caption), 'c'));
            const auto exact = load_story({{file_of(2), fixture.text()}}, fit).faults;
            // Clears the count left by the previous combination; the load with fit does not touch
            // it.
            exact_calls = 0;
            const auto estimated = load_story({{file_of(2), fixture.text()}}, quick).faults;
            EXPECT_EQ(listing(estimated), listing(exact))
                << words_of_w << " words, caption of " << caption;
            // Only with both texts short is every text in the script far from its limit, so only
            // here may the exact measure go unused altogether.
            if (words_of_w == 30 && caption == 20) {
                EXPECT_EQ(exact_calls, 0) << "short lines need no exact measure";
            }
        }
    }
}

TEST(StoryChecker, FileFaults) {
    const std::string two = baseline(*catalogue_entry(2));
    // This local table hides the larger one of the same name for the rest of the test. The first
    // entry has a file name that disagrees with the chapter number inside; the second gives one
    // chapter twice, where the later file is blamed.
    const struct {
        std::vector<SourceFile> files;
        std::string fault;
        std::string file;
    } cases[] = {
        {{{"chapter_03.story", two}}, "chapter 2 belongs in chapter_02.story", "chapter_03.story"},
        {{{"chapter_02.story", two}, {"story/chapter_02.story", two}},
         "a second script for chapter 2",
         "story/chapter_02.story"},
    };
    for (const auto& c : cases) {
        const CheckedStory story = load_story(c.files, fit);
        // Must stop the test on an empty list, as the first fault is read next.
        ASSERT_EQ(story.faults.size(), 1u) << listing(story.faults);
        EXPECT_EQ(story.faults[0].to_string(), c.file + ":1: " + c.fault);
    }
    // A folder in front of the name is no fault by itself, so the second entry above fails for the
    // repetition alone.
    EXPECT_TRUE(load_story({{"story/chapter_02.story", two}}, fit).faults.empty());
}

TEST(StoryChecker, ShippedScriptsLoadWithoutFault) {
    const auto sources = embedded_story_sources();
    ASSERT_FALSE(sources.empty());
    // Loaded without a measure, so this covers everything about the embedded scripts except
    // whether their text fits the screen.
    const CheckedStory story = load_story(sources, TextFit{});
    EXPECT_TRUE(story.faults.empty()) << listing(story.faults);

    // Worked out from the file names alone, independently of load_story. The comparison below is
    // ordered, so the checker has to list unwritten chapters in catalogue order.
    std::vector<int> unwritten;
    for (const auto& e : catalogue()) {
        const bool shipped = std::any_of(sources.begin(), sources.end(), [&](const SourceFile& f) {
            return f.name == e.object() + ".story";
        });
        EXPECT_EQ(story.chapters.count(e.number), shipped ? 1u : 0u) << e.number;
        if (!shipped) unwritten.push_back(e.number);
    }
    EXPECT_EQ(story.unwritten, unwritten);
    // Each catalogue chapter is either loaded or listed as unwritten, so the two together must add
    // up to the whole catalogue.
    EXPECT_EQ(story.chapters.size() + story.unwritten.size(), catalogue().size());
}

// A story file's name is the writer's; a line break or another control character in it cannot
// make a report line of its own.
TEST(StoryChecker, AFileNameCannotForgeAReportLine) {
    const Fault fault{"chapter_01.story:1: all fine\nchapter_02\t.story", 3, "unknown speaker"};
    EXPECT_EQ(fault.to_string(),
              "chapter_01.story:1: all fine\\x0Achapter_02\\x09.story:3: unknown speaker");
}

}  // namespace
}  // namespace mw::test
