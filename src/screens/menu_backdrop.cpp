#include "screens/menu_backdrop.hpp"

#include "platform/input.hpp"

namespace mw {

void draw_menu_backdrop(Canvas& canvas) {
    canvas.clear(Color{10, 14, 40});
}

}  // namespace mw
