// Feeds arbitrary bytes as the build settings file to the boot's check. It never throws; when it lets
// the boot go on, the scrambler key came from the file's text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/BuildSettings.h"
#include "engine/Resources.h"
#include "fuzz/FuzzSupport.h"
#include "localserver/save/CipherKeyTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path& folder = kx::fuzz::FreshFolder("build_settings");
    kx::fuzz::WriteFile(folder / "Settings" / "BuildSettings.json",
                        std::string_view(reinterpret_cast<const char*>(data), size));
    engine::Resources::SetRoots({folder});
    kx::CipherKeyTable::Clear();
    std::string error;
    if (kx::CipherKeyTable::ConfigureFromBuildSettings("Settings/BuildSettings", &error)) {
        const auto key = kx::CipherKeyTable::TryParseScrambleKey(
            engine::BuildSettings::Get(kx::CipherKeyTable::kScrambleKeySetting));
        if (!key || *key != kx::CipherKeyTable::GetSaveScrambleKey()) {
            kx::fuzz::Fail("the boot went on without the file's scrambler key");
        }
    } else if (error.empty() || error.find('\n') != std::string::npos) {
        kx::fuzz::Fail("a refused file was not named in one line");
    }
    return 0;
}
