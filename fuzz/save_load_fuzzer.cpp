// Runs the whole save load over a main and a backup file made from arbitrary bytes. Input: one flag byte
// (bit 0: a main file, bit 1: a backup file), two bytes of main length, the main text, the backup text;
// each text is scrambled with the game's key and framed with its checksum before it is written, so the
// fuzzer can shape the JSON.
// The load never throws, never loses a non-empty file of the player's (it stays where it was or is kept
// aside), and holds what it says it loaded.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "fuzz/FuzzSupport.h"
#include "localserver/save/AccountJson.h"
#include "localserver/save/CipherKeyTable.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/save/SaveDataCipher.h"
#include "localserver/save/SaveFileFrame.h"

namespace {

constexpr int32_t kKey = -738194625;

std::string Scrambled(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    kx::SaveDataCipher::Scramble(bytes, kKey);
    bytes = kx::SaveFileFrame::Wrap(bytes);
    return {bytes.begin(), bytes.end()};
}

std::optional<kx::KXLocalData_Account> Decode(const std::string& file) {
    try {
        return kx::LocalSaveManager::DecodeAccount(std::vector<uint8_t>(file.begin(), file.end()), kKey);
    } catch (const kx::AccountFormatError&) {
        return std::nullopt;
    }
}

// Whether the bytes are still somewhere in the save folder.
bool IsKept(const std::filesystem::path& folder, const std::string& bytes) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && kx::fuzz::ReadFile(entry.path()) == bytes) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) {
        return 0;
    }
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    kx::CipherKeyTable::Configure({{kx::CipherKeyTable::kScrambleKeySetting, std::to_string(kKey)}});
    const uint8_t flags = data[0];
    const size_t mainSize =
        std::min<size_t>(size - 3, static_cast<size_t>(data[1]) | (static_cast<size_t>(data[2]) << 8));
    const std::string mainFile = Scrambled(data + 3, mainSize);
    const std::string backupFile = Scrambled(data + 3 + mainSize, size - 3 - mainSize);

    const std::filesystem::path& dataFolder = kx::fuzz::FreshFolder("save_load");
    kx::LocalSaveManager manager;
    manager.Init(dataFolder);
    const std::filesystem::path mainPath = manager.SaveFilePath();
    const std::filesystem::path backupPath = mainPath.string() + ".bak";
    if (flags & 1) {
        kx::fuzz::WriteFile(mainPath, mainFile);
    }
    if (flags & 2) {
        kx::fuzz::WriteFile(backupPath, backupFile);
    }
    manager.ResetData();
    manager.Load();  // an exception here is a finding

    const bool hasMain = (flags & 1) && !mainFile.empty();
    const bool hasBackup = (flags & 2) && !backupFile.empty();
    if ((hasMain && !IsKept(manager.SaveFolderPath(), mainFile)) ||
        (hasBackup && !IsKept(manager.SaveFolderPath(), backupFile))) {
        kx::fuzz::Fail("a player's file was lost");
    }
    if (manager.LoadDoneCount() != manager.LoadStepCount()) {
        kx::fuzz::Fail("the load did not count as done");
    }
    const auto main = hasMain ? Decode(mainFile) : std::nullopt;
    const auto backup = hasBackup ? Decode(backupFile) : std::nullopt;
    if (main) {
        if (manager.IsLoadFailed() || manager.IsRecoveredFromBackup() || manager.GetAccount() != *main) {
            kx::fuzz::Fail("a good main file was not what loaded");
        }
    } else if (manager.IsRecoveredFromBackup()) {
        if (!backup || manager.GetAccount() != *backup) {
            kx::fuzz::Fail("the account said to come from the backup is not the backup's");
        }
    } else {
        if (backup || manager.GetAccount().IsValidUserData()) {
            kx::fuzz::Fail("a good backup was passed over, or an account came from nowhere");
        }
    }
    if (manager.IsLoadFailed() != ((hasMain && !main) || (!main && hasBackup && !backup))) {
        kx::fuzz::Fail("a damaged file was not reported, or a good one was");
    }
    // What the load wrote over a damaged main file reads back as the account it holds.
    if (manager.IsLoadFailed()) {
        const auto written = Decode(kx::fuzz::ReadFile(mainPath));
        if (!written || *written != manager.GetAccount()) {
            kx::fuzz::Fail("the file written after a damaged load does not hold the account");
        }
    }
    return 0;
}
