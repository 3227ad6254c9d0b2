// The desktop window: it turns SDL's events into the runtime's input, lets the shared fixed-step
// driver run the ticks that are due and, when the screen changed, draws a frame, on a portrait
// canvas scaled to fit the window with its aspect kept. Between ticks it sleeps until the next
// event or tick, so a still screen costs next to nothing. It knows the runtime and nothing else
// of the game.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/fixed_step.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/fonts.hpp"
#include "platform/sdl/sdl_canvas.hpp"

namespace mw {

// SDL, its image and font libraries, for as long as this lives.
class SdlLibraries {
public:
    explicit SdlLibraries(Uint32 subsystems);
    ~SdlLibraries();
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

class SdlWindow {
public:
    SdlWindow(Runtime& runtime, FontSet& fonts, std::filesystem::path asset_dir);
    ~SdlWindow();
    // False, with the reason logged, if no window could be made. The pictures of the screen
    // the runtime has open are decoded meanwhile, so open the first screen before the window.
    bool open();
    // One turn of the loop: a wait for the next event or tick, the events, the ticks then due
    // and a frame if the screen changed. False once the app ends.
    bool turn();
    // Draws and presents a frame if the screen changed since the last one; true if it did.
    bool present();
    // Shows the first frame, runs `after_first_frame` (what that frame does not need), then
    // turns until the app ends, or until `frames` frames have been presented when above 0.
    void run(int frames = 0, const std::function<void()>& after_first_frame = {});
    int frames_presented() const { return frames_presented_; }

private:
    void handle(const SDL_Event& event);
    void tap_at_window(float wx, float wy);
    void update_density();
    void toggle_fullscreen();
    double seconds_since_last_turn();

    Runtime& runtime_;
    FontSet& fonts_;
    std::filesystem::path asset_dir_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
    FixedStep clock_;
    Uint64 last_ = 0;
    bool text_input_ = false;
    int frames_presented_ = 0;
};

// Draws the runtime's screen into an 800 x 1280 picture with SDL's software renderer, the same
// drawing code a window uses, and writes it as PNG. It needs no video device.
class OffscreenShot {
public:
    OffscreenShot(const Runtime& runtime, FontSet& fonts, std::filesystem::path picture_dir);
    ~OffscreenShot();
    bool write(const std::string& path, std::string& error);

private:
    const Runtime& runtime_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
};

}  // namespace mw
