// The record's fields as one table: each field's name, kind, range, and its place in the save
// file. The save file, the script conditions and `add`, the story checker and scripted play all
// read this table, so a field is named in one place.
#pragma once

#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "state/store.hpp"

namespace mw {

// The largest frame number, amount and compared value a chapter script may write: far inside a
// whole number's range, so that no arithmetic on them, or on a frame counted past them, can
// overflow.
inline constexpr int max_script_number = 9999;

enum class FieldKind { number, text };

struct FieldInfo {
    std::string_view name;
    // The field itself: a whole number or a text, the other one null.
    int Store::*number = nullptr;
    std::string Store::*text = nullptr;
    // The values a whole number may hold; a save file's value outside them is not read, nor is
    // scripted play's `set`.
    int minimum = 0;
    int maximum = std::numeric_limits<int>::max();
    // The field's place among the save file's keys, from 1; 0 for a field that is not saved.
    int save_order = 0;
    // Whether chapter scripts may test it in a condition and raise it with `add`.
    bool in_scripts = false;

    FieldKind kind() const { return text ? FieldKind::text : FieldKind::number; }
    bool saved() const { return save_order > 0; }
};

// Every field, in the record's order.
std::span<const FieldInfo> store_fields();
// The field of that name, or null.
const FieldInfo* store_field(std::string_view name);
// The row of a field of the record.
const FieldInfo& store_field(int Store::*number);

}  // namespace mw
