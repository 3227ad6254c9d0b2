// Scripted play: the game driven by text commands instead of a person, one command a line,
// with the state printed as one JSON object a line. Time passes only through `tick`; every
// input command is handled at the start of the next tick, as real input would be. Answers to
// an open prompt or message box take effect at once, since the game stands still meanwhile.
// It listens to the story like any other listener, for the lines shown between state lines.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "game.hpp"
#include "platform/headless/recording.hpp"

namespace mw {

class ScriptedPlay {
public:
    using Screenshot = std::function<bool(const std::string& path, std::string& error)>;

    ScriptedPlay(Game& game, EventRecord& record, const RecordingAudio& audio,
                 Screenshot screenshot = nullptr);
    ~ScriptedPlay();
    ScriptedPlay(const ScriptedPlay&) = delete;
    ScriptedPlay& operator=(const ScriptedPlay&) = delete;

    // Runs one command line, writing any output line to `out` (flushed at once). Returns false
    // once the game has ended the app.
    bool run_line(std::string_view line, std::ostream& out);
    // Runs commands until the input ends or the game ends; returns the exit status.
    int run(std::istream& in, std::ostream& out);

    std::string state_line();

private:
    std::string command(std::string_view name, std::string_view args);
    std::string set_field(std::string_view args);

    struct LineLog : StoryListener {
        void on_line(const ShownLine& line) override { lines.push_back(line); }
        std::vector<ShownLine> lines;
    };

    Game& game_;
    EventRecord& record_;
    const RecordingAudio& audio_;
    Screenshot screenshot_;
    LineLog shown_;  // since the previous state line
};

}  // namespace mw
