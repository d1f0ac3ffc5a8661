/*
 * Checks the services that the stage's popups reach through singletons, and the data error popup
 * when no popup can be shown. The fixture installs the services over in-memory preferences and
 * removes them after each test. A sound change goes in through the service and is then looked for
 * in the option store, in the store's listener and in the service's own answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/stage/StageDataErrorPopups.h"
#include "app/stage/StagePopupServices.h"
#include "engine/PlayerPrefs.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingameui/popups/services/ILevelResultServices.h"
#include "ingameui/popups/services/ISoundOptionAccess.h"
#include "localserver/options/OptionStore.h"

namespace kx {
namespace {

class StagePopupServicesTest : public ::testing::Test {
protected:
    StagePopupServicesTest() {
        engine::PlayerPrefs::UseMemory();
        InstallStagePopupServices();
    }
    ~StagePopupServicesTest() override {
        RemoveStagePopupServices();
        // Only one test creates the store; destroying it here also covers a test that stops early.
        SingletonHelper<OptionStore>::Destroy();
        engine::PlayerPrefs::UseMemory();
    }
    static ISoundOptionAccess& Sound() { return *SingletonHelper<ISoundOptionAccess>::Instance(); }
};

TEST_F(StagePopupServicesTest, ThePausesSoundOptionIsTheStoredOneAndAChangeIsStoredAndAnnounced) {
    SingletonHelper<OptionStore>::Create();
    OptionStore& store = *SingletonHelper<OptionStore>::Instance();
    store.Load();
    std::vector<std::string> heard;
    // The listener holds a reference to a local, so no sound change may be announced once the test
    // body has ended.
    store.AddListener(OptionKind::Sound, [&heard](const IOptionData& record) {
        const auto& sound = dynamic_cast<const KXSoundOptionData&>(record);
        heard.push_back(std::string(sound.MasterBGMMute ? "bgm off" : "bgm on") +
                        (sound.SFXMute ? ", sfx off" : ", sfx on"));
    });
    struct Case {
        bool bgmMute;
        bool sfxMute;
        const char* heard;
    };
    // Each step flips one flag, and exchanged flags would show: the first case would be heard as
    // "bgm on, sfx off".
    for (const Case& c : {Case{true, false, "bgm off, sfx on"}, Case{true, true, "bgm off, sfx off"},
                          Case{false, true, "bgm on, sfx off"}}) {
        heard.clear();
        Sound().SetSoundOption({c.bgmMute, c.sfxMute});
        EXPECT_EQ(store.GetSoundOption().MasterBGMMute, c.bgmMute) << c.heard;
        EXPECT_EQ(store.GetSoundOption().SFXMute, c.sfxMute) << c.heard;
        // Comparing the whole list also fails a change announced twice.
        EXPECT_EQ(heard, std::vector<std::string>{c.heard});
        const ISoundOptionAccess::SoundOption read = Sound().GetSoundOption();
        EXPECT_EQ(read.MasterBGMMute, c.bgmMute) << c.heard;
        EXPECT_EQ(read.SFXMute, c.sfxMute) << c.heard;
    }
}

TEST_F(StagePopupServicesTest, WithoutAnOptionStoreTheSoundIsOnAndAChangeIsDropped) {
    Sound().SetSoundOption({true, true});
    const ISoundOptionAccess::SoundOption read = Sound().GetSoundOption();
    EXPECT_FALSE(read.MasterBGMMute);
    EXPECT_FALSE(read.SFXMute);
}

TEST_F(StagePopupServicesTest, RemovingLeavesNoServiceBehind) {
    ASSERT_NE(SingletonHelper<ILevelResultServices>::Instance(), nullptr);
    // The fixture's destructor removes the services again, so removal has to bear a second call.
    RemoveStagePopupServices();
    EXPECT_EQ(SingletonHelper<ISoundOptionAccess>::Instance(), nullptr);
    EXPECT_EQ(SingletonHelper<ILevelResultServices>::Instance(), nullptr);
}

TEST(StageDataErrorPopupsTest, WithoutAPopupTheConfirmationStillLeadsOutOnce) {
    StageDataErrorPopups popups;
    int confirmed = 0;
    popups.ShowDataErrorPopup([&confirmed] { ++confirmed; });
    // Checked straight after the call, so the confirmation must run before it returns.
    EXPECT_EQ(confirmed, 1);
}

}  // namespace
}  // namespace kx
