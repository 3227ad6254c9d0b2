/*
 * Ad calls leave only debug log lines, and random numbers come from one engine per object, which
 * each draw advances.
 */
#include "platform/shared_services.hpp"

#include <string>

namespace mw {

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

SystemRandom::SystemRandom() {
    std::random_device device;
    // The seed sequence spreads four device values over the engine's whole state.
    std::seed_seq seq{device(), device(), device(), device()};
    engine_.seed(seq);
}

double SystemRandom::uniform(double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(engine_);
}

}  // namespace mw
