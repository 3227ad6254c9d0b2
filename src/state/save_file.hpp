// The save slot: `savegame.ini`, section "save1", one key for each saved field of the field
// table, named after it and in the table's save order.
//
// `save_game` writes them all; `load_game` reads each one over its field and keeps the field's
// value where the file, the section or the key is missing, or where a number is not a whole
// number in the field's range. A damaged file costs only the keys that cannot be read, and a
// byte of a text that is not UTF-8 reads as U+FFFD.
#pragma once

#include "platform/services.hpp"
#include "state/store.hpp"

namespace mw {

inline constexpr std::string_view save_file_name = "savegame.ini";
inline constexpr std::string_view save_section = "save1";
// What the player is told when the save is there but cannot be read.
inline constexpr std::string_view save_kept_message =
    "Your saved game could not be read, so it is kept as it is.#Until it can be read, this game "
    "will not save over it.";

// Returns whether the file was written; the game itself goes on either way.
bool save_game(const Store& store, FileStore& files);
void load_game(Store& store, FileStore& files);

}  // namespace mw
