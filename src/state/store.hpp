// `Store`: the one game-state record that every screen shares, from game start until the app
// ends or restarts. It is owned by the game and reached through a reference; nothing here is
// global. Numeric fields hold whole numbers.
#pragma once

#include <string>

namespace mw {

struct Store {
    int current_frame = 0;
    std::string choice_a;
    std::string choice_b;
    std::string choice_c;
    std::string notification_message;
    int temp_choice = 0;  // 0 = A, 1 = B, 2 = C
    int sophia_friend = 0;
    int sophia_love = 0;
    int chris_friend = 0;
    int chris_love = 0;
    int anna_friend = 0;
    int anna_love = 0;
    std::string player_name = "Player";
    int player_look = 0;
    int followers = 0;
    int popularity = 1;
    int current_chapter = 1;  // 1 to 17 while playing; 18 once the bonus chapter is finished

    friend bool operator==(const Store&, const Store&) = default;
};

// Every field to its game-start value. (Initialising the ad service comes first; see Game.)
void set_game_start_values(Store& store);

// The followers a new game starts with (a game that has only just started has none).
inline constexpr int new_game_followers = 37;

// The new-game reset: scores, name, look, followers, popularity and chapter to the game-start
// values, but the followers to `new_game_followers`. It leaves the frame, the last choice, the
// captions and the notification text as they are.
void store_reset(Store& store);

// Adds to a score without passing the largest whole number a field can hold.
void add_to(int& field, int amount);

}  // namespace mw
