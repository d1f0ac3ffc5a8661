#include "main/WindowLoop.h"

#include <chrono>
#include <thread>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/ui/sdl/SdlWindow.h"
#include "main/FramePacer.h"

namespace {
// Half the 720 x 1280 reference screen fits most desktops.
constexpr int kWindowWidth = 360;
constexpr int kWindowHeight = 640;
constexpr auto kFramePeriod = std::chrono::nanoseconds(1000000000 / 60);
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
    FramePacer pacer(std::chrono::duration_cast<FramePacer::Duration>(kFramePeriod));
    pacer.Start(last);
    for (std::int64_t frame = 0;
         (!settings.frames || frame < *settings.frames) && !engine::Application::IsQuitRequested() && !stop;
         ++frame) {
        auto now = engine::Clock::Current().MonotonicNow();
        engine.RunFrame(std::chrono::duration<double>(now - last).count());
        last = now;
        if (settings.shouldStop && settings.shouldStop()) {
            break;
        }
        std::this_thread::sleep_for(pacer.WaitAfterFrame(engine::Clock::Current().MonotonicNow()));
    }
    if (!settings.screenshotPath.empty() && !window->SaveScreenshot(settings.screenshotPath, &error)) {
        return false;
    }
    return true;
}
