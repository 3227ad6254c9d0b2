// SDL, without video, and the shipped fonts at one device pixel to a canvas pixel, opened once
// for a test program that draws or measures text as the desktop does.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "build_config.hpp"
#include "embedded.hpp"
#include "platform/sdl/fonts.hpp"
#include "platform/sdl/sdl_app.hpp"

namespace mw::test {

inline FontSet& shipped_fonts() {
    struct Opened {
        SdlLibraries sdl{0};  // first in, last out: the fonts close before SDL_ttf stops
        FontSet fonts;
        Opened() {
            std::string error;
            if (!fonts.load(std::filesystem::path(build::asset_dir) / "fonts",
                            embedded_file("fonts/fonts.txt"), 1.0f, error)) {
                ADD_FAILURE() << error;
            }
        }
    };
    static Opened opened;
    return opened.fonts;
}

}  // namespace mw::test
