/*
 * Ties each menu screen's name to the function that builds it; the lambdas hold `game` by
 * reference, so it must outlive their registration.
 */
#include "game.hpp"
#include "screens/screens.hpp"

namespace mw {

void register_menu_screens(Game& game) {
    Runtime& runtime = game.runtime;
    runtime.add_screen(std::string(first_screen), [&game] { build_title_screen(game); });
    runtime.add_screen(std::string(main_menu_screen), [&game] { build_main_menu(game); });
    runtime.add_screen(std::string(credits_screen), [&game] { build_credits(game); });
    runtime.add_screen(std::string(stay_tuned_screen), [&game] { build_stay_tuned(game); });
}

}  // namespace mw
