// libFuzzer's target for the INI reader and the save loader.
#include <cstddef>
#include <cstdint>

#include "fuzz/targets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    mw::fuzz::save_input({reinterpret_cast<const char*>(data), size});
    return 0;
}
