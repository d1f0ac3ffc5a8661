// Feeds arbitrary bytes to the stored settings file. Loading never throws; whatever it loads is saved and
// loads back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/FilePrefsStorage.h"
#include "engine/Log.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    const std::filesystem::path& folder = kx::fuzz::FreshFolder("player_prefs");
    kx::fuzz::WriteFile(folder / engine::FilePrefsStorage::kFileName,
                        std::string_view(reinterpret_cast<const char*>(data), size));
    engine::FilePrefsStorage storage(folder);
    const engine::PrefsValues loaded = storage.Load();
    if (!storage.Save(loaded)) {
        kx::fuzz::Fail("the loaded settings could not be saved");
    }
    if (engine::FilePrefsStorage(folder).Load() != loaded) {
        kx::fuzz::Fail("saved settings do not load back the same");
    }
    return 0;
}
