// A chapter script as loaded: numbered frames, each with its kind and its operations, some in
// versions under conditions. Loaded once and never changed; the chapter object that plays it
// keeps the position.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/fields.hpp"
#include "state/store.hpp"

namespace mw {

enum class FrameKind { line, choice, reply, look, name, close, exit };

enum class CondOp { eq, gt, le, ge };

// One comparison. It looks at a field of the record that scripts may name (`temp_choice`, the
// last choice, is written "choice A"), or, where `field` is null, at the chapter's romance lead
// `temp_love`.
struct Atom {
    const FieldInfo* field = nullptr;
    CondOp op = CondOp::eq;
    int value = 0;
};
inline constexpr std::string_view temp_love_name = "temp_love";

// All of its atoms hold; an empty condition always holds.
struct Condition {
    std::vector<Atom> all;
};

// The values a condition is tested against when a step runs.
struct ConditionContext {
    const Store& store;
    std::optional<int> temp_love;
};
bool holds(const Condition& condition, const ConditionContext& context);
// Whether `value` passes the atom's comparison.
bool compares(const Atom& atom, int value);
bool holds(const Atom& atom, const ConditionContext& context);

enum class OpKind { speaker, line, backdrop, music, sound, follower_gain, add_score, option };

// One operation of a step. `text` is the speaker id, the line, the music or sound id, or an
// option's caption; `value` the backdrop, the amount added or the option's index.
struct Op {
    OpKind kind = OpKind::line;
    std::string text;
    int value = 0;
    int Store::*score = nullptr;  // add_score: the field raised
    int source_line = 0;
};

struct Version {
    Condition when;
    std::vector<Op> ops;
    int source_line = 0;
};

struct Frame {
    int number = 0;
    FrameKind kind = FrameKind::line;
    std::string next_screen;        // exit frames
    std::vector<Op> common;         // shared by every version, run first
    std::vector<Version> versions;  // empty: the frame has one form
    int source_line = 0;
};

struct ChapterScript {
    std::string file;
    int number = 0;
    std::string title;
    std::string music;
    int header_line = 0;  // the 'chapter' line
    int title_line = 0;
    int music_line = 0;
    std::vector<Frame> frames;  // in file order; after a clean check, frames[i].number == i

    const Frame* frame(int number) const;
};

// The operations a frame's step runs now: the common ones, then those of the first version
// whose condition holds. Empty if the frame has versions and none holds.
std::vector<const Op*> step_ops(const Frame& frame, const ConditionContext& context);

// Replaces "{name}" with the player's name and "{followers}" with the follower count, in one
// pass, so that a name containing braces is inserted as it is.
std::string fill_in(std::string_view line, const Store& store);

}  // namespace mw
