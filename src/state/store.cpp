/*
 * Sets the shared record to its starting values and adds to its scores within the range of an int.
 */
#include "state/store.hpp"

#include <limits>

namespace mw {

void set_game_start_values(Store& store) {
    store = Store{};
}

// Followers become 37 here, while set_game_start_values leaves them at 0.
void store_reset(Store& store) {
    store.sophia_friend = 0;
    store.sophia_love = 0;
    store.chris_friend = 0;
    store.chris_love = 0;
    store.anna_friend = 0;
    store.anna_love = 0;
    store.player_name = "Player";
    store.player_look = 0;
    store.followers = 37;
    store.popularity = 1;
    store.current_chapter = 1;
}

void add_to(int& field, int amount) {
    // Summed in the wider type first, since the int addition could overflow before it was clamped.
    // A field at the largest int stays there when 5 is added.
    const long long sum = static_cast<long long>(field) + amount;
    constexpr long long top = std::numeric_limits<int>::max();
    constexpr long long bottom = std::numeric_limits<int>::min();
    field = static_cast<int>(sum > top ? top : (sum < bottom ? bottom : sum));
}

}  // namespace mw
