// The game as one object: the runtime with every screen registered, the `store` record, the
// loaded chapter scripts, the story's events and the services it reaches the machine through.
//
// Each test and each backend builds its own Game; nothing here is global. Game start
// initialises the ad service and sets `store` to its game-start values; the back key removes the
// banner and restarts from the title screen, whose own handling of the key ends the app instead.
// The player's settings are read from `settings.ini` when the game is made, and written there
// whenever one changes; the history of lines lasts until a restart.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/runtime.hpp"
#include "platform/services.hpp"
#include "platform/sprites.hpp"
#include "state/player_settings.hpp"
#include "state/store.hpp"
#include "story/announcements.hpp"
#include "story/history.hpp"
#include "story/script.hpp"
#include "story/story_events.hpp"

namespace mw {

class ChapterObject;

struct Services {
    Audio& audio;
    FileStore& files;
    Browser& browser;
    Ads& ads;
    RandomSource& random;
    Announcer& announcer;
};

struct Settings {
    std::string ad_unit_id;
    std::string twitter_url;
    std::string facebook_url;
};

using StoryLibrary = std::map<int, ChapterScript>;

inline constexpr std::string_view first_screen = "myroom_title";

class Game {
public:
    Game(Services services, Settings settings, StoryLibrary stories, SpriteTable sprites);
    // The screen's elements go first: they may hold on to any other part of the game.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Game start, then the first screen.
    void start();
    // Every element goes, game start runs again and the first screen opens.
    void restart();
    void end_app();

    Runtime runtime;
    Store store;
    Services services;
    const Settings settings;
    const StoryLibrary stories;
    // What the chapters report; the announcer and the history are always among its listeners.
    StoryEvents story_events;
    History history;

    const PlayerSettings& player_settings() const { return player_settings_; }
    // Puts new settings in force: the audio's levels at once, the text size and auto-advance
    // from the next frame on. A change is written to `settings.ini`; the same settings again
    // write nothing.
    void change_settings(const PlayerSettings& settings);
    // Puts in force what `settings.ini` holds now, written by another copy of the game (another
    // tab of the page); writes nothing.
    void take_stored_settings();
    // The player has been told, this run, that the save could not be read and is kept.
    bool told_save_kept = false;

    const SpriteTable& sprites() const { return runtime.sprites(); }

    // The chapter object on screen with this number, if its screen is open.
    ChapterObject* chapter_object(int number);

    // Receives "restart" and "quit", for scripted play.
    std::function<void(std::string)> on_event;

private:
    void register_screens();
    void global_key(Key key);
    void note(std::string event) {
        if (on_event) on_event(std::move(event));
    }

    void apply_levels();
    // The audio's levels at once, auto-advance from the next frame on; writes nothing.
    void put_in_force(const PlayerSettings& settings);

    Announcements announcements_;
    PlayerSettings player_settings_;
};

}  // namespace mw
