#include "screens/menu_backdrop.hpp"

#include "platform/input.hpp"

namespace mw {

void draw_menu_backdrop(Canvas& canvas) {
    canvas.clear(Color{10, 14, 40});  // stands in if the picture cannot be loaded
    canvas.draw_picture("spr_menu_backdrop", 0, 0, 0);
}

}  // namespace mw
