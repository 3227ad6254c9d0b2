// The services every backend shares, made of the C++ standard library alone: ads that only log
// the calls (no build has an advertising network yet; they show nothing), and the random source.
#pragma once

#include <cstdint>
#include <random>

#include "platform/services.hpp"

namespace mw {

class LoggingAds : public Ads {
public:
    void initialise(std::string_view ad_unit_id) override;
    void load_interstitial() override;
    void show_interstitial() override;
    void remove_banner() override;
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
