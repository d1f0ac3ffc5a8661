/*
 * Drives the in-game pause window through its buttons and checks what each press leaves behind:
 * the stored sound options, the button sprites, the mute state of the sound manager and the
 * restart and give-up actions. The fixture publishes a real sound manager and a recording option
 * store as singletons before a window opens. A test seeds the options, opens the window, taps, and
 * reads the results back from those two or from the log. Restart passes through a second popup
 * with a yes and a no, so its tests tap twice.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/sound/KXSoundManager.h"
#include "ingameui/popups/IngamePopupRequests.h"
#include "ingameui/popups/pause/KXPopup_IngamePause.h"
#include "ingameui/popups/services/ISoundOptionAccess.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/ingameui/popups/IngamePopupFixture.h"

namespace kx::testing {
namespace {

class RecordingSoundOption final : public ISoundOptionAccess {
public:
    SoundOption GetSoundOption() const override { return option; }
    // Counts the writes as well as keeping the value, so a second store of the same value would
    // still show.
    void SetSoundOption(const SoundOption& value) override {
        option = value;
        ++stored;
    }
    SoundOption option;
    int stored = 0;
};

class IngamePausePopupTest : public IngamePopupFixture {
protected:
    void SetUp() override {
        IngamePopupFixture::SetUp();
        // Both singletons have to stand before Open. The option store is a member of the fixture,
        // so its address is registered and TearDown clears it again while the member is still
        // alive.
        SingletonHelper<KXSoundManager>::CreateComponent("SoundManager", true);
        SingletonHelper<ISoundOptionAccess>::SetInstance(&options);
    }
    void TearDown() override {
        SingletonHelper<ISoundOptionAccess>::SetInstance(nullptr);
        SingletonHelper<KXSoundManager>::Destroy();
        IngamePopupFixture::TearDown();
    }

    // Opens the pause window as the in-game screen does: its confirm and cancel do nothing.
    void Open(bool withRestart, bool withGiveUp) {
        // An action that is not asked for stays empty and is passed on like that, which is how the
        // tests cover a window without a restart or a give-up.
        IngamePopupRequests::Action restart;
        IngamePopupRequests::Action giveUp;
        if (withRestart) {
            restart = [this] { log.push_back("restart"); };
        }
        if (withGiveUp) {
            giveUp = [this] { log.push_back("give up"); };
        }
        // ASSERT_TRUE ends Open itself and not the calling test, which goes on with the failure
        // already recorded.
        ASSERT_TRUE(IngamePopupRequests::OpenPause(std::move(restart), std::move(giveUp)));
        Settle();
    }
    std::string ButtonSprite(const std::string& name) const {
        // Neither the node nor its UIButton is checked here, so the pause window must have been
        // opened and the name must be one of its buttons.
        auto* button = Button(PopupKind::IngamePause, name)->GetComponent<UIButton>();
        return button->GetNormalSprite();
    }
    static KXSoundManager* Sound() { return SingletonHelper<KXSoundManager>::Instance(); }

    RecordingSoundOption options;
};

// Both switches and both sprites are listed for each press, so a case also proves that the switch
// not pressed keeps its state.
struct ToggleCase {
    const char* name;
    const char* button;
    bool musicMuted;
    bool effectsMuted;
    // After one press.
    bool musicMutedAfter;
    bool effectsMutedAfter;
    const char* musicSprite;
    const char* effectsSprite;
};

class PauseToggleTest : public IngamePausePopupTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(PauseToggleTest, OnePressFlipsOneSwitchStoresItAndTellsTheSoundManager) {
    const ToggleCase& c = GetParam();
    // The order is positional: music mute first, effects mute second. It is seeded before Open
    // because the sprites are compared straight after opening.
    options.option = {c.musicMuted, c.effectsMuted};
    Open(false, false);
    EXPECT_EQ(ButtonSprite("Bgm"), c.musicMuted ? "btn_bgm_off" : "btn_bgm_on");
    EXPECT_EQ(ButtonSprite("Sfx"), c.effectsMuted ? "btn_sfx_off" : "btn_sfx_on");

    Tap(Button(PopupKind::IngamePause, c.button));
    EXPECT_EQ(options.stored, 1);
    EXPECT_EQ(options.option.MasterBGMMute, c.musicMutedAfter);
    EXPECT_EQ(options.option.SFXMute, c.effectsMutedAfter);
    EXPECT_EQ(ButtonSprite("Bgm"), c.musicSprite);
    EXPECT_EQ(ButtonSprite("Sfx"), c.effectsSprite);
    // The sound manager is compared on the channel of the pressed button; the other switch is
    // covered by the option and sprite checks above.
    if (std::string(c.button) == "Bgm") {
        EXPECT_EQ(Sound()->GetBGMMute(), c.musicMutedAfter);
    } else {
        EXPECT_EQ(Sound()->GetUIMute(), c.effectsMutedAfter);
    }
    EXPECT_TRUE(Shown(PopupKind::IngamePause));
}

// MuteEffects, traced: music starts muted and effects start on, a press of Sfx turns {true, false}
// into {true, true}, and both sprites then read off.
INSTANTIATE_TEST_SUITE_P(
    Cases, PauseToggleTest,
    ::testing::Values(ToggleCase{"UnmuteMusic", "Bgm", true, true, false, true, "btn_bgm_on", "btn_sfx_off"},
                      ToggleCase{"MuteMusic", "Bgm", false, false, true, false, "btn_bgm_off", "btn_sfx_on"},
                      ToggleCase{"MuteEffects", "Sfx", true, false, true, true, "btn_bgm_off", "btn_sfx_off"},
                      ToggleCase{"UnmuteEffects", "Sfx", false, true, false, false, "btn_bgm_on",
                                 "btn_sfx_on"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IngamePausePopupTest, UnmutingTheMusicUnmutesItsSourcesAtOnce) {
    options.option = {true, false};
    // The stored option and the sound manager are muted separately: the option makes the press an
    // unmute, the manager makes its front source start out muted.
    Sound()->SetBGMMute(true);
    Open(false, false);
    ASSERT_NE(Sound()->GetFrontSource(), nullptr);
    // Without this check the last expectation could pass on a source that was never muted.
    ASSERT_TRUE(Sound()->GetFrontSource()->GetMute());
    Tap(Button(PopupKind::IngamePause, "Bgm"));
    EXPECT_FALSE(Sound()->GetFrontSource()->GetMute());
}

TEST_F(IngamePausePopupTest, RestartAsksFirstAndOnlyYesRestartsAndCloses) {
    Open(true, true);
    Tap(Button(PopupKind::IngamePause, "Restart"));
    ASSERT_TRUE(Shown(PopupKind::Common));
    EXPECT_EQ(LabelText(Find(manager->GetPopup(PopupKind::Common), "Window/Title")), "text510722");
    EXPECT_EQ(LabelText(Find(manager->GetPopup(PopupKind::Common), "Window/Message")), "text649474");
    Settle();
    Tap(Find(manager->GetPopup(PopupKind::Common), "Window/Buttons/YesNo/No"));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Shown(PopupKind::IngamePause)) << "no leaves the pause window open";

    // Asking a second time shows that a no does not use up the restart.
    Tap(Button(PopupKind::IngamePause, "Restart"));
    Settle();
    Tap(Find(manager->GetPopup(PopupKind::Common), "Window/Buttons/YesNo/Yes"));
    // Comparing the whole log means the action ran exactly once.
    EXPECT_EQ(log, std::vector<std::string>{"restart"});
    EXPECT_FALSE(Shown(PopupKind::IngamePause));
}

// The restart action is empty here, so a yes has nothing to run and must still close the window.
TEST_F(IngamePausePopupTest, ConfirmedRestartWithoutAnActionStillCloses) {
    Open(false, false);
    Tap(Button(PopupKind::IngamePause, "Restart"));
    Settle();
    Tap(Find(manager->GetPopup(PopupKind::Common), "Window/Buttons/YesNo/Yes"));
    EXPECT_FALSE(Shown(PopupKind::IngamePause));
}

TEST_F(IngamePausePopupTest, GiveUpRunsItsActionAndClosesButDoesNothingWithoutOne) {
    Open(false, false);
    Tap(Button(PopupKind::IngamePause, "GiveUp"));
    // Give-up without an action leaves the window open, unlike a confirmed restart without one.
    EXPECT_TRUE(Shown(PopupKind::IngamePause));

    // The first window has to be gone before Open is called again, because the second half needs a
    // window that carries actions.
    Tap(Button(PopupKind::IngamePause, "Close"));
    Step(10);
    ASSERT_FALSE(Shown(PopupKind::IngamePause));
    Open(true, true);
    Tap(Button(PopupKind::IngamePause, "GiveUp"));
    EXPECT_EQ(log, std::vector<std::string>{"give up"});
    EXPECT_FALSE(Shown(PopupKind::IngamePause));
}

}  // namespace
}  // namespace kx::testing
