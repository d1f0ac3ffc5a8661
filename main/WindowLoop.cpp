#include "main/WindowLoop.h"

#include <SDL.h>

#include <chrono>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/FrameRate.h"
#include "engine/ui/sdl/SdlWindow.h"

namespace {
// Half the 720 x 1280 reference screen fits most desktops.
constexpr int kWindowWidth = 360;
constexpr int kWindowHeight = 640;
// Without a target frame rate the loop still leaves the processor a breath between frames.
constexpr std::uint32_t kUnpacedFrameMilliseconds = 1;

std::uint32_t FrameMilliseconds() {
    const int target = engine::FrameRate::GetTargetFrameRate();
    return target > 0 ? static_cast<std::uint32_t>(1000 / target) : kUnpacedFrameMilliseconds;
}
}  // namespace

bool RunWindowLoop(engine::Engine& engine, const WindowLoopSettings& settings, const volatile int& stop,
                   std::string& error) {
    std::string openError;
    auto window = engine::ui::sdl::SdlWindow::Open("kxgame", kWindowWidth, kWindowHeight, false, &openError);
    if (!window) {
        error = "no display (" + openError + "): use --headless";
        return false;
    }
    window->Attach(engine);
    auto last = engine::Clock::Current().MonotonicNow();
    int appliedVSync = -1;
    for (std::int64_t frame = 0;
         (!settings.frames || frame < *settings.frames) && !engine::Application::IsQuitRequested() && !stop;
         ++frame) {
        auto now = engine::Clock::Current().MonotonicNow();
        engine.RunFrame(std::chrono::duration<double>(now - last).count());
        last = now;
        if (settings.shouldStop && settings.shouldStop()) {
            break;
        }
        if (const int vSync = engine::FrameRate::GetVSyncCount(); vSync != appliedVSync) {
            SDL_RenderSetVSync(window->GetRenderer(), vSync > 0 ? 1 : 0);
            appliedVSync = vSync;
        }
        SDL_Delay(FrameMilliseconds());
    }
    if (!settings.screenshotPath.empty() && !window->SaveScreenshot(settings.screenshotPath, &error)) {
        return false;
    }
    return true;
}
