// The remaining desktop services: the browser, stand-ins for the advertising network and a
// screen reader (this build has neither: they log the calls, at debug level, and show and say
// nothing), and the random source.
#pragma once

#include <random>

#include "platform/services.hpp"

namespace mw {

class SdlBrowser : public Browser {
public:
    void open_url(std::string_view url) override;
};

class LoggingAds : public Ads {
public:
    void initialise(std::string_view ad_unit_id) override;
    void load_interstitial() override;
    void show_interstitial() override;
    void remove_banner() override;
};

class LoggingAnnouncer : public Announcer {
public:
    void say(std::string_view text) override;
};

// Seeded from the system's entropy source unless a seed is given.
class SystemRandom : public RandomSource {
public:
    SystemRandom();
    explicit SystemRandom(std::uint64_t seed) : engine_(seed) {}
    double uniform(double lo, double hi) override;

private:
    std::mt19937_64 engine_;
};

}  // namespace mw
