#include "platform/sdl/desktop_services.hpp"

#include <SDL.h>

#include <string>

namespace mw {

void SdlBrowser::open_url(std::string_view url) {
    const std::string address(url);
    // Only web pages are handed to the system: a setting can never make it run a program.
    if (address.rfind("https://", 0) != 0) {
        log(LogLevel::warning, "refusing to open " + address + ": not an https address");
        return;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        log(LogLevel::warning, "cannot open " + address + ": " + SDL_GetError());
    }
}

void LoggingAnnouncer::say(std::string_view text) {
    log(LogLevel::debug, "say: " + std::string(text));
}

}  // namespace mw
