// The night-blue ground the menu screens stand on. The first element of each menu screen
// draws it, so everything created after it stands on top.
#pragma once

#include "platform/services.hpp"

namespace mw {

void draw_menu_backdrop(Canvas& canvas);

}  // namespace mw
