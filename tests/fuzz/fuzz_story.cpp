// libFuzzer's target for the story script loader and the story checker.
#include <cstddef>
#include <cstdint>

#include "fuzz/targets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    mw::fuzz::story_input({reinterpret_cast<const char*>(data), size});
    return 0;
}
