// How every program starts the game: the window, scripted play, the story check and the tests
// all read the picture manifest and the chapter scripts this way, and check them the same way
// before anything plays.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <vector>

#include "chapters/story_checker.hpp"
#include "game.hpp"
#include "platform/sprites.hpp"

namespace mw {

struct GameData {
    SpriteTable sprites;
    StoryLibrary chapters;
    std::vector<int> unwritten;   // chapters of the catalogue with no script yet
    std::vector<Fault> warnings;  // the writer's, which never stop the game
};

// The built-in chapter scripts, or those of `story_dir` (every "*.story" file in it), checked
// against the catalogue and the screen. Every fault goes to `errors`, one a line as
// "file:line: message", then a line with their count; with any fault there is no game data,
// since the game never starts on a broken chapter. A script of the folder that cannot be read
// (not a regular file, unreadable, larger than any chapter) is a fault at line 0, and so is a
// story without chapter 1, where New Game begins; a folder with no script starts nothing.
std::optional<GameData> load_game_data(const std::optional<std::filesystem::path>& story_dir,
                                       std::ostream& errors);

// What the checker holds lines and captions to: the core's own measure of the dialogue font,
// and the room a caption has inside the choice button of `sprites`.
TextFit story_text_fit(const SpriteTable& sprites);

}  // namespace mw
