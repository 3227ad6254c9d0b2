// Music and sound effects on SDL_mixer. Without a sound device the game plays on in silence;
// the failure is logged once.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/services.hpp"

namespace mw {

class SdlAudio : public Audio {
public:
    explicit SdlAudio(std::filesystem::path audio_dir);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void play_loop(std::string_view id) override;
    void play_once(std::string_view id) override;
    void stop_all() override;
    bool is_playing(std::string_view id) const override;
    void set_levels(float music, float sounds) override;

private:
    Mix_Music* music(std::string_view id);
    Mix_Chunk* chunk(std::string_view id);

    std::filesystem::path dir_;
    bool open_ = false;
    std::string current_music_;
    float music_level_ = 1, sound_level_ = 1;
    std::map<std::string, Mix_Music*, std::less<>> musics_;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
};

}  // namespace mw
