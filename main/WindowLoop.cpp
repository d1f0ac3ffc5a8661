/*
 * Opens the window, then repeats one cycle: run a frame with the measured time since the last,
 * check for a stop, apply vsync and rate changes, sleep until the next start. Stop requests are
 * read between frames, so a running frame is finished first. The screenshot comes after the loop,
 * while the window still exists.
 */
#include "main/WindowLoop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/FrameRate.h"
#include "engine/ui/sdl/SdlWindow.h"
#include "main/FramePacer.h"

namespace {
// Half the 720 x 1280 reference screen fits most desktops.
constexpr int kWindowWidth = 360;
constexpr int kWindowHeight = 640;
// Without a target frame rate the loop still leaves the processor a breath between frames.
constexpr auto kUnpacedBreath = std::chrono::milliseconds(1);

// A target of 60 gives 1000000000 / 60 = 16666666 ns; a target of 0 or less gives zero, which the
// pacer treats as unpaced.
FramePacer::Duration FramePeriod() {
    const int target = engine::FrameRate::GetTargetFrameRate();
    return target > 0 ? std::chrono::duration_cast<FramePacer::Duration>(
                            std::chrono::nanoseconds(1000000000 / target))
                      : FramePacer::Duration::zero();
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
    FramePacer pacer(FramePeriod());
    pacer.Start(last);
    // Starts at -1 so that a count of 0 is also applied on the first pass.
    int appliedVSync = -1;
    for (std::int64_t frame = 0;
         (!settings.frames || frame < *settings.frames) && !engine::Application::IsQuitRequested() && !stop;
         ++frame) {
        auto now = engine::Clock::Current().MonotonicNow();
        engine.RunFrame(std::chrono::duration<double>(now - last).count());
        last = now;
        // Leaving here skips the sleep but still reaches the screenshot below.
        if (settings.shouldStop && settings.shouldStop()) {
            break;
        }
        if (const int vSync = engine::FrameRate::GetVSyncCount(); vSync != appliedVSync) {
            // Vsync is only on or off here, so a count of 2 acts like 1.
            SDL_RenderSetVSync(window->GetRenderer(), vSync > 0 ? 1 : 0);
            appliedVSync = vSync;
        }
        // The tools may change the rate while the game runs.
        pacer.SetPeriod(FramePeriod());
        // Read after the vsync call, so its time also comes off the wait.
        const auto workDone = engine::Clock::Current().MonotonicNow();
        std::this_thread::sleep_for(pacer.IsPaced() ? pacer.WaitAfterFrame(workDone) : kUnpacedBreath);
    }
    if (!settings.screenshotPath.empty() && !window->SaveScreenshot(settings.screenshotPath, &error)) {
        return false;
    }
    return true;
}
