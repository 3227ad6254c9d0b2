// The title screen: the pulsing title over the menu music, the "tap anywhere" line pulsing
// under it, the player's head portrait and the studio's logo. A tap anywhere opens the main
// menu. The back key here ends the app, as a back key does on an app's first screen; the
// global restart then does not run.
#include "game.hpp"
#include "platform/accessible.hpp"
#include "screens/head_portrait.hpp"
#include "screens/menu_backdrop.hpp"
#include "screens/pulse.hpp"
#include "screens/screens.hpp"
#include "screens/studio_logo.hpp"

namespace mw {

namespace {

constexpr float centre_x = 400;
constexpr float title_y = 400, title_sub_y = 700, head_y = 860;
constexpr float logo_y = 1150, logo_scale = 0.5f;

class Title : public PulsingPicture, public Describable {
public:
    explicit Title(Game& game)
        : PulsingPicture("title", "spr_title", centre_x, title_y, Pulse(400, 600, 500)),
          game_(game) {}

    void on_create() override {
        game_.services.audio.stop_all();
        game_.services.audio.play_loop(menu_music);
        PulsingPicture::on_create();
    }
    void on_tap() override { game_.runtime.open_screen(main_menu_screen); }
    void describe(std::vector<Described>& out) const override {
        out.push_back(anywhere_control("Start"));
    }
    void on_key(Key key) override {
        if (key == Key::back) game_.end_app();
    }
    void on_draw(Canvas& canvas) const override {
        draw_menu_backdrop(canvas);
        PulsingPicture::on_draw(canvas);
    }

private:
    Game& game_;
};

}  // namespace

void build_title_screen(Game& game) {
    Runtime& runtime = game.runtime;
    runtime.create<Title>(game);
    runtime.create<PulsingPicture>("title_sub", "spr_title_sub", centre_x, title_sub_y,
                                   Pulse(900, 1100, 1000));
    runtime.create<HeadPortrait>(game, "head_player", HeadPortrait::Look::first, centre_x, head_y);
    runtime.create<StudioLogo>(game, centre_x, logo_y, logo_scale);
}

}  // namespace mw
