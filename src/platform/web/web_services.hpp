// The browser's services: sound on Web Audio, the save kept in the page's local storage, links
// opened in a new tab, and what the game announces put in a live region that a phone's screen
// reader reads out. Ads and the random source are those every backend shares.
#pragma once

#include <string>

#include "platform/services.hpp"

namespace mw {

// Music and sounds on Web Audio (page.js), in the format this browser plays (OGG, or AAC where
// it plays no OGG). A browser starts no sound before the player's first tap: a track asked for
// before then starts at that tap, and again when the page is shown after it was hidden. Until
// then the track asked for counts as playing, as it does on a desktop without a sound device,
// so the game's flow is the same either way.
class WebAudio : public Audio {
public:
    void play_loop(std::string_view id) override;
    void play_once(std::string_view id) override;
    void stop_all() override;
    bool is_playing(std::string_view id) const override;

private:
    std::string music_;
};

// Each file is one entry of the page's local storage, its text exactly as the game wrote it
// (the save's INI text, in UTF-8). A write the browser refuses (storage full, or turned off)
// is logged and reported, and the previous entry stays whole.
class WebFileStore : public FileStore {
public:
    std::optional<std::string> read(std::string_view name) override;
    bool write(std::string_view name, std::string_view contents) override;
};

class WebBrowser : public Browser {
public:
    void open_url(std::string_view url) override;
};

class WebAnnouncer : public Announcer {
public:
    void say(std::string_view text) override;
};

}  // namespace mw
