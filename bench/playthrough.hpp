// The whole story played by scripted play, as a player meets it: from the title screen through
// New Game, every chapter in order, the stay-tuned screen and the credits, then Continue into
// the bonus chapter and back to the main menu. It picks the first option of every choice and
// the first look, and answers the name prompt.
#pragma once

#include <cstdint>
#include <functional>

#include "scripted_play.hpp"

namespace mw::bench {

// Scripted-play commands that lead to a line the player speaks, with the portrait, the panel and
// the name label: a still dialogue frame.
inline constexpr const char* to_a_dialogue_frame =
    "open myroom_chapter_01\ntap\ntick\ntap\ntick\npress player_look_choose\ntick\n"
    "press button_confirm_look\ntick\n";

struct PlaythroughResult {
    std::uint64_t ticks = 0;
    int commands = 0;
    bool reached_the_end = false;  // back on the main menu with the bonus chapter done
};

// `after_step` runs after every command that lets time pass: where a window draws its frame.
PlaythroughResult play_whole_story(Game& game, ScriptedPlay& play,
                                   const std::function<void()>& after_step = nullptr);

// One round of the restarts the memory figure counts: the back key restarts the game (from any
// screen but the title, where it ends the app), then New Game and chapter 1 to its end, where
// chapter 2 opens.
bool restart_and_play_chapter_one(Game& game, ScriptedPlay& play,
                                  const std::function<void()>& after_step = nullptr);

}  // namespace mw::bench
