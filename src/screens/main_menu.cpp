// The main menu: the pulsing menu title, which loads the save as the menu opens; the New Game,
// Continue, Credits and Quit buttons, and beside Quit the small settings control; the player's
// head portrait with the name; and, from chapter 15 on, the links to the studio's pages.
//
// `menu_title` is created first, so the portrait and the links, created after it, show what
// the save holds rather than what `store` held before the load.
#include "chapters/catalogue.hpp"
#include "game.hpp"
#include "platform/dialogs.hpp"
#include "screens/head_portrait.hpp"
#include "screens/menu_backdrop.hpp"
#include "screens/menu_button.hpp"
#include "screens/pulse.hpp"
#include "screens/screens.hpp"
#include "screens/social_links.hpp"
#include "state/save_file.hpp"
#include "story/reading_aids.hpp"

namespace mw {

namespace {

constexpr float centre_x = 400;
constexpr float menu_title_y = 250;
constexpr float first_button_y = 520, button_spacing = 130;
constexpr float head_y = 1040;
constexpr float settings_x = 700;  // beside the last button, clear of its edge

class MenuTitle : public PulsingPicture {
public:
    explicit MenuTitle(Game& game)
        : PulsingPicture("menu_title", "spr_menu_title", centre_x, menu_title_y,
                         Pulse(650, 750, 700)),
          game_(game) {}

    void on_create() override {
        // Coming from the title screen or the credits the menu music runs on unbroken; coming
        // from a chapter it replaces the chapter's music.
        Audio& audio = game_.services.audio;
        if (!audio.is_playing(menu_music)) {
            audio.stop_all();
            audio.play_loop(menu_music);
        }
        PulsingPicture::on_create();
        load_game(game_.store, game_.services.files);
        // A save that is there but cannot be read is the player's progress all the same: the
        // player hears it once, since nothing is loaded and no chapter end will save over it.
        if (game_.services.files.kept_unread(save_file_name) && !game_.told_save_kept) {
            game_.told_save_kept = true;
            game_.runtime.overlays().open<MessageBox>(std::string(save_kept_message));
        }
    }
    void on_draw(Canvas& canvas) const override {
        draw_menu_backdrop(canvas);
        PulsingPicture::on_draw(canvas);
    }

private:
    Game& game_;
};

// New Game leaves the save file alone: the old save stays until the new game's first chapter
// ends.
void new_game(Game& game) {
    game.services.audio.play_once(button_sound);
    game.services.ads.remove_banner();
    store_reset(game.store);
    game.runtime.open_screen(chapter_screen(1));
}

// Continue opens the chapter the save names, from its title card. Past the bonus chapter (18)
// there is nothing to continue, and the menu stays.
void continue_game(Game& game) {
    game.services.audio.play_once(button_sound);
    load_game(game.store, game.services.files);
    game.services.ads.remove_banner();
    if (const CatalogueEntry* entry = catalogue_entry(game.store.current_chapter)) {
        game.runtime.open_screen(entry->screen());
    }
}

void open_credits(Game& game) {
    game.services.audio.play_once(button_sound);
    game.runtime.open_screen(credits_screen);
}

void open_settings_panel(Game& game) {
    game.services.audio.play_once(button_sound);
    open_settings(game);
}

}  // namespace

void build_main_menu(Game& game) {
    Runtime& runtime = game.runtime;
    runtime.create<MenuTitle>(game);
    struct ButtonRow {
        const char* name;
        const char* sprite;
        const char* label;
        void (*action)(Game&);
    };
    const ButtonRow buttons[] = {
        {"button_newgame", "spr_button_newgame", "New Game", new_game},
        {"button_continue", "spr_button_continue", "Continue", continue_game},
        {"button_credits", "spr_button_credits", "Credits", open_credits},
        {"button_quit", "spr_button_quit", "Quit", [](Game& g) { g.end_app(); }},
    };
    float y = first_button_y;
    for (const ButtonRow& b : buttons) {
        runtime.create<MenuButton>(
            game, b.name, b.sprite, centre_x, y, [&game, action = b.action] { action(game); },
            b.label);
        y += button_spacing;
    }
    runtime.create<MenuButton>(
        game, "button_settings", std::string(settings_sprite), settings_x, y - button_spacing,
        [&game] { open_settings_panel(game); }, "Settings");
    runtime.create<HeadPortrait>(game, "head_player_menu", HeadPortrait::Look::player, centre_x,
                                 head_y);
    create_social_links(game, "button_main", SocialLink::Shown::from_chapter_15);
}

}  // namespace mw
