// The boot from the first scene to the frame the field is ready, headless, beside the table load on its
// own and the plain reading of the same table files' bytes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "app/GameComposition.h"
#include "app/boot/BootFailure.h"
#include "app/core/scenes/KXSceneFrameworkManager.h"
#include "app/ui/KXResourceCacheInitializer.h"
#include "engine/Application.h"
#include "engine/BuildSettings.h"
#include "engine/Engine.h"
#include "engine/FakeClock.h"
#include "engine/HeadlessBackend.h"
#include "engine/Log.h"
#include "engine/MemoryPrefsStorage.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/UIRoot.h"
#include "foundation/env/AppEnvironment.h"
#include "foundation/env/AppKinds.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/save/CipherKeyTable.h"
#include "platform/ads/AdsService.h"
#include "platform/mail/SupportMailer.h"
#include "tables/TagDataLoader.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBinaryTables = fs::path(KX_BINARY_DIR) / "assets" / "Exteral Resources" / "Tag" / "Binary";

void UseBuildAssets() {
    engine::Resources::UseDefaultRoots(KX_SOURCE_DIR, KX_BINARY_DIR);
    // The settings have to be loaded before the next line, which configures the cipher keys from
    // their values.
    engine::BuildSettings::Load("Settings/BuildSettings", nullptr);
    kx::CipherKeyTable::Configure(engine::BuildSettings::Values());
}

// These registrations, caches and counters are static and outlast an engine, so without the reset
// a boot would start from what the previous one left behind.
void ResetProcessState() {
    engine::SceneManager::ClearRegistrations();
    engine::TemplateRegistry::Clear();
    kx::ResourceCache::Clear();
    kx::AppEnvironment::Reset();
    engine::Application::Reset();
    kx::BootFailure::Reset();
    kx::AdsService::Reset();
    kx::SupportMailer::Reset();
    kx::KXResourceCacheInitializer::SetTotalResourceInitCount(0);
    kx::KXResourceCacheInitializer::SetCurrResourceInitCount(0);
}

bool FieldReady() {
    const auto* manager = kx::SingletonHelper<kx::KXSceneFrameworkManager>::Instance();
    // The scene type alone is not enough: the field counts as ready only once the manager has also
    // stopped loading.
    return manager != nullptr && manager->CurrentSceneType() == kx::SceneType::InField &&
           !manager->IsLoading();
}

// Each iteration is a boot from nothing. The state is rebuilt with the timer paused, so the time
// covers making the engine, the registration and the stepped frames, but not the shutdown.
void BM_BootToFieldReady(benchmark::State& state) {
    // Log lines are dropped so that writing them does not add to the measured time.
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    const fs::path data = fs::temp_directory_path() / "kx_boot_bench";
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // An empty data folder keeps a boot from reading what an earlier one wrote.
        fs::remove_all(data);
        fs::create_directories(data);
        ResetProcessState();
        engine::FakeClock clock;
        engine::Clock::SetCurrent(&clock);
        engine::ApplicationInfo info;
        info.persistentDataPath = data.string();
        info.localeLanguageCode = "en";
        info.localeRegion = "US";
        engine::Application::SetInfo(info);
        engine::PlayerPrefs::UseMemory();
        UseBuildAssets();
        engine::ui::UIRoot::SetScreenSizeOverride(720, 1280);
        state.ResumeTiming();

        auto engine = std::make_unique<engine::Engine>();
        engine::HeadlessBackend backend(*engine);
        kx::GameComposition::Register({kx::BuildMode::Release, false, "bench"});
        engine::SceneManager::LoadScene(kx::GameComposition::BootSceneName);
        int frame = 0;
        // Ends at the ready field, at a failed boot or after 5000 frames. The test comes before
        // the step, so a field that is ready after the third step leaves the count at 3.
        for (; frame < 5000 && !FieldReady() && !kx::BootFailure::HasFailed(); ++frame) {
            backend.Step();
        }
        // Overwritten by each boot, so the counter reports the last boot's frames and not an
        // average.
        frames = frame;

        state.PauseTiming();
        if (!FieldReady()) {
            // This marks the run as failed but does not leave the loop body, so the engine is
            // still shut down below.
            state.SkipWithError("the boot never reached the field");
        }
        engine->Shutdown();
        engine.reset();
        // The fake clock is local to this iteration, so the pointer to it is dropped before it is
        // destroyed.
        engine::Clock::SetCurrent(nullptr);
        // The timer has to be running here, because the next iteration begins by pausing it.
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
    // The override is static and would otherwise stay in force for the benchmarks that follow.
    engine::ui::UIRoot::SetScreenSizeOverride(0, 0);
    fs::remove_all(data);
    engine::Log::SetSink({});
}
BENCHMARK(BM_BootToFieldReady)->Unit(benchmark::kMillisecond);

// The boot's table share: the whole binary table set, decoded and published.
void BM_LoadTables(benchmark::State& state) {
    // The set-up stays outside the loop, so it is not part of the load's time.
    UseBuildAssets();
    kx::ResourceLoader::Init();
    for (auto _ : state) {
        kx::TagDataLoader loader;
        benchmark::DoNotOptimize(
            loader.LoadBinaryAllSync(kx::TagDataLoader::BinaryRootPath, kx::LanguageType::ENG));
        // The release is timed with the load, and each iteration starts again with a new loader.
        loader.Release();
    }
}
BENCHMARK(BM_LoadTables)->Unit(benchmark::kMillisecond);

// Baseline: only reading the bytes of the same files.
void BM_ReadTableBytes(benchmark::State& state) {
    std::vector<fs::path> files;
    // The files are listed once, outside the timing. Subfolders are not entered, and a missing
    // folder throws.
    for (const auto& entry : fs::directory_iterator(kBinaryTables)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    for (auto _ : state) {
        std::size_t total = 0;
        for (const fs::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            // The parentheses around the first argument keep this from being read as a function
            // declaration.
            std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            total += bytes.size();
        }
        // Using the total keeps the compiler from dropping the reads as unused work.
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ReadTableBytes)->Unit(benchmark::kMillisecond);

}  // namespace
