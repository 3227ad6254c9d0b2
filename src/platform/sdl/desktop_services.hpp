// The remaining desktop services: the browser and a stand-in for a screen reader (this build has
// none: it logs what would be said, at debug level, and says nothing). Ads and the random source
// are the ones every backend shares (platform/shared_services.hpp).
#pragma once

#include "platform/services.hpp"
#include "platform/shared_services.hpp"

namespace mw {

class SdlBrowser : public Browser {
public:
    void open_url(std::string_view url) override;
};

class LoggingAnnouncer : public Announcer {
public:
    void say(std::string_view text) override;
};

}  // namespace mw
