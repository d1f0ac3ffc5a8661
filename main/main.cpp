// kxgame: boots the engine, loads the first scene and runs frames, in a window or headless.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "app/GameComposition.h"
#include "app/boot/BootFailure.h"
#include "app/common/AppHostService.h"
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
#include "engine/ui/demo/UiDemoScene.h"
#include "engine/ui/sdl/FontMeasureScope.h"
#include "engine/ui/sdl/RenderToPng.h"
#include "localserver/save/CipherKeyTable.h"
#include "main/AudioDevice.h"
#include "main/DataFolderCheck.h"
#include "main/DataFolderLock.h"
#include "main/LaunchOptions.h"
#include "main/RunFinish.h"
#include "main/WindowLoop.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}

kx::SceneType StartSceneOf(const LaunchOptions& options) {
    if (options.toolScene == "LoadingEditor") {
        return kx::SceneType::LoadingEditor;
    }
    if (options.toolScene == "ShopEditor") {
        return kx::SceneType::ShopEditor;
    }
    if (options.toolScene == "AchievementEditor") {
        return kx::SceneType::AchievementEditor;
    }
    return kx::SceneType::Intro;
}

int BootError(const std::string& message) {
    std::fprintf(stderr, "kxgame: %s\n", message.c_str());
    return 1;
}

bool PrepareApplication(const LaunchOptions& options, DataFolderLock& lock, std::string& error) {
    engine::ApplicationInfo info;
    info.version = KX_VERSION;
    info.installMode = engine::InstallMode::DeveloperBuild;
    info.toolMode = options.toolMode;
    info.persistentDataPath = options.dataDir;
    if (!engine::SdlDeviceInfo::Read(info, &error)) {
        return false;
    }
    if (!PrepareDataFolder(info.persistentDataPath, error) || !lock.Acquire(info.persistentDataPath, error)) {
        return false;
    }
    engine::PlayerPrefs::UseStorage(std::make_unique<engine::FilePrefsStorage>(info.persistentDataPath));
    engine::Application::SetInfo(std::move(info));
    engine::Resources::UseDefaultRoots(KX_SOURCE_DIR, KX_BINARY_DIR);
    // The keys live in the build settings, never in the code; without its scrambler key no save reads.
    if (!kx::CipherKeyTable::ConfigureFromBuildSettings("Settings/BuildSettings", &error)) {
        return false;
    }
    engine::Random::InitState(
        static_cast<std::uint64_t>(engine::Clock::Current().UtcNow().time_since_epoch().count()));
    return true;
}

// The reference screen that headless pictures are drawn at.
constexpr int kReferenceWidth = 720;
constexpr int kReferenceHeight = 1280;

bool RunHeadless(engine::Engine& engine, const LaunchOptions& options, std::string& error) {
    engine::HeadlessBackend backend(engine);
    // A run that ends in a picture lays its text out in the fonts the picture prints, from the first
    // frame, as the window does; without them the words wrap by an estimate and spill out of their boxes.
    std::optional<engine::ui::sdl::FontMeasureScope> realFonts;
    if (!options.screenshotPath.empty()) {
        realFonts.emplace();
    }
    for (std::int64_t frame = 0; !options.frames || frame < *options.frames; ++frame) {
        if (stopRequested || engine::Application::IsQuitRequested() || kx::BootFailure::HasFailed()) {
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
        std::puts(LaunchHelp());
        return 0;
    }
    // Held until the process ends, so no other game writes into the folder meanwhile.
    DataFolderLock dataFolderLock;
    if (!PrepareApplication(options, dataFolderLock, error)) {
        return BootError(error);
    }
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);

    engine::Engine engine;
    // The window is heard from its first frame to its end; headless runs keep the null back end. Opened
    // before anything loads, so every clip is decoded for the device.
    std::optional<AudioDevice> audio;
    if (!options.headless) {
        audio.emplace();
    }
    if (options.uiDemo) {
        engine::ui::BuildUiDemoScene();
    } else {
        // The binary tables the build makes, or the text form in data/ when the settings ask for it (tool
        // mode always reads the text form).
        const bool textTables = engine::BuildSettings::Get("TableForm", "binary") == "text";
        if (textTables || options.toolMode) {
            engine::Resources::SetRoots({std::filesystem::path(KX_SOURCE_DIR) / "assets",
                                         std::filesystem::path(KX_BINARY_DIR) / "assets",
                                         std::filesystem::path(KX_BINARY_DIR) / "text-tables"});
        }
        kx::GameBootSettings settings;
        settings.TableLoadType = textTables ? kx::BuildMode::Debug : kx::BuildMode::Release;
        settings.ToolMode = options.toolMode;
        settings.Version = KX_VERSION;
        settings.AutoPlay = options.autoPlay;
        settings.AutoPilot = options.autoPlay;
        settings.StartScene = StartSceneOf(options);
        // The generated art is painted only where a picture is drawn: a window or a screenshot.
        if (!options.headless || !options.screenshotPath.empty()) {
            settings.PictureFolder =
                std::filesystem::path(engine::Application::GetPersistentDataPath()) / "GeneratedArt";
        }
        kx::GameComposition::Register(settings);
        if (!engine::SceneManager::LoadScene(kx::GameComposition::BootSceneName)) {
            return BootError(std::string("cannot load the first scene ") +
                             kx::GameComposition::BootSceneName);
        }
    }
    if (options.headless) {
        // No browser without a screen: the address is logged instead.
        kx::AppHostService::UseBrowserOpener([](const std::string& url) {
            engine::Log::Info("headless: the browser would open " + url);
            return true;
        });
    }
    const bool ran =
        options.headless
            ? RunHeadless(engine, options, error)
            : RunWindowLoop(engine, {options.frames, options.screenshotPath, kx::BootFailure::HasFailed},
                            stopRequested, error);
    if (kx::BootFailure::HasFailed()) {
        // Bad input at boot: one line, and nothing written back (neither the settings nor the save).
        return BootError(kx::BootFailure::Message());
    }
    return FinishRun(engine, ran, error);
}
