// The menu screens: the title screen, the main menu, the credits and the stay-tuned screen.
#pragma once

namespace mw {

class Game;

void register_menu_screens(Game& game);

}  // namespace mw
