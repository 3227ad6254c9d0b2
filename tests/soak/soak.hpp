// The random-play soak: scripted play driven by a seeded generator through the whole game, as
// a player who taps fast, presses back at odd moments, types strange names and quits would.
// Each run plays on one save folder until the game ends the app; the next run starts on the
// same folder and continues the save. After every input it checks what must always hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace mw::soak {

struct Report {
    long inputs = 0;
    long restarts = 0;       // runs that ended with the app (Escape, Quit, back on the title)
    long back_restarts = 0;  // restarts of the game by the back key, within a run
    long saves = 0;          // chapter ends whose save was written
    long answers = 0;        // names given at the prompt
    int furthest_chapter = 1;
    // The live heap (bytes the program holds, sanitizer quarantine aside) at the start of the
    // first and of the last run, and its highest over the first and the last tenth of the inputs.
    std::size_t heap_first_start = 0, heap_last_start = 0;
    std::size_t heap_peak_first_tenth = 0, heap_peak_last_tenth = 0;
    // The first broken rule, with the inputs that led to it; empty when none broke.
    std::string failure;
};

// Plays `inputs` inputs from `seed` on the save folder `save_dir` (which should start empty).
Report run(const std::filesystem::path& save_dir, long inputs, std::uint64_t seed);

// The bytes the program holds on its heap now.
std::size_t live_heap_bytes();

}  // namespace mw::soak
