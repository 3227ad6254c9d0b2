#include "platform/web/web_services.hpp"

#include <emscripten.h>

#include <cstdlib>

EM_JS(void, mw_js_play_loop, (const char* id), { MW.audio.playLoop(UTF8ToString(id)); });
EM_JS(void, mw_js_play_once, (const char* id), { MW.audio.playOnce(UTF8ToString(id)); });
EM_JS(void, mw_js_stop_all, (), { MW.audio.stopAll(); });
EM_JS(void, mw_js_set_levels, (float music, float sounds), { MW.audio.setLevels(music, sounds); });
EM_JS(int, mw_js_sound_playing, (const char* id),
      { return MW.audio.soundPlaying(UTF8ToString(id)) ? 1 : 0; });
// The entry's text as new UTF-8 bytes the caller frees, their count in `length`, or null where
// there is none. The count, not a NUL, ends the text: a NUL inside a stored save must not cut
// off the keys after it.
EM_JS(char*, mw_js_storage_read, (const char* name, int* length), {
    const stored = MW.storage.read(UTF8ToString(name));
    if (stored == null) return 0;  // none, or not readable
    const text = MW.wellFormed(stored);
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    HEAP32[length >> 2] = size - 1;
    return out;
});
EM_JS(int, mw_js_storage_write, (const char* name, const char* bytes, int size),
      { return MW.storage.write(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size)) ? 1 : 0; });
EM_JS(void, mw_js_open_url, (const char* url), { MW.openUrl(UTF8ToString(url)); });
EM_JS(void, mw_js_say, (const char* text), { MW.say(UTF8ToString(text)); });

namespace mw {

void WebAudio::play_loop(std::string_view id) {
    music_ = std::string(id);
    mw_js_play_loop(music_.c_str());
}

void WebAudio::play_once(std::string_view id) {
    mw_js_play_once(std::string(id).c_str());
}

void WebAudio::stop_all() {
    music_.clear();
    mw_js_stop_all();
}

void WebAudio::set_levels(float music, float sounds) {
    mw_js_set_levels(music, sounds);
}

bool WebAudio::is_playing(std::string_view id) const {
    return id == music_ || mw_js_sound_playing(std::string(id).c_str());
}

std::optional<std::string> WebFileStore::read(std::string_view name) {
    int length = 0;
    char* text = mw_js_storage_read(std::string(name).c_str(), &length);
    if (!text) return std::nullopt;
    std::string contents(text, static_cast<std::size_t>(length));
    std::free(text);
    return contents;
}

bool WebFileStore::write(std::string_view name, std::string_view contents) {
    // The page logs why a write failed.
    return mw_js_storage_write(std::string(name).c_str(), contents.data(),
                               static_cast<int>(contents.size())) != 0;
}

void WebBrowser::open_url(std::string_view url) {
    const std::string address(url);
    // Only web pages open: a setting can never make the page run a script of its own.
    if (address.rfind("https://", 0) != 0) {
        log(LogLevel::warning, "refusing to open " + address + ": not an https address");
        return;
    }
    mw_js_open_url(address.c_str());
}

void WebAnnouncer::say(std::string_view text) {
    mw_js_say(std::string(text).c_str());
}

}  // namespace mw
