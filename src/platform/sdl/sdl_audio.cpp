#include "platform/sdl/sdl_audio.hpp"

#include <algorithm>
#include <cmath>

namespace mw {

SdlAudio::SdlAudio(std::filesystem::path audio_dir) : dir_(std::move(audio_dir)) {}

bool SdlAudio::open() {
    if (open_ || tried_) return open_;
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log(LogLevel::warning, std::string("no sound: ") + SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log(LogLevel::warning, std::string("no sound device: ") + Mix_GetError());
        return false;
    }
    Mix_AllocateChannels(8);
    open_ = true;
    set_levels(music_level_, sound_level_);
    // The track the game started before the device was open plays from here.
    if (!current_music_.empty()) {
        if (Mix_Music* m = music(current_music_)) Mix_PlayMusic(m, -1);
    }
    return true;
}

void SdlAudio::set_levels(float music, float sounds) {
    music_level_ = std::clamp(music, 0.0f, 1.0f);
    sound_level_ = std::clamp(sounds, 0.0f, 1.0f);
    if (!open_) return;
    Mix_VolumeMusic(static_cast<int>(std::lround(music_level_ * MIX_MAX_VOLUME)));
    Mix_Volume(-1, static_cast<int>(std::lround(sound_level_ * MIX_MAX_VOLUME)));
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    if (music_) Mix_FreeMusic(music_);
    for (auto& [id, c] : chunks_) {
        if (c) Mix_FreeChunk(c);
    }
    Mix_CloseAudio();
    Mix_Quit();
}

Mix_Music* SdlAudio::music(std::string_view id) {
    if (id == music_id_) return music_;  // a track that failed to load is not tried again
    if (music_) Mix_FreeMusic(music_);   // which halts it first
    music_id_ = std::string(id);
    const auto path = dir_ / (music_id_ + ".ogg");
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) {
        log(LogLevel::warning, "cannot load music " + path.string() + ": " + Mix_GetError());
    }
    return music_;
}

Mix_Chunk* SdlAudio::chunk(std::string_view id) {
    auto it = chunks_.find(id);
    if (it != chunks_.end()) return it->second;
    const auto path = dir_ / (std::string(id) + ".ogg");
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    if (!c) log(LogLevel::warning, "cannot load sound " + path.string() + ": " + Mix_GetError());
    chunks_.emplace(std::string(id), c);
    return c;
}

void SdlAudio::play_loop(std::string_view id) {
    current_music_ = std::string(id);
    if (!open_) return;
    if (Mix_Music* m = music(id)) Mix_PlayMusic(m, -1);
}

void SdlAudio::play_once(std::string_view id) {
    if (!open_) return;
    // A sound is decoded whole, and sounds are short and far between: only those still
    // playing are kept when another is asked for. One that failed to load stays noted.
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        if (it->first != id && it->second && !playing(it->second)) {
            Mix_FreeChunk(it->second);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
    if (Mix_Chunk* c = chunk(id)) Mix_PlayChannel(-1, c, 0);
}

void SdlAudio::stop_all() {
    current_music_.clear();
    if (!open_) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
}

bool SdlAudio::is_playing(std::string_view id) const {
    // Without a device the track counts as playing, so the game's flow is the same either way.
    if (id == current_music_) return !open_ || Mix_PlayingMusic();
    if (!open_) return false;
    auto it = chunks_.find(id);
    return it != chunks_.end() && it->second && playing(it->second);
}

bool SdlAudio::playing(Mix_Chunk* chunk) {
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
    }
    return false;
}

}  // namespace mw
