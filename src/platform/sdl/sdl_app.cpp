#include "platform/sdl/sdl_app.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace mw {

SdlLibraries::SdlLibraries(Uint32 subsystems) {
#ifdef __GLIBC__
    // Pictures and textures of a megabyte or more come and go with the screens. Served from
    // mappings of their own they give their memory back as they go, where the heap would keep
    // it; a fixed threshold also stops it rising once the first of them has been freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    if (SDL_Init(subsystems) != 0) {
        log(LogLevel::error, std::string("cannot start SDL: ") + SDL_GetError());
        return;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_WEBP);
    if (TTF_Init() != 0) {
        log(LogLevel::error, std::string("cannot start SDL_ttf: ") + TTF_GetError());
        return;
    }
    ok_ = true;
}

SdlLibraries::~SdlLibraries() {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

SdlWindow::SdlWindow(Runtime& runtime, FontSet& fonts, std::filesystem::path asset_dir)
    : runtime_(runtime), fonts_(fonts), asset_dir_(std::move(asset_dir)) {}

SdlWindow::~SdlWindow() {
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlWindow::open() {
    // The screen already open decodes its pictures while the window opens, which takes longer.
    auto first_pictures = decode_pictures_ahead(runtime_, asset_dir_ / "pictures");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // A window that fits the screen, portrait like a phone.
    int height = 960;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        height = std::clamp(static_cast<int>(usable.h * 0.9), 480, 1280);
    }
    const int width = height * 800 / 1280;
    window_ = SDL_CreateWindow("Midnight Whistle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        log(LogLevel::error, std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        log(LogLevel::error, std::string("cannot draw in the window: ") + SDL_GetError());
        return false;
    }
    SDL_RenderSetLogicalSize(renderer_, 800, 1280);
    update_density();
    canvas_ =
        std::make_unique<SdlCanvas>(renderer_, fonts_, runtime_.sprites(), asset_dir_ / "pictures");
    canvas_->adopt(first_pictures.get());
    SDL_StopTextInput();
    last_ = SDL_GetPerformanceCounter();
    return true;
}

void SdlWindow::update_density() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const float density = std::max(0.25f, std::min(w / 800.0f, h / 1280.0f));
    // Reopen the faces only for a real change, since every text is rasterised again after.
    if (std::fabs(density - fonts_.density()) > 0.01f) {
        fonts_.set_density(density);
        if (canvas_) canvas_->forget_texts();
    }
}

void SdlWindow::toggle_fullscreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

namespace {

// The keys that scroll a panel.
std::optional<Key> scrolling_key(SDL_Keycode k) {
    switch (k) {
        case SDLK_UP:
            return Key::up;
        case SDLK_DOWN:
            return Key::down;
        case SDLK_PAGEUP:
            return Key::page_up;
        case SDLK_PAGEDOWN:
            return Key::page_down;
        case SDLK_HOME:
            return Key::home;
        case SDLK_END:
            return Key::end;
        default:
            return std::nullopt;
    }
}

}  // namespace

void SdlWindow::tap_at_window(float wx, float wy) {
    float x = 0, y = 0;
    SDL_RenderWindowToLogical(renderer_, static_cast<int>(wx), static_cast<int>(wy), &x, &y);
    // A tap in the letterbox lands on no element: it is a tap anywhere.
    if (x < 0 || y < 0 || x >= canvas_width || y >= canvas_height) {
        runtime_.post(InputEvent::tap_anywhere());
    } else {
        runtime_.post(InputEvent::tap_at(x, y));
    }
}

void SdlWindow::handle(const SDL_Event& event) {
    Runtime& rt = runtime_;
    switch (event.type) {
        case SDL_QUIT:
            rt.request_quit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) update_density();
            // What the window showed may be gone: draw it again even if nothing changed.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SHOWN ||
                event.window.event == SDL_WINDOWEVENT_RESTORED) {
                rt.redraw();
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            canvas_->forget_layer();  // a target texture's pixels are gone
            rt.redraw();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                // The mouse position is already in canvas pixels under a logical size.
                const float x = static_cast<float>(event.button.x),
                            y = static_cast<float>(event.button.y);
                if (x < 0 || y < 0 || x >= canvas_width || y >= canvas_height) {
                    rt.post(InputEvent::tap_anywhere());
                } else {
                    rt.post(InputEvent::tap_at(x, y));
                }
            }
            break;
        case SDL_FINGERDOWN: {
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            tap_at_window(event.tfinger.x * static_cast<float>(w),
                          event.tfinger.y * static_cast<float>(h));
            break;
        }
        case SDL_FINGERMOTION: {
            // The finger's move in canvas pixels: the logical points before and after it.
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            const float wx = event.tfinger.x * static_cast<float>(w);
            const float wy = event.tfinger.y * static_cast<float>(h);
            float x = 0, before = 0, after = 0;
            SDL_RenderWindowToLogical(
                renderer_, static_cast<int>(wx),
                static_cast<int>(wy - event.tfinger.dy * static_cast<float>(h)), &x, &before);
            SDL_RenderWindowToLogical(renderer_, static_cast<int>(wx), static_cast<int>(wy), &x,
                                      &after);
            if (after != before) rt.post(InputEvent::drag_by(after - before));
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID &&
                (event.motion.state & SDL_BUTTON_LMASK) && event.motion.yrel != 0) {
                rt.post(InputEvent::drag_by(static_cast<float>(event.motion.yrel)));
            }
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID && event.wheel.y != 0) {
                const int away = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y
                                                                                 : event.wheel.y;
                rt.post(InputEvent::wheel_turn(static_cast<float>(away)));
            }
            break;
        case SDL_TEXTINPUT:
            rt.post(InputEvent::typed(event.text.text));
            break;
        case SDL_KEYDOWN: {
            const SDL_Keycode k = event.key.keysym.sym;
            if (k == SDLK_F11) {
                toggle_fullscreen();
            } else if (k == SDLK_v && (event.key.keysym.mod & KMOD_CTRL) && rt.wants_text_input()) {
                if (char* text = SDL_GetClipboardText()) {
                    rt.post(InputEvent::typed(text));
                    SDL_free(text);
                }
            } else if (k == SDLK_a) {
                rt.post(InputEvent::key_press(Key::a));
            } else if (k == SDLK_ESCAPE) {
                rt.post(InputEvent::key_press(Key::escape));
            } else if (k == SDLK_BACKSPACE || k == SDLK_AC_BACK) {
                rt.post(InputEvent::key_press(Key::back));
            } else if (k == SDLK_RETURN || k == SDLK_KP_ENTER) {
                rt.post(InputEvent::key_press(Key::enter));
            } else if (auto key = scrolling_key(k)) {
                rt.post(InputEvent::key_press(*key));
            }
            break;
        }
        default:
            break;
    }
}

double SdlWindow::seconds_since_last_turn() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed =
        static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
    last_ = now;
    return elapsed;
}

bool SdlWindow::turn() {
    Runtime& rt = runtime_;
    // Sleep until the next event or the next tick, whichever comes first: the display may
    // never pace the loop (no vsync), and a still screen draws nothing to be paced by. At rest
    // no tick can change anything, so only an event ends the sleep. The wait is rounded up, so
    // a turn never wakes just before its tick and spins to it.
    const bool resting = rt.at_rest();
    const int wait_ms =
        resting ? -1 : static_cast<int>(std::ceil(clock_.until_next_tick() * 1000.0));
    SDL_Event event;
    const bool woken = SDL_WaitEventTimeout(&event, wait_ms) != 0;
    // The ticks that fell due during a rest changed nothing, and all came before what woke it.
    if (resting && !clock_.advance(rt, seconds_since_last_turn())) return false;
    if (woken) {
        handle(event);
        while (SDL_PollEvent(&event)) handle(event);
    }
    if (!clock_.advance(rt, seconds_since_last_turn())) return false;
    // Text input raises a phone's on-screen keyboard, so it is on only while the game wants it.
    const bool want_text = rt.wants_text_input();
    if (want_text != text_input_) {
        want_text ? SDL_StartTextInput() : SDL_StopTextInput();
        text_input_ = want_text;
    }
    present();
    return true;
}

bool SdlWindow::present() {
    if (!runtime_.frame_due()) return false;
    canvas_->present(runtime_);
    ++frames_presented_;
    return true;
}

void SdlWindow::run(int frames, const std::function<void()>& after_first_frame) {
    // The first frame shows at once, before the first wait for a tick.
    present();
    auto done = [&] { return frames > 0 && frames_presented_ >= frames; };
    if (!done() && after_first_frame) after_first_frame();
    while (!done() && turn()) {
    }
}

OffscreenShot::OffscreenShot(const Runtime& runtime, FontSet& fonts,
                             std::filesystem::path picture_dir)
    : runtime_(runtime) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 800, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_)
        canvas_ = std::make_unique<SdlCanvas>(renderer_, fonts, runtime.sprites(),
                                              std::move(picture_dir));
}

OffscreenShot::~OffscreenShot() {
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenShot::write(const std::string& path, std::string& error) {
    if (!canvas_) {
        error = SDL_GetError();
        return false;
    }
    canvas_->present(runtime_);
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        error = IMG_GetError();
        return false;
    }
    // A full disk or a file-size limit can cut the file short without the encoder noticing:
    // only a picture that reads back whole counts as written.
    SDL_Surface* back = IMG_Load(path.c_str());
    const bool whole = back && back->w == surface_->w && back->h == surface_->h;
    if (back) SDL_FreeSurface(back);
    if (!whole) {
        error = "the picture written to " + path + " does not read back whole (is the disk full?)";
        std::remove(path.c_str());
        return false;
    }
    return true;
}

}  // namespace mw
