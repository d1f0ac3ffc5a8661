/*
 * Checks how options, app state, consent, terms and the stage resume entry are stored through
 * PlayerPrefs and read back. The fixture puts PlayerPrefs on a storage whose contents outlive it,
 * so Restart can drop everything held in memory and show what was really saved. Other tests plant
 * damaged or out-of-range values first and check that the affected record falls back as a whole.
 * The parameterized tests at the end apply one set of numbers to two different records.
 */
#include <gtest/gtest.h>

#include "engine/MemoryPrefsStorage.h"
#include "engine/PlayerPrefs.h"
#include "localserver/prefs/AppStatePrefs.h"
#include "localserver/prefs/GdprConsentPrefs.h"
#include "localserver/prefs/IngameLocalData.h"
#include "localserver/prefs/OptionDataSet.h"
#include "localserver/prefs/StageInfoEntry.h"
#include "localserver/prefs/TermsLocalData.h"

namespace kx {
namespace {

// Stored settings over a memory "disk" that counts the saves.
class StoredSettingsTest : public ::testing::Test {
protected:
    // The disk is shared with the fixture, so a new storage finds what the previous one saved. The
    // counter is a reference to the fixture's, so it runs on across restarts.
    struct CountingStorage : engine::PrefsStorage {
        explicit CountingStorage(std::shared_ptr<engine::PrefsValues> disk, int& saves)
            : disk(disk), saves(saves) {}
        engine::PrefsValues Load() override { return *disk; }
        // Replaces the whole disk rather than merging, so a key missing from the values is gone
        // after the save.
        bool Save(const engine::PrefsValues& values) override {
            ++saves;
            *disk = values;
            return true;
        }
        std::shared_ptr<engine::PrefsValues> disk;
        int& saves;
    };

    // Member initializers run before this body, so the disk and the counter already exist when the
    // storage takes them.
    StoredSettingsTest() { Restart(); }
    // PlayerPrefs is moved to another storage because the counting one refers to a member of this
    // fixture.
    ~StoredSettingsTest() override {
        IngameLocalData::Release();
        engine::PlayerPrefs::UseMemory();
    }
    // Starts the store again over the same disk, as the next run of the game does.
    void Restart() { engine::PlayerPrefs::UseStorage(std::make_unique<CountingStorage>(disk, saves)); }

    std::shared_ptr<engine::PrefsValues> disk = std::make_shared<engine::PrefsValues>();
    int saves = 0;
};

// All missing option records are filled in with a single save. After the restart their keys are
// found, so the second load writes nothing and the count stays at 1.
TEST_F(StoredSettingsTest, FirstStartStoresTheOptionDefaultsAndSavesOnce) {
    OptionDataSet set = OptionDataSet::Load();
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(set.Sound.MasterBGMMute);
    EXPECT_TRUE(set.Push.UsePush);
    EXPECT_TRUE(set.Push.UseGlobalPush);
    EXPECT_EQ(set.AppEvaluate.AfterShowCheckStartUtcTicks, "0");

    // Without the restart, the text could come from memory and would not prove that it had reached
    // the disk.
    Restart();
    EXPECT_EQ(engine::PlayerPrefs::GetString("C4289AC9-D2AD-4C31-A11C-6DB7155412F3KXPushOptionData0.0.0.1"),
              R"({"UseGlobalPush":true,"UsePush":true})");
    OptionDataSet again = OptionDataSet::Load();
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(again.Push.Equals(set.Push));
}

// A key that exists counts as stored, so the first-start defaults, where both push flags are true,
// are not applied.
TEST_F(StoredSettingsTest, OptionKeyHoldingAnEmptyTextGivesTheZeroedRecord) {
    engine::PlayerPrefs::SetString(OptionDataSet::PushKey(), "");
    OptionDataSet set = OptionDataSet::Load();
    EXPECT_FALSE(set.Push.UsePush);
    EXPECT_FALSE(set.Push.UseGlobalPush);
}

// Init gives both records the same tick text, after which one differing member is enough to make
// them unequal.
TEST_F(StoredSettingsTest, OptionRecordsCompareByTheirMembers) {
    KXAppEvaluateOptionData a;
    KXAppEvaluateOptionData b;
    EXPECT_FALSE(a.Equals(b));  // empty tick texts never match
    a.Init();
    b.Init();
    EXPECT_TRUE(a.Equals(b));
    b.AppEvaluateShowType = 1;
    EXPECT_FALSE(a.Equals(b));
    KXSoundOptionData sound;
    // Comparing with another kind of record throws instead of returning false.
    EXPECT_THROW(sound.Equals(a), std::bad_cast);
    // Tick values are far beyond 32 bits, so they are kept as text and converted to a 64-bit
    // number when read.
    a.AfterShowCheckStartUtcTicks = "638500000000000000";
    EXPECT_EQ(a.GetCheckStartTicks(), 638500000000000000);
    a.AfterShowCheckStartUtcTicks = "";
    EXPECT_EQ(a.GetCheckStartTicks(), 0);
}

// A text has to be a number from end to end: "12x" reads as 0, not as 12. Developer mode is on for
// exactly 1, so 2 leaves it off. ClearAll brings back the same defaults that a new store gives,
// including -1 for the stage.
TEST_F(StoredSettingsTest, AppStateValuesReadTheirDefaultsAndBadTexts) {
    EXPECT_EQ(AppStatePrefs::GetLastStageId(), -1);
    EXPECT_EQ(AppStatePrefs::GetAdsTimeTicks(), 0);
    EXPECT_FALSE(AppStatePrefs::IsDeveloperMode());

    engine::PlayerPrefs::SetString(AppStatePrefs::kAdsTimeKey, "12x");
    EXPECT_EQ(AppStatePrefs::GetAdsTimeTicks(), 0);
    AppStatePrefs::SetAdsTimeTicks(638500000000000000);
    EXPECT_EQ(AppStatePrefs::GetAdsTimeTicks(), 638500000000000000);

    AppStatePrefs::SetDeveloperMode(2);
    EXPECT_FALSE(AppStatePrefs::IsDeveloperMode());
    AppStatePrefs::SetDeveloperMode(1);
    EXPECT_TRUE(AppStatePrefs::IsDeveloperMode());

    AppStatePrefs::SetLastStageId(12);
    EXPECT_EQ(AppStatePrefs::GetLastStageId(), 12);
    AppStatePrefs::ClearAll();
    EXPECT_EQ(AppStatePrefs::GetLastStageId(), -1);
    EXPECT_FALSE(AppStatePrefs::IsDeveloperMode());
    EXPECT_EQ(AppStatePrefs::GetAdsTimeTicks(), 0);
}

TEST_F(StoredSettingsTest, ConsentAndTermsAreKeptUnderTheirKeys) {
    EXPECT_FALSE(GdprConsentPrefs::IsConsented());
    GdprConsentPrefs::SetConsented(true);
    EXPECT_TRUE(GdprConsentPrefs::IsConsented());
    GdprConsentPrefs::SetConsented(false);
    EXPECT_FALSE(GdprConsentPrefs::IsConsented());

    TermsLocalData terms;
    terms.Load();
    EXPECT_FALSE(terms.IsAgreed);
    terms.IsAgreed = true;
    terms.Save();
    // The agreement is stored as the integer 1, under a key that carries a version.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TermsData_0.0.0.1"), 1);
}

// Follows one entry through saving, restarting and resetting. The pointer is fetched again after
// each Init instead of being carried over from the earlier run.
TEST_F(StoredSettingsTest, StageResumeEntryIsKeptAsJsonAndReadBackAfterARestart) {
    IngameLocalData::Init();
    auto* stage = IngameLocalData::GetEntry<StageInfoEntry>(IngameLocalDataKind::StageInfo);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->GetPrefsKey(), "IngameData_StageInfo_2.0.0.1");
    EXPECT_EQ(stage->GetData().FieldLevel, 0);
    EXPECT_TRUE(stage->GetData().ExecuteCommandBytes.empty());

    // The bytes include both ends of the range, 0 and 255, and are written as plain JSON numbers.
    // A signed byte type would turn 200 and 255 negative.
    stage->SetStageInfo(17, {0, 200, 255});
    stage->Save();
    // A paid stage end count of 0 is left out of the text and reads back as 0; further down, 41 is
    // written out.
    EXPECT_EQ(engine::PlayerPrefs::GetString("IngameData_StageInfo_2.0.0.1"),
              R"({"ExecuteCommandBytes":[0,200,255],"FieldLevel":17})");

    Restart();
    IngameLocalData::Init();
    stage = IngameLocalData::GetEntry<StageInfoEntry>(IngameLocalDataKind::StageInfo);
    EXPECT_EQ(stage->GetData().FieldLevel, 17);
    EXPECT_EQ(stage->GetData().ExecuteCommandBytes, (std::vector<uint8_t>{0, 200, 255}));
    EXPECT_EQ(stage->GetData().PaidStageEndsAtStart, 0);

    // A play begun after paid stage ends keeps their count with its record.
    stage->SetStageInfo(18, {7});
    stage->SetPaidStageEndsAtStart(41);
    stage->Save();
    EXPECT_EQ(engine::PlayerPrefs::GetString("IngameData_StageInfo_2.0.0.1"),
              R"({"ExecuteCommandBytes":[7],"FieldLevel":18,"PaidStageEndsAtStart":41})");
    Restart();
    IngameLocalData::Init();
    stage = IngameLocalData::GetEntry<StageInfoEntry>(IngameLocalDataKind::StageInfo);
    EXPECT_EQ(stage->GetData().PaidStageEndsAtStart, 41);

    // Resetting clears the entry in place, so the pointer still serves, and it also stores the
    // emptied record without a call to Save. MaxCount is a bound, not an entry, and yields null.
    IngameLocalData::ResetAll();
    EXPECT_EQ(stage->GetData().FieldLevel, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetString("IngameData_StageInfo_2.0.0.1"),
              R"({"ExecuteCommandBytes":[],"FieldLevel":0})");
    EXPECT_EQ(IngameLocalData::GetEntry<StageInfoEntry>(IngameLocalDataKind::MaxCount), nullptr);
}

// 300 does not fit into a byte, so the whole record is refused: the level reads as 0 although the
// stored 3 is valid by itself. The unreadable mark stays until Save replaces the damaged text.
TEST_F(StoredSettingsTest, DamagedStageEntryReadsAsNoStage) {
    engine::PlayerPrefs::SetString("IngameData_StageInfo_2.0.0.1",
                                   R"({"FieldLevel":3,"ExecuteCommandBytes":[1,300]})");
    IngameLocalData::Init();
    auto* stage = IngameLocalData::GetEntry<StageInfoEntry>(IngameLocalDataKind::StageInfo);
    EXPECT_EQ(stage->GetData().FieldLevel, 0);
    EXPECT_TRUE(stage->GetData().ExecuteCommandBytes.empty());
    // Only this record is lost, and the loss is known, so the player can be told.
    EXPECT_TRUE(stage->IsUnreadable());
    stage->Save();
    EXPECT_FALSE(stage->IsUnreadable());
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

// Stored numbers that an integer member cannot hold: converting them was undefined (a float) or wrapped
// into range (a huge unsigned number read as -1). The record then reads as its default.
struct StoredNumber {
    const char* name;
    // Placed into the JSON without quotes, so the parser sees a number and its spelling decides
    // whether it is an integer or a float.
    const char* number;
    bool refused;
    int32_t read;  // when not refused
};

// GoogleTest finds this through the argument's namespace and prints the number when a case fails,
// where it would otherwise show the struct's raw bytes.
void PrintTo(const StoredNumber& stored, std::ostream* out) {
    *out << stored.number;
}

// Takes over the stored settings fixture, so every case starts with an empty disk.
class StoredNumberTest : public StoredSettingsTest, public ::testing::WithParamInterface<StoredNumber> {};

// A refused level takes the valid bytes 1 and 2 down with it, since a record is read whole or not
// at all.
TEST_P(StoredNumberTest, StageLevelIsReadOnlyWhenItFits) {
    engine::PlayerPrefs::SetString(
        "IngameData_StageInfo_2.0.0.1",
        std::string(R"({"FieldLevel":)") + GetParam().number + R"(,"ExecuteCommandBytes":[1,2]})");
    IngameLocalData::Init();
    const auto& data = IngameLocalData::GetEntry<StageInfoEntry>(IngameLocalDataKind::StageInfo)->GetData();
    if (GetParam().refused) {
        EXPECT_EQ(data.FieldLevel, 0);
        EXPECT_TRUE(data.ExecuteCommandBytes.empty());
    } else {
        EXPECT_EQ(data.FieldLevel, GetParam().read);
        EXPECT_EQ(data.ExecuteCommandBytes, (std::vector<uint8_t>{1, 2}));
    }
}

// The same rule for a record of another kind: when the show type is refused, the valid tick text
// "5" is lost too.
TEST_P(StoredNumberTest, AppRatingShowTypeIsReadOnlyWhenItFits) {
    engine::PlayerPrefs::SetString(OptionDataSet::AppEvaluateKey(),
                                   std::string(R"({"AppEvaluateShowType":)") + GetParam().number +
                                       R"(,"AfterShowCheckStartUtcTicks":"5"})");
    const OptionDataSet set = OptionDataSet::Load();
    if (GetParam().refused) {
        EXPECT_EQ(set.AppEvaluate.AppEvaluateShowType, 0);
        EXPECT_EQ(set.AppEvaluate.AfterShowCheckStartUtcTicks, "");
    } else {
        EXPECT_EQ(set.AppEvaluate.AppEvaluateShowType, GetParam().read);
        EXPECT_EQ(set.AppEvaluate.AfterShowCheckStartUtcTicks, "5");
    }
}

// The cases lie close to both ends of the 32-bit range. A fraction is cut before the range counts,
// so 2147483647.5 becomes 2147483647 and is accepted, while 2147483648.0 is one too many. Cutting
// goes toward zero: -3.7 gives -3, not -4. For refused numbers the last value is not looked at.
INSTANTIATE_TEST_SUITE_P(Cases, StoredNumberTest,
                         ::testing::Values(StoredNumber{"Small", "2", false, 2},
                                           StoredNumber{"Largest", "2147483647", false, INT32_MAX},
                                           StoredNumber{"Smallest", "-2147483648", false, INT32_MIN},
                                           StoredNumber{"FractionCutTowardZero", "-3.7", false, -3},
                                           StoredNumber{"FractionJustBelowTheTop", "2147483647.5", false,
                                                        INT32_MAX},
                                           StoredNumber{"OnePastTheTop", "2147483648", true, 0},
                                           StoredNumber{"HugeUnsigned", "18446744073709551615", true, 0},
                                           StoredNumber{"HugeFloat", "1e20", true, 0},
                                           StoredNumber{"HugeNegativeFloat", "-1e300", true, 0},
                                           StoredNumber{"FloatAtTheTop", "2147483648.0", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kx
