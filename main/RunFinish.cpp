/*
 * Shuts the engine down before saving, so settings stored during shutdown still reach the save. A
 * run error outranks a save error in the message, and only success logs the frame count.
 */
#include "main/RunFinish.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"

int FinishRun(engine::Engine& engine, bool ran, const std::string& runError) {
    engine.Shutdown();
    const bool saved = engine::PlayerPrefs::Save();
    if (!ran || !saved) {
        const std::string message = !ran ? runError : std::string("settings could not be saved");
        std::fprintf(stderr, "kxgame: %s\n", message.c_str());
        return 1;
    }
    engine::Log::Info("kxgame stopped after " + std::to_string(engine::Time::GetFrameCount()) + " frames");
    return 0;
}
