/*
 * Keeps one constant table that ties each field's name to a pointer to its member of the record,
 * along with its range and save position, and looks rows up by name or by member. A row fills
 * either the number or the text pointer, and kind() tells them apart by that alone. What the
 * lookups return points into the static table, so it stays valid for the whole run.
 */
#include "state/fields.hpp"

#include <algorithm>
#include <cassert>

namespace mw {

namespace {

constexpr int most = std::numeric_limits<int>::max();

// In the order game start sets them. The save file holds eleven of them, in its own order.
constexpr FieldInfo fields[] = {
    {.name = "current_frame", .number = &Store::current_frame, .maximum = max_script_number},
    {.name = "choice_a", .text = &Store::choice_a},
    {.name = "choice_b", .text = &Store::choice_b},
    {.name = "choice_c", .text = &Store::choice_c},
    {.name = "notification_message", .text = &Store::notification_message},
    {.name = "temp_choice", .number = &Store::temp_choice, .maximum = 2},
    {.name = "sophia_friend", .number = &Store::sophia_friend, .save_order = 6, .in_scripts = true},
    {.name = "sophia_love", .number = &Store::sophia_love, .save_order = 7, .in_scripts = true},
    {.name = "chris_friend", .number = &Store::chris_friend, .save_order = 8, .in_scripts = true},
    {.name = "chris_love", .number = &Store::chris_love, .save_order = 9, .in_scripts = true},
    {.name = "anna_friend", .number = &Store::anna_friend, .save_order = 10, .in_scripts = true},
    {.name = "anna_love", .number = &Store::anna_love, .save_order = 11, .in_scripts = true},
    {.name = "player_name", .text = &Store::player_name, .save_order = 1},
    {.name = "player_look", .number = &Store::player_look, .save_order = 2},
    {.name = "followers", .number = &Store::followers, .save_order = 3, .in_scripts = true},
    {.name = "popularity",
     .number = &Store::popularity,
     .minimum = 1,
     .maximum = most,
     .save_order = 4,
     .in_scripts = true},
    {.name = "current_chapter",
     .number = &Store::current_chapter,
     .minimum = 1,
     .maximum = 18,
     .save_order = 5},
};

}  // namespace

std::span<const FieldInfo> store_fields() {
    return fields;
}

// The match is exact, letter case included. An unknown name gives null, which a caller with a name
// from outside must test for.
const FieldInfo* store_field(std::string_view name) {
    auto it = std::find_if(std::begin(fields), std::end(fields),
                           [&](const FieldInfo& f) { return f.name == name; });
    return it == std::end(fields) ? nullptr : &*it;
}

// Compares member pointers, so text rows, whose number is null, match no real member. A new
// whole-number field needs its row in the table before it is passed here.
const FieldInfo& store_field(int Store::*number) {
    auto it = std::find_if(std::begin(fields), std::end(fields),
                           [&](const FieldInfo& f) { return f.number == number; });
    assert(it != std::end(fields) && "every whole-number field of the record has a row");
    return *it;
}

}  // namespace mw
