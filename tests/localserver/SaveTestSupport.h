#pragma once

#include <fstream>
#include <iterator>

#include "engine/Application.h"
#include "engine/FakeClock.h"
#include "foundation/env/AppEnvironment.h"
#include "localserver/save/CipherKeyTable.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/save/SaveDataCipher.h"
#include "localserver/save/SaveFileFrame.h"
#include "tests/localserver/EventLog.h"
#include "tests/support/TempFolder.h"

namespace kx::test {

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline KXLocalData_Account SampleAccount(const std::string& userId, int64_t gold) {
    KXLocalData_Account account;
    account.UserData.UserID = userId;
    account.UserData.Gold = gold;
    for (int32_t id = 1; id <= 20; ++id) {
        account.UserData.LandDataList.push_back({id, id < 4 ? 1 : 0, 0, gold});
    }
    return account;
}

// A save file's bytes for any text, scrambled with the key the manager reads with and framed with its
// checksum, so that the reader's checks of the text itself are the ones under test.
inline std::vector<uint8_t> ScrambledText(const std::string& text) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    SaveDataCipher::Scramble(bytes, CipherKeyTable::GetSaveScrambleKey());
    return SaveFileFrame::Wrap(bytes);
}

// A save manager over a fresh data folder, with analytics recorded and the clock held still.
class SaveFixture : public ::testing::Test {
protected:
    SaveFixture() : clock(engine::FakeClock::Utc(2024, 5, 1, 12)) {
        engine::ApplicationInfo info;
        info.version = "1.4.0";
        info.installerName = "com.android.vending";
        info.installMode = engine::InstallMode::Store;
        info.persistentDataPath = folder.Path().string();
        engine::Application::SetInfo(info);
        AppEnvironment::ApplicationVersion = info.version;
        AppEnvironment::InstallerName = info.installerName;
        AppEnvironment::InstallMode = info.installMode;
        // A negative key, so the saves under test are scrambled with the sign rule too.
        CipherKeyTable::Configure({{CipherKeyTable::kScrambleKeySetting, "-738194625"}});
        manager.Init();
    }
    ~SaveFixture() override {
        CipherKeyTable::Clear();
        AppEnvironment::Reset();
        engine::Application::Reset();
    }

    std::filesystem::path MainPath() const { return manager.SaveFilePath(); }
    std::filesystem::path BackupPath() const { return manager.SaveFilePath().string() + ".bak"; }

    // Saves the account as the game does: a change, then the next frame's tick.
    void SaveAccount(const KXLocalData_Account& account) {
        manager.GetAccount() = account;
        manager.MarkDirty();
        manager.Tick();
    }
    void Reload() {
        manager.ResetData();
        manager.Load();
    }

    testsupport::TempFolder folder;
    engine::FakeClock clock;
    EventLog events;
    LocalSaveManager manager;
};

}  // namespace kx::test
