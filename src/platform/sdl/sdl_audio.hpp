// Music and sound effects on SDL_mixer, opened with the sound device. Without a sound device the
// game plays on in silence; the failure is logged once.
//
// The device opens with `open()`, not before: the first frame needs no sound, so the desktop
// program opens it once that frame is shown. Until then the looped track the game asks for is
// noted, counts as playing, and starts when the device opens; a one-shot sound is not heard.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/services.hpp"

namespace mw {

struct Mixer;

class SdlAudio : public Audio {
public:
    explicit SdlAudio(std::filesystem::path audio_dir);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    // Opens the sound device, once; false without one.
    bool open();

    void play_loop(std::string_view id) override;
    void play_once(std::string_view id) override;
    void stop_all() override;
    bool is_playing(std::string_view id) const override;
    void set_levels(float music, float sounds) override;

private:
    Mix_Music* music(std::string_view id);
    Mix_Chunk* chunk(std::string_view id);
    bool playing(Mix_Chunk* chunk) const;

    std::filesystem::path dir_;
    const Mixer* mix_ = nullptr;  // SDL_mixer, once open() has opened it
    bool open_ = false;
    bool tried_ = false;
    std::string current_music_;
    float music_level_ = 1, sound_level_ = 1;
    // Only the track last asked for is kept open: tracks stream from their files, and one
    // plays at a time.
    Mix_Music* music_ = nullptr;
    std::string music_id_;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
};

}  // namespace mw
