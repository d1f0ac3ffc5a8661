#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/boot/BootFailure.h"
#include "app/stage/AutoPilot.h"
#include "engine/Log.h"
#include "localserver/save/AccountJson.h"
#include "localserver/save/CipherKeyTable.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/save/SaveDataCipher.h"
#include "localserver/save/SaveFileFrame.h"
#include "popups/core/helper/PopupHelper.h"
#include "popups/tutorial/run/TutorialManager.h"
#include "tests/app/support/GameHarness.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using testing::GameHarness;

constexpr const char* kStageButton = "UI Root/FieldParent/UIFieldMain/UIFieldMain_Stage";
constexpr const char* kResultExit = "UI Root/PopupParent/UIPopup_LevelResult/Window/Buttons/Exit";
constexpr const char* kErrorOk = "UI Root/PopupParent/UIPopup_Error/Window/Buttons/OK";

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

using testing::EnglishInTheUs;

class LogCapture {
public:
    LogCapture() {
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { engine::Log::SetSink({}); }
    bool Contains(const std::string& a, const std::string& b) const {
        for (const std::string& line : lines) {
            if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> lines;
};

// A save as a player leaves it: an account made on the field, a stage won, back on the field, quit; the
// save written twice more so that the backup holds the same account.
class SaveIntegrityTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameHarness game(folder.Path(), EnglishInTheUs());
        game.UseAutoPlay();
        game.Boot();
        ASSERT_TRUE(game.StepUntilScene(SceneType::InField)) << BootFailure::Message();
        int frame = 0;
        const auto followingTutorials = [&](const std::function<bool()>& done) {
            return [&frame, done] {
                if (++frame % 30 == 0) {
                    AutoPilot::AnswerTutorialStep();
                }
                return done();
            };
        };
        ASSERT_TRUE(
            game.StepUntil(followingTutorials([] { return !TutorialManager::IsTutorialRunning(); }), 3000));
        ASSERT_TRUE(game.Tap(kStageButton)) << game.DescribeTree("UI Root");
        ASSERT_TRUE(game.StepUntil(
            followingTutorials([] { return PopupHelper::IsPopupShown(PopupKind::LevelResult); }), 20000));
        game.Step(120);
        ASSERT_TRUE(game.Tap(kResultExit));
        ASSERT_TRUE(game.StepUntilScene(SceneType::InField, 600));
        game.Step(300);
        played = LocalSaveManager::Get().GetAccount();
        ASSERT_GT(played.UserData.BestNormalClearLevel, 0);
        LocalSaveManager::Get().MarkDirty();
        game.Step(2);
        LocalSaveManager::Get().MarkDirty();
        game.Step(2);
        scrambleKey = CipherKeyTable::GetSaveScrambleKey();
        game.Quit();
        saved = ReadBytes(MainPath());
        ASSERT_EQ(ReadBytes(BackupPath()), saved);
    }

    std::filesystem::path MainPath() const { return folder.Path() / "Saves" / "account.zsv"; }
    std::filesystem::path BackupPath() const { return MainPath().string() + ".bak"; }

    // The length of each of the file's two copies of the account.
    size_t CopyLength() const {
        return (saved.size() - SaveFileFrame::kHeaderSize - SaveFileFrame::kTrailerSize) / 2;
    }

    // Where the text's `needle` sits in the file's first copy.
    size_t FileOffsetOf(const std::string& needle) const {
        std::vector<uint8_t> body(
            saved.begin() + SaveFileFrame::kHeaderSize,
            saved.begin() + static_cast<std::ptrdiff_t>(SaveFileFrame::kHeaderSize + CopyLength()));
        SaveDataCipher::Scramble(body, scrambleKey);
        const std::string text(body.begin(), body.end());
        const size_t at = text.find(needle);
        EXPECT_NE(at, std::string::npos) << needle;
        return SaveFileFrame::kHeaderSize + at;
    }

    kx::testsupport::TempFolder folder;
    KXLocalData_Account played;
    std::vector<uint8_t> saved;
    int32_t scrambleKey = 0;
};

// No flip may load as a different account, and since the file holds the account twice, none loses it.
TEST_F(SaveIntegrityTest, EverySingleBitFlipOfAPlayedSaveGivesThePlayedAccountBack) {
    ASSERT_EQ(LocalSaveManager::DecodeAccount(saved, scrambleKey), played);
    size_t lost = 0;
    std::string firstLost;
    for (size_t i = 0; i < saved.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            std::vector<uint8_t> flipped = saved;
            flipped[i] ^= static_cast<uint8_t>(1u << bit);
            bool same = false;
            try {
                same = LocalSaveManager::DecodeAccount(std::move(flipped), scrambleKey) == played;
            } catch (const AccountFormatError&) {
            }
            if (!same && lost++ == 0) {
                firstLost = "byte " + std::to_string(i) + " bit " + std::to_string(bit);
            }
        }
    }
    EXPECT_EQ(lost, 0u) << "of " << saved.size() * 8 << " flips, first " << firstLost;
}

// Flips across the whole file, in the header and in the members the issue names, through the whole
// load (each writes the files, so a share of the bytes stands for all; the decoder above sees every
// one). A flip in one copy comes back from the other, the last save whole; the same flip in both copies
// takes the damaged-file path and the backup's account, the played one, comes back.
TEST_F(SaveIntegrityTest, FlippedBytesLoadTheOtherCopyOrTheBackupAndKeepTheDamagedCopy) {
    CipherKeyTable::Configure({{CipherKeyTable::kScrambleKeySetting, std::to_string(scrambleKey)}});
    LocalSaveManager manager;
    manager.Init(folder.Path());
    const size_t length = CopyLength();
    std::set<size_t> bytes;
    for (size_t i = 0; i < length; i += 23) {
        bytes.insert(SaveFileFrame::kHeaderSize + i);
    }
    for (const char* member :
         {"\"UserData\"", "\"UserID\"", "\"LandDataList\"", "\"BestNormalClearLevel\""}) {
        const size_t at = FileOffsetOf(member);
        for (size_t i = at; i < at + 24 && i < SaveFileFrame::kHeaderSize + length; ++i) {
            bytes.insert(i);
        }
    }
    bytes.insert(SaveFileFrame::kHeaderSize + length - 1);
    // Each flip in the first copy or the header, alone, then with its twin in the second copy or the
    // trailer.
    const auto twin = [&](size_t i) {
        return i < SaveFileFrame::kHeaderSize ? saved.size() - 1 - i : i + length;
    };
    for (size_t i = 0; i < SaveFileFrame::kHeaderSize; ++i) {
        bytes.insert(i);
    }
    for (const bool both : {false, true}) {
        for (const size_t i : bytes) {
            SCOPED_TRACE("byte " + std::to_string(i) + (both ? " in both copies" : ""));
            std::vector<uint8_t> flipped = saved;
            flipped[i] ^= 1;
            if (both) {
                flipped[twin(i)] ^= 1;
            }
            WriteBytes(MainPath(), flipped);
            WriteBytes(BackupPath(), saved);
            manager.ResetData();
            manager.Load();
            ASSERT_EQ(manager.IsLoadFailed(), both);
            ASSERT_EQ(manager.IsRecoveredFromBackup(), both);
            ASSERT_EQ(manager.IsCopyRepaired(), !both);
            ASSERT_EQ(manager.GetAccount(), played);
            ASSERT_EQ(manager.DamagedFiles().size(), 1u);
            ASSERT_EQ(ReadBytes(manager.DamagedFiles()[0]), flipped);
            std::filesystem::remove(manager.DamagedFiles()[0]);
        }
    }
    CipherKeyTable::Clear();
}

// A flip in the user id once loaded an empty account, and the intro made a new one over both files. In
// both copies it is told to the player, saying that the last good copy came back and when it was saved.
TEST_F(SaveIntegrityTest, AFlipInTheUserIdIsToldToThePlayerAndTheAccountComesBackFromTheBackup) {
    std::vector<uint8_t> flipped = saved;
    const size_t at = FileOffsetOf("\"UserID\":\"") + 10;
    flipped[at] ^= 1;
    flipped[at + CopyLength()] ^= 1;
    WriteBytes(MainPath(), flipped);
    LogCapture log;

    GameHarness game(folder.Path(), EnglishInTheUs());
    game.Boot();
    ASSERT_TRUE(game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::Error); }, 600))
        << BootFailure::Message();
    EXPECT_TRUE(log.Contains(MainPath().string(), "checksum")) << "the log does not name the damaged file";
    const std::string shown = game.ShownTexts("UI Root/PopupParent/UIPopup_Error");
    EXPECT_NE(shown.find("The last good copy, saved on "), std::string::npos) << shown;
    EXPECT_EQ(shown.find("could not be loaded"), std::string::npos) << shown;
    game.Step(60);
    ASSERT_TRUE(game.Tap(kErrorOk));
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField));
    game.Step(3000);
    EXPECT_EQ(LocalSaveManager::Get().GetAccount().UserData.UserID, played.UserData.UserID);
    EXPECT_EQ(LocalSaveManager::Get().GetAccount().UserData.BestNormalClearLevel,
              played.UserData.BestNormalClearLevel);
    game.Quit();
    for (const std::filesystem::path& file : {MainPath(), BackupPath()}) {
        EXPECT_EQ(LocalSaveManager::DecodeAccount(ReadBytes(file), scrambleKey).UserData.UserID,
                  played.UserData.UserID)
            << file;
    }
    EXPECT_EQ(ReadBytes(MainPath().string() + ".damaged-1"), flipped);
}

// A flip in one copy loses nothing, so the player is not troubled with a popup at all.
TEST_F(SaveIntegrityTest, AFlipInOneCopyIsMendedWithoutAWord) {
    std::vector<uint8_t> flipped = saved;
    flipped[FileOffsetOf("\"BestNormalClearLevel\"") + 3] ^= 4;
    WriteBytes(MainPath(), flipped);
    GameHarness game(folder.Path(), EnglishInTheUs());
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField)) << BootFailure::Message();
    EXPECT_FALSE(PopupHelper::IsPopupShown(PopupKind::Error));
    EXPECT_EQ(LocalSaveManager::Get().GetAccount(), played);
    game.Quit();
    EXPECT_EQ(ReadBytes(MainPath()), saved);
}

// Damage to both files leaves nothing to load: the popup says a new game had to start.
TEST_F(SaveIntegrityTest, DamageToBothFilesSaysANewGameStarted) {
    WriteBytes(MainPath(), {'K', 'X'});
    WriteBytes(BackupPath(), {'K'});
    GameHarness game(folder.Path(), EnglishInTheUs());
    game.Boot();
    ASSERT_TRUE(game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::Error); }, 600))
        << BootFailure::Message();
    const std::string shown = game.ShownTexts("UI Root/PopupParent/UIPopup_Error");
    EXPECT_NE(shown.find("a new game has started"), std::string::npos) << shown;
    game.Step(60);
    ASSERT_TRUE(game.Tap(kErrorOk));
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField));
    game.Quit();
}

}  // namespace
}  // namespace kx
