/*
 * Decides what a frame of a script does at the present state of play. `step_ops` tests the
 * versions of a frame through `holds`, which reads a value with `value_of` and passes it to
 * `compares`. `fill_in` puts the player's name and the follower count into a line.
 */
#include "story/script.hpp"

namespace mw {

namespace {

int value_of(const Atom& atom, const ConditionContext& c) {
    // A chapter without a `temp_love` value counts as 0, so an atom asking for at most 0 holds
    // there.
    return atom.field ? c.store.*atom.field->number : c.temp_love.value_or(0);
}

}  // namespace

bool holds(const Atom& atom, const ConditionContext& context) {
    return compares(atom, value_of(atom, context));
}

bool compares(const Atom& atom, int v) {
    switch (atom.op) {
        case CondOp::eq:
            return v == atom.value;
        case CondOp::gt:
            return v > atom.value;
        case CondOp::le:
            return v <= atom.value;
        case CondOp::ge:
            return v >= atom.value;
    }
    return false;
}

bool holds(const Condition& condition, const ConditionContext& context) {
    // With no atoms the loop never runs and the condition holds, which lets a last version without
    // one serve as the fallback.
    for (const Atom& a : condition.all) {
        if (!holds(a, context)) return false;
    }
    return true;
}

const Frame* ChapterScript::frame(int number) const {
    // Tries the slot whose index equals the number, the usual case. Otherwise the search below
    // finds a frame that is out of place.
    if (number >= 0 && static_cast<std::size_t>(number) < frames.size() &&
        frames[static_cast<std::size_t>(number)].number == number) {
        return &frames[static_cast<std::size_t>(number)];
    }
    for (const Frame& f : frames) {
        if (f.number == number) return &f;
    }
    return nullptr;
}

// The pointers lead into `frame`, which must outlive the result.
std::vector<const Op*> step_ops(const Frame& frame, const ConditionContext& context) {
    std::vector<const Op*> ops;
    for (const Op& op : frame.common) ops.push_back(&op);
    if (frame.versions.empty()) return ops;
    for (const Version& v : frame.versions) {
        if (!holds(v.when, context)) continue;
        for (const Op& op : v.ops) ops.push_back(&op);
        return ops;
    }
    // When no version holds, the common operations gathered above are dropped too.
    return {};
}

std::string fill_in(std::string_view line, const Store& store) {
    static constexpr std::string_view name_mark = "{name}";
    static constexpr std::string_view followers_mark = "{followers}";
    std::string out;
    out.reserve(line.size() + store.player_name.size());
    // Inserted text goes straight to `out` and is never scanned again. An unknown mark in braces
    // is copied character by character.
    for (std::size_t i = 0; i < line.size();) {
        if (line.substr(i, name_mark.size()) == name_mark) {
            out += store.player_name;
            i += name_mark.size();
        } else if (line.substr(i, followers_mark.size()) == followers_mark) {
            out += std::to_string(store.followers);
            i += followers_mark.size();
        } else {
            out += line[i++];
        }
    }
    return out;
}

}  // namespace mw
