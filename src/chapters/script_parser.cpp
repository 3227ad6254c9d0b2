#include "chapters/script_parser.hpp"

#include <cstdio>
#include <optional>

#include "platform/text.hpp"
#include "platform/text_layout.hpp"

namespace mw {

std::string Fault::to_string() const {
    // A file's name may hold a line break or another control character; written as it is, it
    // could pass for a report line of its own.
    std::string name;
    for (char c : file) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
            name += escaped;
        } else {
            name += c;
        }
    }
    return name + ":" + std::to_string(line) + ": " + message;
}

namespace {

// The first word of `s`, and `s` moved past it and the blanks after it.
std::string_view take_word(std::string_view& s) {
    // Callers trim first, since a leading blank would give an empty word. "add popularity 3" gives
    // "add" and leaves "popularity 3"; a single word has no blank after it, so it is taken whole
    // and `s` becomes empty.
    std::size_t end = s.find_first_of(" \t");
    std::string_view word = s.substr(0, end);
    s = end == std::string_view::npos ? std::string_view{} : trim(s.substr(end));
    return word;
}

constexpr int max_number = max_script_number;

// A whole number, with or without a leading '+'.
std::optional<int> to_int(std::string_view s) {
    // The sign goes before parse_whole sees the text, so "+3" and "3" read alike.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    return parse_whole<int>(s);
}

// Takes ASCII letters, digits and underscores. Refusing the empty string matters to parse_script,
// which passes one when a line has no colon.
bool is_identifier(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

// A field a script may name in a condition or raise with `add`.
const FieldInfo* script_field(std::string_view name) {
    // An unknown name and a field closed to scripts both give null, so callers report them alike.
    const FieldInfo* field = store_field(name);
    return field && field->in_scripts ? field : nullptr;
}

// Capital letters only, counted from 0 as the options are.
std::optional<int> option_index(std::string_view letter) {
    if (letter == "A") return 0;
    if (letter == "B") return 1;
    if (letter == "C") return 2;
    return std::nullopt;
}

// "choice A", "temp_love = 1", "sophia_love >= 1", joined by "and".
std::optional<Atom> parse_atom(std::string_view text, std::string& error) {
    std::string_view rest = trim(text);
    std::string_view head = take_word(rest);
    if (head == "choice") {
        auto index = option_index(rest);
        if (!index) {
            error = "'choice' takes A, B or C, not '" + std::string(rest) + "'";
            return std::nullopt;
        }
        // "choice B" becomes the test temp_choice = 1.
        return Atom{&store_field(&Store::temp_choice), CondOp::eq, *index};
    }
    const FieldInfo* field = script_field(head);
    // A null field gets past this point only for temp_love, so an atom without a field stands for
    // that name.
    if (!field && head != temp_love_name) {
        error = "unknown condition '" + std::string(trim(text)) + "'";
        return std::nullopt;
    }
    // Words are split at blanks, so the operator needs one on each side: "sophia_love>=1" is read
    // as a single unknown name.
    std::string_view op = take_word(rest);
    std::optional<CondOp> cond_op;
    if (op == "=" || op == "==") cond_op = CondOp::eq;
    if (op == ">") cond_op = CondOp::gt;
    if (op == "<=") cond_op = CondOp::le;
    if (op == ">=") cond_op = CondOp::ge;
    auto value = to_int(rest);
    if (!cond_op || !value) {
        error = "a condition reads like 'sophia_love > 0', not '" + std::string(trim(text)) + "'";
        return std::nullopt;
    }
    // The value is known to exist by now; the test above has already returned if it did not.
    if (*value < 0 || *value > max_number) {
        error = "a condition compares with a whole number from 0 to " + std::to_string(max_number);
        return std::nullopt;
    }
    return Atom{field, *cond_op, *value};
}

std::optional<Condition> parse_condition(std::string_view text, std::string& error) {
    Condition c;
    while (true) {
        // In "temp_love = 1 and choice A" the cut is at 13, and removing 13 + 5 characters leaves
        // "choice A". The first atom that fails ends the whole condition.
        std::size_t cut = text.find(" and ");
        auto atom = parse_atom(text.substr(0, cut), error);
        if (!atom) return std::nullopt;
        c.all.push_back(*atom);
        if (cut == std::string_view::npos) break;
        text.remove_prefix(cut + 5);
    }
    return c;
}

std::optional<FrameKind> frame_kind(std::string_view word) {
    // A bare "@12" has no kind word and is an ordinary line frame.
    if (word.empty()) return FrameKind::line;
    if (word == "choice") return FrameKind::choice;
    if (word == "reply") return FrameKind::reply;
    if (word == "look") return FrameKind::look;
    if (word == "name") return FrameKind::name;
    if (word == "close") return FrameKind::close;
    if (word == "exit") return FrameKind::exit;
    return std::nullopt;
}

// What is wrong with the bytes of a line, if anything: a script is UTF-8 text, without NUL.
std::optional<std::string> byte_fault(std::string_view line) {
    // Moves on by whole characters, and stops at the first fault. NUL has a test of its own
    // because it is valid UTF-8.
    for (std::size_t i = 0; i < line.size(); i += utf8_length(line, i)) {
        if (line[i] == '\0') {
            return "a NUL byte at column " + std::to_string(i + 1) + "; a script is plain text";
        }
        if (utf8_damaged_at(line, i)) {
            char hex[8];
            // Without the cast a byte such as E9 would be sign-extended where char is signed, and
            // print as more than two digits.
            std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(line[i]));
            return "the byte " + std::string(hex) + " at column " + std::to_string(i + 1) +
                   " is not UTF-8; a script is saved as UTF-8";
        }
    }
    return std::nullopt;
}

}  // namespace

// The script is returned even when faults were added, so the caller has to look at the list before
// relying on it.
ChapterScript parse_script(std::string_view file, std::string_view text,
                           std::vector<Fault>& faults) {
    ChapterScript script;
    script.file = std::string(file);
    // Both pointers lead into vectors that grow, so they are set again after each push_back that
    // opens a frame or a version.
    Frame* frame = nullptr;
    std::vector<Op>* ops = nullptr;  // where the next operation goes
    int number = 0;
    auto fault = [&](std::string message) {
        faults.push_back({script.file, number, std::move(message)});
    };

    // After a frame line that cannot be read, the lines up to the next one belong to no frame:
    // the one fault stands for them all.
    bool in_damaged_frame = false;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = trim(text.substr(0, end));
        // A last line without a newline is taken whole and empties the text, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        // Comes before comments and skipped lines are passed over, so damaged bytes are reported
        // there too.
        if (auto bad = byte_fault(line)) fault(std::move(*bad));
        if (line.empty() || line.front() == '#') continue;
        if (in_damaged_frame && line.front() != '@') continue;

        if (line.front() == '@') {
            in_damaged_frame = false;
            std::string_view rest = trim(line.substr(1));
            auto n = to_int(take_word(rest));
            std::string_view kind_word = take_word(rest);
            auto kind = frame_kind(kind_word);
            if (!n || *n < 0 || *n > max_number) {
                fault("a frame starts with '@' and its number from 0 to " +
                      std::to_string(max_number) + ", as in '@12 choice'");
                // A null frame also means that the header is being read; in_damaged_frame is what
                // keeps the next lines from being taken for header lines.
                frame = nullptr;
                ops = nullptr;
                in_damaged_frame = true;
                continue;
            }
            if (!kind) {
                fault("unknown frame kind '" + std::string(kind_word) +
                      "' (line, choice, reply, look, name, close or exit)");
                // The frame is kept as a line frame so that its body is still read and checked.
                kind = FrameKind::line;
            }
            script.frames.push_back(Frame{});
            frame = &script.frames.back();
            frame->number = *n;
            frame->kind = *kind;
            frame->source_line = number;
            ops = &frame->common;
            if (*kind == FrameKind::exit) {
                frame->next_screen = std::string(take_word(rest));
                if (frame->next_screen.empty()) fault("an exit frame names its next screen");
            }
            if (!rest.empty())
                fault("unexpected '" + std::string(rest) + "' after the frame number");
            continue;
        }

        std::string_view rest = line;
        std::string_view word = take_word(rest);

        if (!frame) {
            if (word == "chapter") {
                auto n = to_int(rest);
                if (!n) fault("'chapter' takes the chapter's number");
                // An unreadable number becomes 0, which no chapter has.
                script.number = n.value_or(0);
                script.header_line = number;
            } else if (word == "title") {
                script.title_line = number;
                // The length test refuses a lone quote, which would be both first and last
                // character. Blanks inside the quotes stay, as they are part of the title.
                if (rest.size() < 2 || rest.front() != '"' || rest.back() != '"') {
                    fault("the title stands in double quotes, as in title \"  Stay Indoors\"");
                } else {
                    script.title = std::string(rest.substr(1, rest.size() - 2));
                }
            } else if (word == "music") {
                script.music = std::string(rest);
                script.music_line = number;
            } else {
                fault("before the first frame only 'chapter', 'title' and 'music' may stand");
            }
            continue;
        }

        if (word == "if") {
            std::string error;
            auto condition = parse_condition(rest, error);
            if (!condition) {
                fault(error);
                // An empty condition still opens a version, so the operations below do not slip
                // into the block before it.
                condition = Condition{};
            }
            frame->versions.push_back({*condition, {}, number});
            // No line closes a version: operations go to it until the next 'if' or '@'.
            ops = &frame->versions.back().ops;
            continue;
        }

        // Filled in by one of the branches below and stored at the end; a branch that finds a
        // fault continues instead, which drops the operation.
        Op op;
        op.source_line = number;
        if (word == "backdrop") {
            auto n = to_int(rest);
            if (!n) {
                fault("'backdrop' takes a number");
                continue;
            }
            op.kind = OpKind::backdrop;
            op.value = *n;
        } else if (word == "music" || word == "sound") {
            op.kind = word == "music" ? OpKind::music : OpKind::sound;
            op.text = std::string(rest);
            if (op.text.empty()) {
                fault("'" + std::string(word) + "' takes an id");
                continue;
            }
        } else if (word == "followers" && rest.empty()) {
            op.kind = OpKind::follower_gain;
        } else if (word == "add") {
            std::string_view field = take_word(rest);
            const FieldInfo* score = script_field(field);
            auto amount = to_int(rest);
            // Unlike the value in a condition, an amount may be negative.
            if (!score || !amount || *amount < -max_number || *amount > max_number) {
                fault("'add' takes a score and an amount, as in 'add popularity 3'");
                continue;
            }
            op.kind = OpKind::add_score;
            op.score = score->number;
            op.value = *amount;
        } else if (word == "option") {
            // The first colon ends the letter, so a caption may contain more of them.
            std::size_t colon = rest.find(':');
            auto index = colon == std::string_view::npos
                             ? std::nullopt
                             : option_index(trim(rest.substr(0, colon)));
            if (!index) {
                fault("an option reads 'option A: caption' (A, B or C)");
                continue;
            }
            op.kind = OpKind::option;
            op.value = *index;
            op.text = std::string(trim(rest.substr(colon + 1)));
        } else {
            // Words that match no operation end up here. "Sophia: at 10:30" splits at its first
            // colon into the id "Sophia" and the text "at 10:30".
            std::size_t colon = line.find(':');
            std::string_view id =
                colon == std::string_view::npos ? std::string_view{} : trim(line.substr(0, colon));
            if (!is_identifier(id)) {
                fault("cannot read '" + std::string(line) +
                      "': a line reads 'speaker: text', or is an operation such as 'backdrop 3'");
                continue;
            }
            // One spoken line makes two operations with the same source line, the speaker first
            // and then the text.
            Op speaker;
            speaker.kind = OpKind::speaker;
            speaker.text = std::string(id);
            speaker.source_line = number;
            ops->push_back(std::move(speaker));
            op.kind = OpKind::line;
            op.text = std::string(trim(line.substr(colon + 1)));
        }
        ops->push_back(std::move(op));
    }
    return script;
}

}  // namespace mw
