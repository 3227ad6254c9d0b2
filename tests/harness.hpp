// A game built from recording stand-ins, for tests: each test gets its own.
#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "chapters/story_checker.hpp"
#include "game.hpp"
#include "platform/dialogs.hpp"
#include "platform/headless/recording.hpp"
#include "scripted_play.hpp"

namespace mw::test {

// A manifest with the pictures the story's controls need, at the shipped sizes.
inline constexpr std::string_view test_manifest = R"(
spr_button_choice 0 a.png 760 100 0 50
spr_button_confirm 0 b.png 340 100 0 50
spr_npc_player 0 p0.png 440 860 220 860
spr_npc_player 1 p1.png 440 860 220 860
spr_npc_player 2 p2.png 440 860 220 860
spr_npc_player 3 p3.png 440 860 220 860
spr_npc_sophia 0 s.png 440 860 220 860
spr_backdrop 0 bg0.webp 800 1280 0 0
)";

// A chapter 1 with a frame of every kind: the look and name frames, a three-option choice with
// its reply told by the option, a line told by a score, a follower gain, and a frame that sets
// a backdrop, music and a sound.
inline constexpr std::string_view fixture_chapter = R"(chapter 1
title " Fixture"
music bgm_possible

@0
backdrop 0
story: Welcome.#Tap anywhere to continue.
@1 look
story: Tap the portrait, then Confirm.
@2
player: What do people call me?
@3 name
story: Hi, {name}!
@4
Sophia: Four.
@5 choice
player: Which one?
option A: First
option B: Second
option C: Third
@6 reply
if choice A
player: I said A.
if choice B
player: I said B.
if choice C
Sophia: You said C.
@7
if sophia_love = 0
Sophia: Friends.
if sophia_love > 0
Sophia: More than friends.
@8
followers
story: You have {followers} followers.
@9
backdrop 8
music bgm_party
sound sfx_whistle
story: A whistle.
@10 close
@11 exit myroom_chapter_02
)";

// Parses fixture scripts; a fixture with a fault fails loudly.
StoryLibrary library(std::initializer_list<std::string_view> scripts);

struct TestGame {
    // Saves go to `folder` where one is given, else to memory.
    explicit TestGame(StoryLibrary stories = {}, std::string_view manifest = test_manifest,
                      std::uint64_t seed = 7, FileStore* folder = nullptr);

    EventRecord record;
    RecordingAudio audio{record};
    RecordingAds ads{record};
    RecordingBrowser browser{record};
    MemoryFileStore memory;
    RecordingFileStore files;
    SeededRandom random;
    RecordingAnnouncer announcer{record};
    std::unique_ptr<Game> game;
    std::unique_ptr<ScriptedPlay> play;

    Store& store() { return game->store; }
    Runtime& runtime() { return game->runtime; }
    // The dialog on top, if it is of that kind.
    TextPrompt* prompt() { return runtime().overlays().top_as<TextPrompt>(); }
    MessageBox* message() { return runtime().overlays().top_as<MessageBox>(); }
    // Runs scripted-play commands, one a line; returns what they printed.
    std::string run(std::string_view commands);
    void tap() {
        runtime().post(InputEvent::tap_anywhere());
        runtime().step();
    }
    void press(std::string_view name);
    void ticks(int n) {
        for (int i = 0; i < n; ++i) runtime().step();
    }
    std::string saved() {
        return memory.files.count("savegame.ini") ? memory.files["savegame.ini"] : "";
    }
};

}  // namespace mw::test
