#include "state/store.hpp"

#include <limits>
#include <utility>

namespace mw {

void set_game_start_values(Store& store) {
    store = Store{};
}

void store_reset(Store& store) {
    // The game-start record, but for what a new game carries over (where the last screen
    // stood, its last choice, captions and notification) and the followers a new player's
    // account starts with.
    Store fresh;
    fresh.current_frame = store.current_frame;
    fresh.choice_a = std::move(store.choice_a);
    fresh.choice_b = std::move(store.choice_b);
    fresh.choice_c = std::move(store.choice_c);
    fresh.notification_message = std::move(store.notification_message);
    fresh.temp_choice = store.temp_choice;
    fresh.followers = new_game_followers;
    store = std::move(fresh);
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
