// The remaining desktop services: the browser and the announcer. The desktop has no screen
// reader of its own to hand announcements to: the announcer logs each at debug level and, when
// asked (`--announce`), prints it to standard output, one line each, for whatever reads that. Ads
// and the random source are the ones every backend shares (platform/shared_services.hpp).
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
    explicit LoggingAnnouncer(bool to_stdout = false) : to_stdout_(to_stdout) {}
    void say(std::string_view text) override;

private:
    bool to_stdout_;
};

}  // namespace mw
