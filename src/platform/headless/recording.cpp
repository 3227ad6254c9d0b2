#include "platform/headless/recording.hpp"

#include "platform/text_layout.hpp"

namespace mw {

void RecordingAudio::play_loop(std::string_view id) {
    // A new loop replaces the old one without a stop_all event, so one track at most counts as
    // playing.
    music_ = std::string(id);
    record_.note("play_loop " + music_);
}

void RecordingAudio::play_once(std::string_view id) {
    record_.note("play_once " + std::string(id));
}

void RecordingAudio::stop_all() {
    music_.clear();
    record_.note("stop_all");
}

bool RecordingAudio::is_playing(std::string_view id) const {
    // Without the empty check, an empty id would count as playing after stop_all.
    return !music_.empty() && music_ == id;
}

void RecordingAds::initialise(std::string_view ad_unit_id) {
    record_.note("ads_init " + std::string(ad_unit_id));
}
void RecordingAds::load_interstitial() {
    record_.note("ads_load");
}
void RecordingAds::show_interstitial() {
    record_.note("ads_show");
}
void RecordingAds::remove_banner() {
    record_.note("ads_remove_banner");
}

void RecordingBrowser::open_url(std::string_view url) {
    record_.note("open_url " + std::string(url));
}

void RecordingAnnouncer::say(std::string_view text) {
    if (screen_reader) record_.note("say " + std::string(text));
}

std::optional<std::string> MemoryFileStore::read(std::string_view name) {
    if (unreadable.count(name)) return std::nullopt;
    auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    return it->second;
}

bool MemoryFileStore::write(std::string_view name, std::string_view contents) {
    if (fail_writes || unreadable.count(name)) return false;
    files[std::string(name)] = std::string(contents);
    return true;
}

bool RecordingFileStore::write(std::string_view name, std::string_view contents) {
    // The inner store writes first, so a failed write leaves no event.
    const bool ok = inner_.write(name, contents);
    // The save is "save", as it always was; any other file (the settings) is named.
    if (ok)
        record_.note(name == "savegame.ini" ? std::string("save") : "save " + std::string(name));
    return ok;
}

double SeededRandom::uniform(double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(engine_);
}

void RecordingCanvas::clear(Color color) {
    // The values follow the order of Call's fields, here and in the calls below; fields a kind
    // doesn't use get their defaults, so that whole calls compare equal.
    Call c{Call::Kind::clear, {}, 0, 0, 0, 0, 0, 1, 1, 0, color, {}};
    calls.push_back(c);
}

void RecordingCanvas::draw_picture(std::string_view sprite, int frame, float x, float y,
                                   float scale, float alpha) {
    calls.push_back(
        {Call::Kind::picture, std::string(sprite), frame, x, y, 0, 0, scale, alpha, 0, {}, {}});
}

void RecordingCanvas::draw_text(float x, float y, std::string_view text, const TextStyle& style) {
    calls.push_back(
        {Call::Kind::text, std::string(text), 0, x, y, 0, 0, 1, style.alpha, 0, {}, style});
}

void RecordingCanvas::fill_round_rect(float x1, float y1, float x2, float y2, float radius,
                                      Color color, float alpha) {
    calls.push_back({Call::Kind::fill, {}, 0, x1, y1, x2, y2, 1, alpha, radius, color, {}});
}

void RecordingCanvas::outline_round_rect(float x1, float y1, float x2, float y2, float radius,
                                         Color color, float alpha) {
    calls.push_back({Call::Kind::outline, {}, 0, x1, y1, x2, y2, 1, alpha, radius, color, {}});
}

float RecordingCanvas::text_width(FontId, std::string_view text) {
    float chars = 0;
    // Stepping by character length counts characters, not bytes: a two-byte "é" adds 10 pixels,
    // not 20.
    for (std::size_t i = 0; i < text.size(); i += utf8_length(text, i)) chars += 1;
    return chars * 10;
}

}  // namespace mw
