// kxgame: boots the engine, loads the first scene and runs frames, in a window or headless.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/BuildSettings.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/FilePrefsStorage.h"
#include "engine/HeadlessBackend.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SdlDeviceInfo.h"
#include "engine/Time.h"
#include "engine/ui/demo/UiDemoScene.h"
#include "engine/ui/sdl/RenderToPng.h"
#include "localserver/save/CipherKeyTable.h"
#include "main/BootScene.h"
#include "main/LaunchOptions.h"
#include "main/WindowLoop.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}

int BootError(const std::string& message) {
    std::fprintf(stderr, "kxgame: %s\n", message.c_str());
    return 1;
}

bool PrepareApplication(const LaunchOptions& options, std::string& error) {
    engine::ApplicationInfo info;
    info.version = KX_VERSION;
    info.installMode = engine::InstallMode::DeveloperBuild;
    info.toolMode = options.toolMode;
    info.persistentDataPath = options.dataDir;
    if (!engine::SdlDeviceInfo::Read(info, &error)) {
        return false;
    }
    std::error_code fsError;
    std::filesystem::create_directories(info.persistentDataPath, fsError);
    if (fsError || !std::filesystem::is_directory(info.persistentDataPath)) {
        error = "cannot use the data folder " + info.persistentDataPath + ": " +
                (fsError ? fsError.message() : std::string("not a folder"));
        return false;
    }
    engine::PlayerPrefs::UseStorage(std::make_unique<engine::FilePrefsStorage>(info.persistentDataPath));
    engine::Application::SetInfo(std::move(info));
    engine::Resources::UseDefaultRoots(KX_SOURCE_DIR, KX_BINARY_DIR);
    // The keys live in the build settings, never in the code.
    if (!engine::BuildSettings::Load("Settings/BuildSettings", &error)) {
        return false;
    }
    kx::CipherKeyTable::Configure(engine::BuildSettings::Values());
    engine::Random::InitState(
        static_cast<std::uint64_t>(engine::Clock::Current().UtcNow().time_since_epoch().count()));
    return true;
}

// The reference screen that headless pictures are drawn at.
constexpr int kReferenceWidth = 720;
constexpr int kReferenceHeight = 1280;

bool RunHeadless(engine::Engine& engine, const LaunchOptions& options, std::string& error) {
    engine::HeadlessBackend backend(engine);
    for (std::int64_t frame = 0; !options.frames || frame < *options.frames; ++frame) {
        if (stopRequested || engine::Application::IsQuitRequested()) {
            break;
        }
        backend.Step();
    }
    return options.screenshotPath.empty() ||
           engine::ui::sdl::RenderToPng(options.screenshotPath, kReferenceWidth, kReferenceHeight, &error);
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    std::string error;
    if (!ParseLaunchOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "kxgame: %s (%s)\n", error.c_str(), LaunchUsage());
        return 2;
    }
    if (options.help) {
        std::puts(LaunchUsage());
        return 0;
    }
    if (!PrepareApplication(options, error)) {
        return BootError(error);
    }
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);

    engine::Engine engine;
    RegisterBootScene();
    if (!engine::SceneManager::LoadScene(kBootSceneName)) {
        return BootError(std::string("cannot load the first scene ") + kBootSceneName);
    }
    if (options.uiDemo) {
        engine::ui::BuildUiDemoScene();
    }
    const bool ran = options.headless ? RunHeadless(engine, options, error)
                                      : RunWindowLoop(engine, {options.frames, options.screenshotPath},
                                                      stopRequested, error);
    if (!ran) {
        return BootError(error);
    }
    engine.Shutdown();
    if (!engine::PlayerPrefs::Save()) {
        return BootError("settings could not be saved");
    }
    engine::Log::Info("kxgame stopped after " + std::to_string(engine::Time::GetFrameCount()) + " frames");
    return 0;
}
