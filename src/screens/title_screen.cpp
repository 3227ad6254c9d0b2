#include "game.hpp"
#include "screens/screens.hpp"
#include "state/store.hpp"

namespace mw {

namespace {

// The first screen. A tap starts a new game; the phone's back key here ends the app, as a
// back key does on an app's first screen.
class Title : public Element {
public:
    explicit Title(Game& game) : Element("title"), game_(game) {}
    void on_create() override {
        game_.services.audio.stop_all();
        game_.services.audio.play_loop("bgm_menu");
    }
    void on_tap() override {
        store_reset(game_.store);
        game_.runtime.open_screen("myroom_chapter_01");
    }
    void on_key(Key key) override {
        if (key == Key::back) game_.end_app();
    }
    void on_draw(Canvas& canvas) const override {
        canvas.clear(Color{10, 14, 40});
        canvas.draw_picture("spr_title", 0, 400, 480, 0.5f);
    }

private:
    Game& game_;
};

}  // namespace

void register_menu_screens(Game& game) {
    game.runtime.add_screen("myroom_title", [&game] { game.runtime.create<Title>(game); });
}

}  // namespace mw
