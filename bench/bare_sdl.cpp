// The bare SDL2 programs the game is measured against, built as a developer would write them
// with nothing of the game in them.
//
//   mw_bare_sdl text     [--frames N | --seconds S]
//   mw_bare_sdl pictures [--frames N | --seconds S]
//
// text: an 800 x 1280 window with one line of text drawn with SDL_ttf. It waits for events and
// draws again only when the window asks: what a still screen costs at the least.
// pictures: a full-screen picture and one scaled picture, the scale changing a little every
// frame, drawn 60 times a second: what an animated screen costs at the least.
//
// --frames N exits after N frames, so start-up can be timed from outside. --seconds S runs one
// second to settle, then S seconds, and prints "cpu_percent P peak_rss_mib M" for those S.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "process_stats.hpp"

namespace {

constexpr int width = 800, height = 1280;
const std::string assets = MW_ASSETS;

struct Options {
    bool pictures = false;
    int frames = 0;
    double seconds = 0;
};

bool parse(int argc, char** argv, Options& o) {
    if (argc != 4) return false;
    if (std::strcmp(argv[1], "pictures") == 0) {
        o.pictures = true;
    } else if (std::strcmp(argv[1], "text") != 0) {
        return false;
    }
    if (std::strcmp(argv[2], "--frames") == 0) {
        o.frames = std::atoi(argv[3]);
        return o.frames > 0;
    }
    if (std::strcmp(argv[2], "--seconds") == 0) {
        o.seconds = std::atof(argv[3]);
        return o.seconds > 0;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: mw_bare_sdl text|pictures --frames N | --seconds S\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    if (!window) return 1;
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;

    SDL_Texture* first = nullptr;   // the line of text, or the full-screen picture
    SDL_Texture* second = nullptr;  // the scaled picture
    if (o.pictures) {
        first = IMG_LoadTexture(renderer, (assets + "/pictures/spr_menu_backdrop_0.webp").c_str());
        second = IMG_LoadTexture(renderer, (assets + "/pictures/spr_title_0.png").c_str());
    } else {
        TTF_Font* font = TTF_OpenFont((assets + "/fonts/NotoSans-SemiBold.ttf").c_str(), 20);
        if (font) {
            SDL_Surface* line =
                TTF_RenderUTF8_Blended(font, "Tap anywhere to continue", {255, 255, 255, 255});
            if (line) {
                first = SDL_CreateTextureFromSurface(renderer, line);
                SDL_FreeSurface(line);
            }
            TTF_CloseFont(font);
        }
    }
    if (!first || (o.pictures && !second)) {
        std::fprintf(stderr, "mw_bare_sdl: cannot load what it draws: %s\n", SDL_GetError());
        return 1;
    }

    float scale = 0.5f, step = 0.001f;
    auto draw = [&] {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        int w = 0, h = 0;
        SDL_QueryTexture(first, nullptr, nullptr, &w, &h);
        if (o.pictures) {
            SDL_RenderCopy(renderer, first, nullptr, nullptr);
            SDL_QueryTexture(second, nullptr, nullptr, &w, &h);
            const SDL_FRect at{width / 2.0f - w * scale / 2, 400 - h * scale / 2, w * scale,
                               h * scale};
            SDL_RenderCopyF(renderer, second, nullptr, &at);
            scale += step;
            if (scale > 0.6f || scale < 0.4f) step = -step;
        } else {
            const SDL_Rect at{40, 40, w, h};
            SDL_RenderCopy(renderer, first, nullptr, &at);
        }
        SDL_RenderPresent(renderer);
    };

    draw();
    int frames = 1;
    const double start = mw::bench::seconds_now(), settled = start + 1.0, end = settled + o.seconds;
    double cpu_at_settle = -1;
    bool running = true;
    double next_frame = start + 1.0 / 60;
    while (running) {
        if (o.frames > 0 && frames >= o.frames) break;
        const double t = mw::bench::seconds_now();
        if (o.seconds > 0 && cpu_at_settle < 0 && t >= settled)
            cpu_at_settle = mw::bench::cpu_seconds();
        if (o.seconds > 0 && t >= end) break;
        // Start-up needs its frames at once; otherwise wait for the next event, frame or mark.
        double until = o.seconds > 0 ? (cpu_at_settle < 0 ? settled : end) - t : 0;
        if (o.pictures && o.seconds > 0) until = std::min(until, next_frame - t);
        const int wait_ms =
            o.frames > 0 ? 0 : std::max(0, static_cast<int>(std::ceil(until * 1000)));
        SDL_Event event;
        bool redraw = o.frames > 0;
        if (SDL_WaitEventTimeout(&event, wait_ms)) {
            do {
                if (event.type == SDL_QUIT) running = false;
                if (event.type == SDL_WINDOWEVENT &&
                    (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                     event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
                    redraw = true;
                }
            } while (SDL_PollEvent(&event));
        }
        if (o.pictures && mw::bench::seconds_now() >= next_frame) {
            redraw = true;
            next_frame += 1.0 / 60;
        }
        if (redraw) {
            draw();
            ++frames;
        }
    }
    if (o.seconds > 0) {
        const double cpu = mw::bench::cpu_seconds() - cpu_at_settle;
        std::printf("cpu_percent %.3f peak_rss_mib %.1f\n", 100.0 * cpu / o.seconds,
                    mw::bench::peak_rss_mib());
    }
    SDL_DestroyTexture(first);
    if (second) SDL_DestroyTexture(second);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
