#include "platform/sdl/sdl_audio.hpp"

#include <algorithm>
#include <cmath>

namespace mw {

// The functions of SDL_mixer the game uses, typed by its own header (naming a function in
// decltype does not link it).
struct Mixer {
    decltype(&::Mix_Init) Init;
    decltype(&::Mix_Quit) Quit;
    decltype(&::Mix_OpenAudio) OpenAudio;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_LoadMUS) LoadMUS;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&::Mix_FreeMusic) FreeMusic;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_PlayMusic) PlayMusic;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&::Mix_HaltMusic) HaltMusic;
    decltype(&::Mix_HaltChannel) HaltChannel;
    decltype(&::Mix_PlayingMusic) PlayingMusic;
    decltype(&::Mix_Playing) Playing;
    decltype(&::Mix_GetChunk) GetChunk;
    decltype(&::Mix_VolumeMusic) VolumeMusic;
    decltype(&::Mix_Volume) Volume;
};

namespace {

// SDL_mixer is opened when the sound device is, after the first frame, not linked into the
// program: it pulls in a score of codec and sound-server libraries, and while they sit in the
// program's global scope every library loaded later (the GL driver among them, with its many
// relocations) resolves its symbols past them. Opened locally they cost nothing before then.
#if defined(_WIN32)
constexpr const char* mixer_library = "SDL2_mixer.dll";
#elif defined(__APPLE__)
constexpr const char* mixer_library = "libSDL2_mixer-2.0.0.dylib";
#else
constexpr const char* mixer_library = "libSDL2_mixer-2.0.so.0";
#endif

template <typename F>
bool bind(void* library, const char* name, F& slot) {
    slot = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    return slot != nullptr;
}

// The library's functions, or null when it cannot be opened (then the game plays in silence).
// It is opened once and stays open to the end, as a linked library would.
const Mixer* mixer() {
    static const Mixer* loaded = []() -> const Mixer* {
        void* library = SDL_LoadObject(mixer_library);
        if (!library) {
            log(LogLevel::warning, std::string("no sound: ") + SDL_GetError());
            return nullptr;
        }
        static Mixer m;
        // Each slot is bound to the function of its own name.
#define MW_BIND(f) bind(library, "Mix_" #f, m.f)
        const bool all = MW_BIND(Init) && MW_BIND(Quit) && MW_BIND(OpenAudio) &&
                         MW_BIND(CloseAudio) && MW_BIND(AllocateChannels) && MW_BIND(LoadMUS) &&
                         MW_BIND(LoadWAV_RW) && MW_BIND(FreeMusic) && MW_BIND(FreeChunk) &&
                         MW_BIND(PlayMusic) && MW_BIND(PlayChannelTimed) && MW_BIND(HaltMusic) &&
                         MW_BIND(HaltChannel) && MW_BIND(PlayingMusic) && MW_BIND(Playing) &&
                         MW_BIND(GetChunk) && MW_BIND(VolumeMusic) && MW_BIND(Volume);
#undef MW_BIND
        if (!all) {
            log(LogLevel::warning, std::string("no sound: ") + SDL_GetError());
            SDL_UnloadObject(library);
            return nullptr;
        }
        return &m;
    }();
    return loaded;
}

}  // namespace

SdlAudio::SdlAudio(std::filesystem::path audio_dir) : dir_(std::move(audio_dir)) {}

bool SdlAudio::open() {
    if (tried_) return open_;
    tried_ = true;
    mix_ = mixer();
    if (!mix_) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log(LogLevel::warning, std::string("no sound: ") + SDL_GetError());
        return false;
    }
    mix_->Init(MIX_INIT_OGG);
    if (mix_->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log(LogLevel::warning, std::string("no sound device: ") + SDL_GetError());
        return false;
    }
    mix_->AllocateChannels(8);
    open_ = true;
    set_levels(music_level_, sound_level_);
    // The track the game started before the device was open plays from here.
    if (!current_music_.empty()) {
        if (Mix_Music* m = music(current_music_)) mix_->PlayMusic(m, -1);
    }
    return true;
}

void SdlAudio::set_levels(float music, float sounds) {
    music_level_ = std::clamp(music, 0.0f, 1.0f);
    sound_level_ = std::clamp(sounds, 0.0f, 1.0f);
    if (!open_) return;
    mix_->VolumeMusic(static_cast<int>(std::lround(music_level_ * MIX_MAX_VOLUME)));
    mix_->Volume(-1, static_cast<int>(std::lround(sound_level_ * MIX_MAX_VOLUME)));
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    mix_->HaltMusic();
    mix_->HaltChannel(-1);
    if (music_) mix_->FreeMusic(music_);
    for (auto& [id, c] : chunks_) {
        if (c) mix_->FreeChunk(c);
    }
    mix_->CloseAudio();
    mix_->Quit();
}

Mix_Music* SdlAudio::music(std::string_view id) {
    if (id == music_id_) return music_;   // a track that failed to load is not tried again
    if (music_) mix_->FreeMusic(music_);  // which halts it first
    music_id_ = std::string(id);
    const auto path = dir_ / (music_id_ + ".ogg");
    music_ = mix_->LoadMUS(path.c_str());
    if (!music_) {
        log(LogLevel::warning, "cannot load music " + path.string() + ": " + SDL_GetError());
    }
    return music_;
}

Mix_Chunk* SdlAudio::chunk(std::string_view id) {
    auto it = chunks_.find(id);
    if (it != chunks_.end()) return it->second;
    const auto path = dir_ / (std::string(id) + ".ogg");
    Mix_Chunk* c = mix_->LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
    if (!c) log(LogLevel::warning, "cannot load sound " + path.string() + ": " + SDL_GetError());
    chunks_.emplace(std::string(id), c);
    return c;
}

void SdlAudio::play_loop(std::string_view id) {
    current_music_ = std::string(id);
    if (!open_) return;
    if (Mix_Music* m = music(id)) mix_->PlayMusic(m, -1);
}

void SdlAudio::play_once(std::string_view id) {
    if (!open_) return;
    // A sound is decoded whole, and sounds are short and far between: only those still
    // playing are kept when another is asked for. One that failed to load stays noted.
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        if (it->first != id && it->second && !playing(it->second)) {
            mix_->FreeChunk(it->second);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
    if (Mix_Chunk* c = chunk(id)) mix_->PlayChannelTimed(-1, c, 0, -1);
}

void SdlAudio::stop_all() {
    current_music_.clear();
    if (!open_) return;
    mix_->HaltMusic();
    mix_->HaltChannel(-1);
}

bool SdlAudio::is_playing(std::string_view id) const {
    // Without a device the track counts as playing, so the game's flow is the same either way.
    if (id == current_music_) return !open_ || mix_->PlayingMusic();
    if (!open_) return false;
    auto it = chunks_.find(id);
    return it != chunks_.end() && it->second && playing(it->second);
}

bool SdlAudio::playing(Mix_Chunk* chunk) const {
    for (int channel = 0; channel < mix_->AllocateChannels(-1); ++channel) {
        if (mix_->Playing(channel) && mix_->GetChunk(channel) == chunk) return true;
    }
    return false;
}

}  // namespace mw
