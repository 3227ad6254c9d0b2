// What the fuzz targets check of one input. libFuzzer's programs call these with the inputs it
// makes; the kept inputs (tests/fuzz/regressions/ and the seeds) run through them in the ordinary
// test build too, so a mended fault stays mended where no fuzzer is built.
#pragma once

#include <string_view>

namespace mw::fuzz {

// The input as a save file: read through the INI reader and the save loader, which must keep
// every field in its range and every text UTF-8, and whose result must save and load back
// unchanged. The input as a player's name must save and load back exactly.
void save_input(std::string_view data);

// The input as a chapter script: parsed and checked against the catalogue with the core's own
// text measure. Every fault has a message and a place in the file, and a damaged line costs a
// bounded number of faults.
void story_input(std::string_view data);

}  // namespace mw::fuzz
