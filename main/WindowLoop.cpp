#include "main/WindowLoop.h"

#include <SDL.h>

#include <chrono>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Engine.h"

namespace {
// Half the 720 x 1280 reference screen fits most desktops.
constexpr int kWindowWidth = 360;
constexpr int kWindowHeight = 640;
constexpr std::uint32_t kFrameMilliseconds = 16;
}  // namespace

bool RunWindowLoop(engine::Engine& engine, std::optional<std::int64_t> frames, const volatile int& stop,
                   std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display (") + SDL_GetError() + "): use --headless";
        return false;
    }
    SDL_Window* window = SDL_CreateWindow("kxgame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          kWindowWidth, kWindowHeight, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        error = std::string("cannot open a window (") + SDL_GetError() + "): use --headless";
        if (window) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    engine.SetInputHook([] {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) {
                engine::Application::Quit();
            }
        }
    });
    engine.SetRenderHook([renderer] {
        SDL_SetRenderDrawColor(renderer, 24, 28, 40, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    });
    auto last = engine::Clock::Current().MonotonicNow();
    for (std::int64_t frame = 0;
         (!frames || frame < *frames) && !engine::Application::IsQuitRequested() && !stop; ++frame) {
        auto now = engine::Clock::Current().MonotonicNow();
        engine.RunFrame(std::chrono::duration<double>(now - last).count());
        last = now;
        SDL_Delay(kFrameMilliseconds);
    }
    engine.SetInputHook({});
    engine.SetRenderHook({});
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}
