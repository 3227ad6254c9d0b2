// Recording stand-ins for every service: they do no I/O of their own (the file store aside,
// which can sit over a real folder) and note what the game asked of the outside world, in
// order, as the event words scripted play prints.
#pragma once

#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/services.hpp"

namespace mw {

struct EventRecord {
    std::vector<std::string> events;
    void note(std::string event) { events.push_back(std::move(event)); }
};

class RecordingAudio : public Audio {
public:
    explicit RecordingAudio(EventRecord& record) : record_(record) {}
    void play_loop(std::string_view id) override;
    void play_once(std::string_view id) override;
    void stop_all() override;
    bool is_playing(std::string_view id) const override;
    // The levels are kept, not noted: they are no request to the outside world's order.
    void set_levels(float music, float sounds) override {
        music_level = music;
        sound_level = sounds;
    }
    // The looped track playing now, or empty.
    const std::string& music() const { return music_; }
    float music_level = 1;
    float sound_level = 1;

private:
    EventRecord& record_;
    std::string music_;
};

class RecordingAds : public Ads {
public:
    explicit RecordingAds(EventRecord& record) : record_(record) {}
    void initialise(std::string_view ad_unit_id) override;
    void load_interstitial() override;
    void show_interstitial() override;
    void remove_banner() override;

private:
    EventRecord& record_;
};

class RecordingBrowser : public Browser {
public:
    explicit RecordingBrowser(EventRecord& record) : record_(record) {}
    void open_url(std::string_view url) override;

private:
    EventRecord& record_;
};

// A phone's screen reader: it notes "say TEXT" for each announcement while one is running, and
// nothing while none is (scripted play's --screen-reader starts one).
class RecordingAnnouncer : public Announcer {
public:
    explicit RecordingAnnouncer(EventRecord& record, bool screen_reader = false)
        : screen_reader(screen_reader), record_(record) {}
    void say(std::string_view text) override;
    bool screen_reader;

private:
    EventRecord& record_;
};

// Files kept in memory, for tests.
class MemoryFileStore : public FileStore {
public:
    std::optional<std::string> read(std::string_view name) override;
    bool write(std::string_view name, std::string_view contents) override;
    bool kept_unread(std::string_view name) const override { return unreadable.count(name) > 0; }
    std::map<std::string, std::string, std::less<>> files;
    // Names that are there but cannot be read: nothing is read from them, nor written over them.
    std::set<std::string, std::less<>> unreadable;
    bool fail_writes = false;
};

// Notes "save" for every save written through it, and "save NAME" for any other file.
class RecordingFileStore : public FileStore {
public:
    RecordingFileStore(FileStore& inner, EventRecord& record) : inner_(inner), record_(record) {}
    std::optional<std::string> read(std::string_view name) override { return inner_.read(name); }
    bool kept_unread(std::string_view name) const override { return inner_.kept_unread(name); }
    bool write(std::string_view name, std::string_view contents) override;

private:
    FileStore& inner_;
    EventRecord& record_;
};

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double uniform(double lo, double hi) override;

private:
    std::mt19937_64 engine_;
};

// A canvas that keeps every draw call, for tests of what is drawn.
class RecordingCanvas : public Canvas {
public:
    struct Call {
        enum class Kind { clear, picture, text, fill, outline } kind;
        std::string name;  // sprite or text
        int frame = 0;
        float x = 0, y = 0, x2 = 0, y2 = 0, scale = 1, alpha = 1, radius = 0;
        Color color;
        TextStyle style;
        friend bool operator==(const Call&, const Call&) = default;
    };
    void clear(Color color) override;
    void draw_picture(std::string_view sprite, int frame, float x, float y, float scale,
                      float alpha) override;
    void draw_text(float x, float y, std::string_view text, const TextStyle& style) override;
    void fill_round_rect(float x1, float y1, float x2, float y2, float radius, Color color,
                         float alpha) override;
    void outline_round_rect(float x1, float y1, float x2, float y2, float radius, Color color,
                            float alpha) override;
    // Ten pixels a character: enough for layout in tests.
    float text_width(FontId font, std::string_view text) override;

    std::vector<Call> calls;
};

}  // namespace mw
