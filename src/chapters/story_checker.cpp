#include "chapters/story_checker.hpp"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "chapters/catalogue.hpp"
#include "chapters/writer_warnings.hpp"
#include "story/layout.hpp"

namespace mw {

namespace {

using layout::caption_lines;
using layout::caption_wrap;
using layout::dialogue_wrap;
using layout::panel_lines;

// The letter of an option: 0 is A.
std::string letter(int option) {
    return std::string(1, static_cast<char>('A' + option));
}

// Joins the letters for a message and stops at C: 2 gives "A and B", 3 gives "A, B and C".
std::string letters(int options) {
    std::string out;
    for (int i = 0; i < options && i < 3; ++i) {
        if (i > 0) out += i + 1 == options ? " and " : ", ";
        out += letter(i);
    }
    return out;
}

// What a condition looks at: a field of the record, or the chapter's romance lead (null).
using CondField = const FieldInfo*;

// Fields are told apart by address, so this pointer has to be the same one the parsed atoms hold
// for the choice.
CondField choice_field() {
    return &store_field(&Store::temp_choice);
}

std::string field_name(CondField f) {
    return std::string(f ? f->name : temp_love_name);
}

// Words one tried case for a fault, such as "choice B and X is 3" for a choice of 1 and a field X
// of 3. The map is sorted by pointer, so the order of the parts carries no meaning.
std::string describe(const std::map<CondField, int>& values) {
    std::string out;
    for (const auto& [field, value] : values) {
        if (!out.empty()) out += " and ";
        if (field == choice_field()) {
            out += "choice " + letter(value);
        } else {
            out += field_name(field) + " is " + std::to_string(value);
        }
    }
    return out;
}

// An empty condition holds for every case. The values must cover each field the condition names,
// because at() throws on a missing one; check_versions gathers the fields of all the versions
// before it calls this.
bool condition_holds(const Condition& c, const std::map<CondField, int>& values) {
    for (const Atom& a : c.all) {
        if (!compares(a, values.at(a.field))) return false;
    }
    return true;
}

// Every operation a frame holds, its common ones and those of each version, each once. A
// frame's check walks its operations a bounded number of times, never once per version and
// common operation together, so a frame of many versions costs no more than its length.
template <class Fn>
void for_each_op(const Frame& f, Fn&& fn) {
    // Common operations come before those of the versions, so faults found in this walk are listed
    // in that order.
    for (const Op& op : f.common) fn(op);
    for (const Version& v : f.versions) {
        for (const Op& op : v.ops) fn(op);
    }
}

// What one way through a frame's step shows: its common operations and those of one version.
struct Tally {
    int speakers = 0;
    int lines = 0;
    // Option numbers from 0, kept sorted and without repeats; check_path relies on the order to
    // find the highest.
    std::set<int> options;
    // Set by any operation at all, even one that shows nothing, because an exit frame may hold
    // none.
    bool any = false;
};

// The most combinations of compared values a frame's versions may have, and the most tries of
// a version against one that the check of a frame may make. The shipped chapters stay far below.
constexpr std::size_t max_cases = 4096;
// Tries are cases times versions: 16 versions may still use all 4096 cases, while 17 versions may
// have 3855 at most.
constexpr std::size_t max_trials = 65536;

// The check of one script. It keeps references to the script, the text measures and the fault
// list, so all three must outlive it; check_script uses it as a temporary within one statement.
class Checker {
public:
    Checker(const ChapterScript& s, const TextFit& fit, std::vector<Fault>& faults)
        : s_(s), fit_(fit), faults_(faults), entry_(catalogue_entry(s.number)) {}

    // The header and numbering are checked first, then each frame, then the whole chapter against
    // its catalogue entry.
    void run() {
        check_header();
        check_numbering();
        int last_choice_options = 0;
        const Frame* previous = nullptr;
        for (const Frame& f : s_.frames) {
            check_frame(f, previous, last_choice_options);
            // Updated only after the frame's own check, so a choice frame that has versions is
            // judged by the choice before it and not by the options it offers itself.
            if (f.kind == FrameKind::choice) last_choice_options = options_of(f);
            previous = &f;
        }
        // The three checks below dereference entry_ without testing it, so they may run only when
        // the chapter has an entry.
        if (entry_) {
            check_catalogue();
            check_sites();
            check_speakers();
        }
    }

private:
    void fault(int line, std::string message) {
        faults_.push_back({s_.file, line, std::move(message)});
    }
    std::string frame_name(const Frame& f) const { return "frame " + std::to_string(f.number); }

    void check_header() {
        if (!entry_) {
            fault(s_.header_line, "chapter " + std::to_string(s_.number) +
                                      " is not in the catalogue (a script starts with 'chapter N', "
                                      "N from 1 to 17)");
            // The rest of the header is compared with the entry, and there is none to read.
            return;
        }
        // The index of the first character that is not a space equals the number of leading
        // spaces. It is npos for a title of spaces alone, which is why that case is tested before
        // the cast to int.
        std::size_t blanks = s_.title.find_first_not_of(' ');
        // A line of 0 means no place was recorded for the title, and the fault then points at the
        // header.
        const int title_line = s_.title_line ? s_.title_line : s_.header_line;
        if (s_.title.empty() || blanks == std::string::npos) {
            fault(title_line, "the chapter has no title");
        } else if (static_cast<int>(blanks) != entry_->leading_blanks) {
            fault(title_line, "the title has " + std::to_string(blanks) +
                                  " leading blanks; chapter " + std::to_string(s_.number) +
                                  "'s title takes " + std::to_string(entry_->leading_blanks));
        }
        if (s_.music != entry_->opening_music) {
            fault(s_.music_line ? s_.music_line : s_.header_line,
                  "the chapter opens with music '" + s_.music + "'; it should be " +
                      std::string(entry_->opening_music));
        }
    }

    // Frames must run 0, 1, 2 and so on. For 0, 1, 4, 2 the 4 reports that frames 2 to 3 are
    // missing and the 2 that it comes after frame 4.
    void check_numbering() {
        std::map<int, int> seen;  // frame number -> line
        int expected = 0;
        for (const Frame& f : s_.frames) {
            if (auto it = seen.find(f.number); it != seen.end()) {
                fault(f.source_line, frame_name(f) + " is given twice (also at line " +
                                         std::to_string(it->second) + ")");
                // A repeat leaves both the first line seen and the expected number as they were,
                // so it causes no order fault as well.
                continue;
            }
            seen[f.number] = f.source_line;
            if (f.number < expected) {
                fault(f.source_line, frame_name(f) + " comes after frame " +
                                         std::to_string(expected - 1) + "; frames run in order");
            } else if (f.number == expected + 1) {
                fault(f.source_line, "frame " + std::to_string(expected) + " is missing");
            } else if (f.number > expected) {
                // One fault for a whole gap, however large the number written.
                fault(f.source_line, "frames " + std::to_string(expected) + " to " +
                                         std::to_string(f.number - 1) + " are missing");
            }
            // Taking the larger value keeps a frame that is out of order from pulling the expected
            // number back, which would report gaps for the frames after it.
            expected = std::max(expected, f.number + 1);
        }
        if (s_.frames.empty()) fault(s_.header_line, "the chapter has no frames");
    }

    // Gives the highest option number plus one, over the common operations and all versions, and
    // not a count: a frame with only A and C gives 3, and one without options gives 0.
    int options_of(const Frame& f) const {
        int most = 0;
        for_each_op(f, [&](const Op& op) {
            if (op.kind == OpKind::option) most = std::max(most, op.value + 1);
        });
        return most;
    }

    // Finds the cases for which a frame has no version or several. It collects the compared
    // fields, gives each a short list of values to try, then runs every combination against every
    // version.
    void check_versions(const Frame& f, int last_choice_options) {
        if (f.versions.empty()) return;
        std::set<CondField> fields;
        for (const Version& v : f.versions) {
            if (v.when.all.empty())
                fault(v.source_line, frame_name(f) + ": a version needs a condition");
            // The null pointer of the romance lead goes into the set as a field like the others.
            for (const Atom& a : v.when.all) fields.insert(a.field);
        }
        std::vector<std::pair<CondField, std::vector<int>>> domains;
        for (CondField field : fields) {
            std::vector<int> values;
            if (field == choice_field()) {
                if (last_choice_options == 0) {
                    fault(f.source_line,
                          frame_name(f) + " is told by the choice, but no choice comes before it");
                    // Without a choice before it the field would have no values to try, so the
                    // version check of this frame ends here; check_steps still looks at its
                    // operations.
                    return;
                }
                for (int i = 0; i < last_choice_options; ++i) values.push_back(i);
            } else if (!field) {
                // After this fault the check goes on with both values, so gaps and overlaps in the
                // same frame are still found.
                if (entry_ && !entry_->decides_temp_love) {
                    fault(f.source_line, frame_name(f) +
                                             " is told by temp_love, which only "
                                             "chapters 10 and 13 decide");
                }
                values = {0, 1};
            } else {
                // Scores are whole numbers from 0 up. Between the values compared against, every
                // score selects the same versions, so those values and their neighbours stand
                // for all the others.
                std::set<int> stand_ins = {0};
                for (const Version& v : f.versions) {
                    for (const Atom& a : v.when.all) {
                        if (a.field != field) continue;
                        // A comparison with 5 adds 4, 5 and 6 to the 0 that is always tried, so
                        // the values are 0, 4, 5 and 6. One with 0 adds only 0 and 1. A negative
                        // number adds nothing, as scores do not go below 0.
                        if (a.value > 0) stand_ins.insert(a.value - 1);
                        if (a.value >= 0) stand_ins.insert(a.value);
                        // The upper limit keeps the sum on the next line from overflowing an int.
                        if (a.value >= 0 && a.value < std::numeric_limits<int>::max()) {
                            stand_ins.insert(a.value + 1);
                        }
                    }
                }
                values.assign(stand_ins.begin(), stand_ins.end());
            }
            domains.push_back({field, values});
        }
        // Every combination of values must select exactly one version, and every version must
        // be selected by one. The combinations multiply with each score compared, so a frame
        // with too many to try is a fault of its own rather than a check without end.
        std::size_t cases = 1;
        for (const auto& [field, values] : domains) {
            // Dividing before multiplying keeps the product from overflowing, and once past the
            // limit the count stays at 4097. With 1000 cases and 5 more values, 4096 / 5 is 819,
            // so 1000 is already too many. No list of values is empty here, so the division is by
            // at least 1.
            cases = cases > max_cases / values.size() ? max_cases + 1 : cases * values.size();
        }
        if (cases > max_cases || cases * f.versions.size() > max_trials) {
            fault(f.source_line, frame_name(f) +
                                     ": its versions compare too many scores and values at once to "
                                     "check every case (more than " +
                                     std::to_string(std::min(cases, max_cases)) +
                                     "); split the frame or compare fewer values");
            return;
        }
        // Versions are known here by their source lines, so two versions of a frame are told apart
        // only if they start on different lines.
        std::set<int> selected;
        // One fault for the first case of each kind, with the count of the others.
        std::string gap, overlap;
        int overlap_line = 0;
        std::size_t gaps = 0, overlaps = 0;
        // One index into each field's list of values, counted up like the digits of a number. If
        // no version has a condition there are no digits, and the loop runs once with no values.
        std::vector<std::size_t> at(domains.size(), 0);
        while (true) {
            std::map<CondField, int> values;
            for (std::size_t i = 0; i < domains.size(); ++i) {
                values[domains[i].first] = domains[i].second[at[i]];
            }
            std::vector<int> matching;
            for (const Version& v : f.versions) {
                if (condition_holds(v.when, values)) matching.push_back(v.source_line);
            }
            // Only the first version that holds is marked as selected for this case.
            if (!matching.empty()) selected.insert(matching.front());
            // The counter goes up for every gap, but the message is built only for the first; the
            // overlaps below work the same way.
            if (matching.empty() && gaps++ == 0) {
                std::string offer;
                if (values.count(choice_field())) {
                    offer = " (the choice before it offers " + letters(last_choice_options) + ")";
                }
                gap = frame_name(f) + " has no version for " + describe(values) + offer;
            } else if (matching.size() > 1 && overlaps++ == 0) {
                // The fault is placed at the second of the two versions, and the message names the
                // lines of both.
                overlap_line = matching[1];
                overlap = frame_name(f) + ": the versions at lines " + std::to_string(matching[0]) +
                          " and " + std::to_string(matching[1]) + " both hold for " +
                          describe(values);
            }
            // Moves to the next combination: an index that reaches the end of its list goes back
            // to 0 and carries into the next. Lists of 2 and 3 values run (0,0), (1,0), (0,1),
            // (1,1), (0,2), (1,2); then the carry passes the last index and the loop ends.
            std::size_t i = 0;
            while (i < at.size() && ++at[i] == domains[i].second.size()) at[i++] = 0;
            if (i == at.size()) break;
        }
        // The first case is already in the message, so 3 gaps add "(and 2 more cases)".
        auto more = [](std::size_t n) {
            return n > 1 ? " (and " + std::to_string(n - 1) + " more cases)" : std::string();
        };
        if (gaps > 0) fault(f.source_line, gap + more(gaps));
        if (overlaps > 0) fault(overlap_line, overlap + more(overlaps));
        for (const Version& v : f.versions) {
            // A version without a condition has its own fault above and is passed over here.
            if (!v.when.all.empty() && !selected.count(v.source_line)) {
                fault(v.source_line, frame_name(f) + ": the version at line " +
                                         std::to_string(v.source_line) + " never holds");
            }
        }
    }

    // Checks the insertions in a line or caption first, then whether the text fits its place on
    // the screen once they are filled in.
    void check_text(const Frame& f, const Op& op) {
        const std::string& text = op.text;
        std::string first_unknown;
        int unknown = 0;
        std::size_t close = text.find('}');  // the first '}' at or after the '{' looked at
        for (std::size_t open = text.find('{'); open != std::string::npos;
             open = text.find('{', open + 1)) {
            // The closing brace is searched for again only when it lies behind the opening one, so
            // a long text with many braces is read through about once and not once per brace.
            if (close != std::string::npos && close < open) close = text.find('}', open);
            // The mark runs from the opening brace through the closing one. With no closing brace
            // ahead it is the single "{", which is reported as unknown.
            std::string_view mark = std::string_view(text).substr(
                open, close == std::string::npos ? 1 : close - open + 1);
            // Counts each unknown mark but keeps the first: "{nam} and {x}" names '{nam}' and adds
            // "and 1 more".
            if (mark != "{name}" && mark != "{followers}" && unknown++ == 0) {
                first_unknown = std::string(mark);
            }
        }
        if (unknown > 0) {
            fault(op.source_line,
                  frame_name(f) + ": unknown insertion '" + first_unknown +
                      "' ({name} and {followers} are known)" +
                      (unknown > 1 ? " and " + std::to_string(unknown - 1) + " more" : ""));
        }
        // Without a measuring function no width can be known, so only the insertions are checked.
        if (!fit_.measure) return;
        // The text is measured as filled in from this sample, with a four-digit follower count,
        // because the marks differ in width from what replaces them.
        Store sample;
        sample.followers = 1234;
        const std::string shown = fill_in(text, sample);
        if (op.kind == OpKind::line) {
            // The estimate can only pass a text, never fail it. Whatever it does not clear goes on
            // to be wrapped with the real measure, which alone decides about a fault.
            if (clearly_fits(shown, dialogue_wrap, panel_lines, dialogue_wrap)) return;
            auto lines = wrap_lines(shown, dialogue_wrap, fit_.measure);
            if (static_cast<int>(lines.size()) > panel_lines) {
                fault(op.source_line, frame_name(f) + ": the line runs to " +
                                          std::to_string(lines.size()) +
                                          " lines; the dialogue panel holds 4");
            }
        } else {
            if (clearly_fits(shown, caption_wrap, caption_lines, fit_.caption_width)) return;
            auto lines = wrap_lines(shown, caption_wrap, fit_.measure);
            // The wrap width and the width of the button are separate limits, so a caption with
            // few enough lines may still have one that is too wide.
            bool too_wide = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
                return fit_.measure(l) > fit_.caption_width;
            });
            if (static_cast<int>(lines.size()) > caption_lines || too_wide) {
                fault(op.source_line, frame_name(f) + ": the caption does not fit its button");
            }
        }
    }

    // True when the quick estimate leaves a whole line and a few pixels to spare, more than
    // kerning can ever take back.
    bool clearly_fits(const std::string& text, float wrap, int max_lines, float max_width) const {
        // With no estimate nothing is cleared early, and each text gets the full measure.
        if (!fit_.estimate) return false;
        auto lines = wrap_lines(text, wrap, fit_.estimate);
        // With room for four lines, an estimate of three may pass and an estimate of four goes to
        // the real measure.
        if (static_cast<int>(lines.size()) + 1 > max_lines) return false;
        return std::all_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return fit_.estimate(l) <= max_width - 16;
        });
    }

    // The faults of one operation, whichever versions it runs in.
    void check_op(const Frame& f, const Op& op) {
        // check_steps calls this once per operation, so a bad common operation gives one fault
        // however many versions share it.
        switch (op.kind) {
            case OpKind::speaker:
                if (!is_speaker(op.text)) {
                    fault(op.source_line, frame_name(f) + ": unknown speaker '" + op.text + "'");
                }
                break;
            case OpKind::line:
                if (op.text.empty()) fault(op.source_line, frame_name(f) + " has an empty line");
                check_text(f, op);
                break;
            case OpKind::option:
                if (op.text.empty())
                    fault(op.source_line, frame_name(f) + ": an option has no caption");
                check_text(f, op);
                break;
            case OpKind::backdrop:
                if (!is_backdrop(op.value)) {
                    fault(op.source_line,
                          frame_name(f) + ": unknown backdrop " + std::to_string(op.value));
                }
                break;
            case OpKind::music:
                if (!is_music(op.text))
                    fault(op.source_line, frame_name(f) + ": unknown music '" + op.text + "'");
                break;
            case OpKind::sound:
                if (!is_sound(op.text))
                    fault(op.source_line, frame_name(f) + ": unknown sound '" + op.text + "'");
                break;
            // Nothing to test in the operation itself. Follower gains are compared with the
            // catalogue by frame in check_catalogue.
            case OpKind::follower_gain:
            case OpKind::add_score:
                break;
        }
    }

    // Adds one operation to a tally. The set refuses a number it already holds, which also catches
    // a version that repeats an option of the common part.
    void count(const Frame& f, const Op& op, Tally& t) {
        t.any = true;
        if (op.kind == OpKind::speaker) ++t.speakers;
        if (op.kind == OpKind::line) ++t.lines;
        if (op.kind == OpKind::option && !t.options.insert(op.value).second) {
            fault(op.source_line,
                  frame_name(f) + ": option " + letter(op.value) + " is given twice");
        }
    }

    // The faults of one way through the frame's step, whose first line is `line`.
    void check_path(const Frame& f, const Tally& t, int line) {
        // Closing and exit frames show no line; every other kind needs exactly one speaker and one
        // line on each way through.
        const bool shows_line = f.kind != FrameKind::close && f.kind != FrameKind::exit;
        if (shows_line) {
            if (t.speakers == 0 || t.lines == 0) fault(line, frame_name(f) + " has no line");
            if (t.speakers > 1 || t.lines > 1)
                fault(line, frame_name(f) + " has more than one line");
        } else if (t.speakers > 0) {
            fault(line,
                  frame_name(f) + (f.kind == FrameKind::close ? ", the closing frame, shows no line"
                                                              : ", the exit frame, shows no line"));
        }
        if (f.kind == FrameKind::exit && t.any) {
            fault(line, frame_name(f) + ", the exit frame, only opens the next screen");
        }
        const std::set<int>& options = t.options;
        if (f.kind == FrameKind::choice) {
            const int count = static_cast<int>(options.size());
            // The numbers are distinct and sorted, so two or more with a highest of count - 1 run
            // from A without a gap. A and C give a count of 2 and a highest of 2, which is a
            // fault. Testing the count first keeps rbegin() away from an empty set.
            if (count < 2 || *options.rbegin() != count - 1) {
                std::string offered;
                for (int o : options) {
                    if (!offered.empty()) offered += o == *options.rbegin() ? " and " : ", ";
                    offered += static_cast<char>('A' + o);
                }
                fault(line, frame_name(f) + " offers options " +
                                (offered.empty() ? "none" : offered) +
                                "; a choice offers A and B, or A, B and C");
            }
        } else if (!options.empty()) {
            fault(line, frame_name(f) + " has options but is not a choice frame");
        }
    }

    // Checks each operation once, then the frame as a whole once for each way through it.
    void check_steps(const Frame& f) {
        for_each_op(f, [&](const Op& op) { check_op(f, op); });
        Tally common;
        for (const Op& op : f.common) count(f, op, common);
        if (f.versions.empty()) {
            // A frame without versions has one way through, its common operations alone.
            check_path(f, common, f.source_line);
            return;
        }
        for (const Version& v : f.versions) {
            // Each version starts from a copy of the common tally, so versions do not add up with
            // one another. If the common part has a line and a version adds a second, the fault
            // stands at that version.
            Tally t = common;
            for (const Op& op : v.ops) count(f, op, t);
            check_path(f, t, v.source_line);
        }
    }

    // The previous frame is null for the first one. Together the two tests below bind a choice and
    // its reply as neighbours: a reply needs a choice directly before it, and a frame directly
    // after a choice must be a reply.
    void check_frame(const Frame& f, const Frame* previous, int last_choice_options) {
        if (f.kind == FrameKind::reply && (!previous || previous->kind != FrameKind::choice)) {
            fault(f.source_line, "reply " + frame_name(f) + " does not follow a choice frame");
        }
        if (previous && previous->kind == FrameKind::choice && f.kind != FrameKind::reply) {
            fault(f.source_line, frame_name(f) + " follows the choice at frame " +
                                     std::to_string(previous->number) + " but is not its reply");
        }
        check_versions(f, last_choice_options);
        check_steps(f);
    }

    // Collects the closing frame, exit frame, choices and follower gains in one pass, then
    // compares each with the catalogue entry.
    void check_catalogue() {
        const Frame* closing = nullptr;
        const Frame* exit = nullptr;
        std::vector<ChoiceFrame> choices;
        std::vector<int> gains;
        for (const Frame& f : s_.frames) {
            if (f.kind == FrameKind::close) {
                if (closing) fault(f.source_line, "the chapter has a second closing frame");
                // With several closing frames the last one is kept and compared with the catalogue
                // below.
                closing = &f;
            }
            if (f.kind == FrameKind::exit) exit = &f;
            if (f.kind == FrameKind::choice) choices.push_back({f.number, options_of(f)});
            bool gain = false;
            // A frame counts once as a gain, however many of its operations or versions give
            // followers.
            for_each_op(f, [&](const Op& op) { gain = gain || op.kind == OpKind::follower_gain; });
            if (gain) gains.push_back(f.number);
        }
        const std::string chapter = "chapter " + std::to_string(s_.number);
        if (!closing || closing->number != entry_->closing_frame) {
            fault(closing ? closing->source_line : s_.header_line,
                  chapter + " closes at frame " + std::to_string(entry_->closing_frame) +
                      (closing ? ", not at frame " + std::to_string(closing->number) : ""));
        }
        // The null test comes first because the others read the exit frame. Comparing addresses
        // makes sure that this very frame is the last, and not just one with the same number.
        if (!exit || exit->number != entry_->exit_frame() || &s_.frames.back() != exit) {
            fault(exit ? exit->source_line : s_.header_line,
                  chapter + "'s last frame is its exit frame " +
                      std::to_string(entry_->exit_frame()));
        }
        if (exit && exit->next_screen != entry_->next_screen) {
            fault(exit->source_line, chapter + " leads to " + std::string(entry_->next_screen) +
                                         ", not to " + exit->next_screen);
        }
        // Lists each frame with its option count in brackets, such as "3 (2), 9 (3)".
        auto choice_text = [](const std::vector<ChoiceFrame>& list) {
            std::string out;
            for (const auto& c : list) {
                out += (out.empty() ? "" : ", ") + std::to_string(c.frame) + " (" +
                       std::to_string(c.options) + ")";
            }
            return out.empty() ? std::string("none") : out;
        };
        // The sizes are compared first so that the loop can index both lists. The order counts
        // too, so the catalogue has to list its choices in the order of the script.
        bool same = choices.size() == entry_->choices.size();
        for (std::size_t i = 0; same && i < choices.size(); ++i) {
            same = choices[i].frame == entry_->choices[i].frame &&
                   choices[i].options == entry_->choices[i].options;
        }
        if (!same) {
            fault(s_.header_line, chapter + " has choice frames " + choice_text(choices) +
                                      "; the catalogue gives " + choice_text(entry_->choices));
        }
        if (gains != entry_->follower_gains) {
            auto list = [](const std::vector<int>& v) {
                std::string out;
                for (int n : v) out += (out.empty() ? "" : ", ") + std::to_string(n);
                return out.empty() ? std::string("none") : out;
            };
            fault(s_.header_line, chapter + " has follower gains at frames " + list(gains) +
                                      "; the catalogue gives " + list(entry_->follower_gains));
        }
    }

    // Backdrops, music and sounds stand exactly where the catalogue sets them.
    template <class Key, class Sites>
    void compare_sites(const std::string& what, OpKind kind, const Sites& sites,
                       const std::function<Key(const Op&)>& key_of,
                       const std::function<std::string(const Key&)>& show) {
        // Both sides become sets of frame and key pairs, so the comparison does not depend on the
        // order or the number of the operations.
        std::set<std::pair<int, Key>> expected;
        for (const auto& [key, uses] : sites) {
            for (const UseSite& u : uses) {
                if (u.chapter == s_.number) expected.insert({u.frame, Key(key)});
            }
        }
        std::set<std::pair<int, Key>> found;
        for (const Frame& f : s_.frames) {
            for_each_op(f, [&](const Op& op) {
                if (op.kind != kind) return;
                auto site = std::make_pair(f.number, key_of(op));
                // An unexpected site is reported only when it is new to the found set. A wrong
                // backdrop repeated in three versions of one frame therefore gives one fault.
                if (!expected.count(site) && found.insert(site).second) {
                    fault(op.source_line, what + " " + show(site.second) + " at frame " +
                                              std::to_string(f.number) +
                                              " is not where the catalogue sets it");
                }
                found.insert(site);
            });
        }
        // What is left was expected and never found. A backdrop due at frame 11 but set at frame
        // 12 gives two faults, one for the stray at 12 and one here for 11.
        for (const auto& site : expected) {
            if (found.count(site)) continue;
            // The frame may not exist in the script, and the fault then points at the header.
            const Frame* f = s_.frame(site.first);
            fault(f ? f->source_line : s_.header_line, "frame " + std::to_string(site.first) +
                                                           " should set " + what + " " +
                                                           show(site.second));
        }
    }

    void check_sites() {
        // The key type is written out because it cannot be deduced from a lambda passed as a
        // std::function.
        compare_sites<int>(
            "backdrop", OpKind::backdrop, backdrop_sites(), [](const Op& op) { return op.value; },
            [](const int& i) { return std::to_string(i); });
        compare_sites<std::string>(
            "music", OpKind::music, music_sites(), [](const Op& op) { return op.text; },
            [](const std::string& id) { return id; });
        compare_sites<std::string>(
            "sound", OpKind::sound, sound_sites(), [](const Op& op) { return op.text; },
            [](const std::string& id) { return id; });
    }

    // Compares the number of frames in which each speaker has the line with the number the
    // catalogue gives.
    void check_speakers() {
        std::map<std::string, int> counts;
        for (const Frame& f : s_.frames) {
            if (f.kind == FrameKind::close || f.kind == FrameKind::exit) continue;
            // A speaker who appears in several versions of a frame counts once for it, while
            // versions with different speakers count the frame once for each of them.
            std::set<std::string> speakers;
            for_each_op(f, [&](const Op& op) {
                if (op.kind == OpKind::speaker) speakers.insert(op.text);
            });
            for (const auto& id : speakers) ++counts[id];
        }
        // The ids of both sides are joined, so a speaker missing from the script or from the
        // catalogue is compared as 0.
        std::set<std::string> ids;
        for (const auto& [id, n] : counts) ids.insert(id);
        for (const auto& [id, n] : entry_->speaker_frames) ids.insert(std::string(id));
        for (const auto& id : ids) {
            const int have = counts.count(id) ? counts.at(id) : 0;
            auto it = entry_->speaker_frames.find(id);
            const int want = it == entry_->speaker_frames.end() ? 0 : it->second;
            if (have != want) {
                fault(s_.header_line, "'" + id + "' has the line in " + std::to_string(have) +
                                          " frames; chapter " + std::to_string(s_.number) +
                                          " gives it " + std::to_string(want));
            }
        }
    }

    const ChapterScript& s_;
    const TextFit& fit_;
    std::vector<Fault>& faults_;
    // Null when the catalogue has no chapter of this number; whatever reads it must test it or run
    // only after run() has.
    const CatalogueEntry* entry_;
};

}  // namespace

// Adds to the list it is given and does not clear it, so the faults of the parser and of earlier
// files remain.
void check_script(const ChapterScript& script, const TextFit& fit, std::vector<Fault>& faults) {
    Checker(script, fit, faults).run();
}

// Reads and checks the files in the order given. A script with faults is still stored, so callers
// must look at the faults and not only at the chapters.
CheckedStory load_story(const std::vector<SourceFile>& files, const TextFit& fit) {
    CheckedStory story;
    for (const SourceFile& file : files) {
        ChapterScript script = parse_script(file.name, file.text, story.faults);
        check_script(script, fit, story.faults);
        add_writer_warnings(script, story.warnings);
        const CatalogueEntry* entry = catalogue_entry(script.number);
        // A script with a number outside the catalogue is not stored; check_header has already
        // reported it.
        if (entry) {
            const std::string expected_name = entry->object() + ".story";
            // Accepts the bare name or a path that ends in it. The slash is part of the test so
            // that a longer file name with the same ending does not pass.
            if (file.name != expected_name && !file.name.ends_with("/" + expected_name)) {
                story.faults.push_back(
                    {file.name, script.header_line,
                     "chapter " + std::to_string(script.number) + " belongs in " + expected_name});
            }
            // The first script of a chapter stays. A later one is dropped, but the faults and
            // warnings found in it are kept.
            if (story.chapters.count(script.number)) {
                story.faults.push_back(
                    {file.name, script.header_line,
                     "a second script for chapter " + std::to_string(script.number)});
                continue;
            }
            // The script is moved into the story here, so nothing after this line may read it.
            story.chapters.emplace(script.number, std::move(script));
        }
    }
    // Chapters are listed as unwritten in catalogue order. One whose script has faults, or lies in
    // a file of the wrong name, counts as written.
    for (const auto& entry : catalogue()) {
        if (!story.chapters.count(entry.number)) story.unwritten.push_back(entry.number);
    }
    return story;
}

}  // namespace mw
