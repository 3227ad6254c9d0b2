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

void LoggingAds::initialise(std::string_view ad_unit_id) {
    log(LogLevel::debug, "ads: initialise " + std::string(ad_unit_id));
}
void LoggingAds::load_interstitial() {
    log(LogLevel::debug, "ads: load interstitial");
}
void LoggingAds::show_interstitial() {
    log(LogLevel::debug, "ads: show interstitial");
}
void LoggingAds::remove_banner() {
    log(LogLevel::debug, "ads: remove banner");
}

void LoggingAnnouncer::say(std::string_view text) {
    log(LogLevel::debug, "say: " + std::string(text));
}

SystemRandom::SystemRandom() {
    std::random_device device;
    std::seed_seq seq{device(), device(), device(), device()};
    engine_.seed(seq);
}

double SystemRandom::uniform(double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(engine_);
}

}  // namespace mw
