#include "game.hpp"

#include "chapters/catalogue.hpp"
#include "platform/dialogs.hpp"
#include "screens/screens.hpp"
#include "story/chapter_runner.hpp"
#include "story/reading_aids.hpp"

namespace mw {

Game::Game(Services services_in, Settings settings_in, StoryLibrary stories_in,
           SpriteTable sprites_in)
    : runtime(std::move(sprites_in)),
      services(services_in),
      settings(std::move(settings_in)),
      stories(std::move(stories_in)),
      announcements_(services.announcer),
      player_settings_(load_settings(services.files)) {
    story_events.listen(announcements_);
    story_events.listen(history);
    apply_levels();
    register_screens();
    runtime.set_global_keys([this](Key key) { global_key(key); });
    runtime.set_quit_hook([this] { note("quit"); });
}

Game::~Game() {
    // runtime is declared first and so destroyed last; without this, elements still on screen
    // would outlive the store and the scripts.
    runtime.remove_all();
}

void Game::register_screens() {
    for (const auto& [number, script] : stories) {
        const CatalogueEntry* entry = catalogue_entry(number);
        if (!entry) continue;
        // The lambda refers to the script inside stories, a const map, so the reference holds as
        // long as the game does.
        runtime.add_screen(entry->screen(), [this, entry, &script = script] {
            runtime.create<ChapterObject>(*this, script, entry->setup());
            add_reading_aids(*this);
        });
    }
    register_menu_screens(*this);
}

void Game::start() {
    services.ads.initialise(settings.ad_unit_id);
    // The store is set before the screen opens, so that the screen finds game-start values.
    set_game_start_values(store);
    runtime.open_screen(first_screen);
}

void Game::restart() {
    runtime.remove_all();
    history.clear();
    note("restart");
    start();
}

void Game::change_settings(const PlayerSettings& settings) {
    if (settings == player_settings_) return;
    // Another copy of the game on the same folder may have changed other settings since this
    // one read them: only what changed here is laid over what the file holds now.
    const auto on_file = read_settings(services.files);
    put_in_force(on_file ? with_changes(*on_file, player_settings_, settings) : settings);
    save_settings(player_settings_, services.files);
}

void Game::take_stored_settings() {
    const auto stored = read_settings(services.files);
    if (stored && *stored != player_settings_) put_in_force(*stored);
}

void Game::put_in_force(const PlayerSettings& settings) {
    player_settings_ = settings;
    apply_levels();
    follow_auto_advance(*this);
}

void Game::apply_levels() {
    services.audio.set_levels(player_settings_.music_level(), player_settings_.sound_level());
}

void Game::end_app() {
    runtime.request_quit();
}

void Game::global_key(Key key) {
    switch (key) {
        case Key::a:
            runtime.overlays().open<MessageBox>(std::to_string(store.player_look));
            break;
        case Key::escape:
            end_app();
            break;
        case Key::back:
            services.ads.remove_banner();
            restart();
            break;
        default:
            break;
    }
}

ChapterObject* Game::chapter_object(int number) {
    const CatalogueEntry* entry = catalogue_entry(number);
    if (!entry) return nullptr;
    // Null as well when the element found is not a ChapterObject.
    return dynamic_cast<ChapterObject*>(runtime.find(entry->object()));
}

}  // namespace mw
