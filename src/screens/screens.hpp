// The menu screens: the title screen, the main menu, the credits and the stay-tuned screen.
//
// The title screen is the first screen, reached only at launch and after a restart; a tap
// leads to the main menu. The main menu leads into the chapters and to the credits. Chapter 16
// ends on the stay-tuned screen, which leads to the credits, which lead back to the main menu.
#pragma once

#include <string_view>

namespace mw {

class Game;

inline constexpr std::string_view main_menu_screen = "myroom_mainmenu";
inline constexpr std::string_view credits_screen = "myroom_credits";
inline constexpr std::string_view stay_tuned_screen = "myroom_staytuned";

inline constexpr std::string_view menu_music = "bgm_menu";
inline constexpr std::string_view button_sound = "sfx_button";

void register_menu_screens(Game& game);

// The builders of the single screens, each creating that screen's elements in order.
void build_title_screen(Game& game);
void build_main_menu(Game& game);
void build_credits(Game& game);
void build_stay_tuned(Game& game);

}  // namespace mw
