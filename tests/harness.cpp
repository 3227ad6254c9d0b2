/*
 * Builds the game that the tests play: it turns script text into a story library, wires a Game to
 * recorders, a seeded random source and a file store, and starts it. Input is posted to the
 * runtime and takes effect on the step that follows.
 */
#include "harness.hpp"

#include <gtest/gtest.h>

namespace mw::test {

StoryLibrary library(std::initializer_list<std::string_view> scripts) {
    StoryLibrary lib;
    for (std::string_view text : scripts) {
        std::vector<Fault> faults;
        ChapterScript s = parse_script("fixture.story", text, faults);
        for (const auto& f : faults) ADD_FAILURE() << f.to_string();
        lib.emplace(s.number, std::move(s));
    }
    return lib;
}

TestGame::TestGame(StoryLibrary stories, std::string_view manifest, std::uint64_t seed,
                   FileStore* folder)
    : files(folder ? *folder : memory, record), random(seed) {
    Settings settings{"0123456789abcdef0123456789abcdef", "https://twitter.example/talvora",
                      "https://facebook.example/talvora"};
    game = std::make_unique<Game>(Services{audio, files, browser, ads, random, announcer}, settings,
                                  std::move(stories), SpriteTable::parse(manifest));
    // Set before start(), so that events raised while the game starts are noted as well.
    game->on_event = [this](std::string e) { record.note(std::move(e)); };
    play = std::make_unique<ScriptedPlay>(*game, record, audio);
    game->start();
}

std::string TestGame::run(std::string_view commands) {
    std::ostringstream out;
    std::istringstream in{std::string(commands)};
    play->run(in, out);
    return out.str();
}

void TestGame::press(std::string_view name) {
    const Element* e = runtime().find(name);
    ASSERT_NE(e, nullptr) << "no element " << name;
    auto box = e->bounds();
    // A failed ASSERT returns from this function alone; the test goes on without the tap.
    ASSERT_TRUE(box.has_value()) << name << " takes no presses";
    runtime().post(InputEvent::tap_at(box->x + box->w / 2, box->y + box->h / 2));
    runtime().step();
}

}  // namespace mw::test
