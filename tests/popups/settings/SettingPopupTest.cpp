/*
 * Tests the settings popup by tapping its controls and comparing three things: what the popup
 * shows, what the live option store holds and what a newly loaded store reads back. Preferences
 * are kept in memory, so each test starts from cleared developer mode, English and freshly loaded
 * options. The on/off switches share one set of tests, driven by a table of pointers to the
 * popup's members. The other tests cover the push toast, the hidden developer taps, the language
 * change and the restore button.
 */
#include "popups/settings/KXPopup_Setting.h"

#include <gtest/gtest.h>

#include "engine/FakeClock.h"
#include "engine/PlayerPrefs.h"
#include "foundation/env/AppEnvironment.h"
#include "localserver/options/OptionStore.h"
#include "localserver/prefs/AppStatePrefs.h"
#include "popups/core/dialogs/KXPopup_CommonAutoHide.h"
#include "popups/core/helper/PopupHelper.h"
#include "popups/settings/KXPopup_SelectLanguageConfirm.h"
#include "popups/settings/KXPopup_SelectLanguageList.h"
#include "popups/settings/SettingTemplates.h"
#include "tests/popups/core/PopupFixture.h"

namespace kx {
namespace {

// The settings popup over stored settings in memory; the option store is read back as at a new start.
class SettingPopupTest : public testing::PopupFixture {
protected:
    SettingPopupTest() : clock(engine::FakeClock::Utc(2024, 5, 1, 12)) {}
    void SetUp() override {
        PopupFixture::SetUp();
        SettingTemplates::RegisterAll();
        // Has to come before the lines below, which write to the preferences or load from them.
        engine::PlayerPrefs::UseMemory();
        AppStatePrefs::ClearDeveloperMode();
        AppEnvironment::SetLanguage(LanguageType::ENG);
        SingletonHelper<OptionStore>::Create();
        SingletonHelper<OptionStore>::Instance()->Load();
        CreateLocker();
    }
    void TearDown() override {
        // The hook is static and the restore test's callback refers to a local counter, so it must
        // not outlive that test.
        KXPopup_Setting::SetRestoreHook({});
        SingletonHelper<OptionStore>::Destroy();
        SingletonHelper<KXInputLocker>::Destroy();
        AppEnvironment::Reset();
        PopupFixture::TearDown();
    }

    // Also used to open the popup again after a close. Settle lets the opening finish before the
    // popup is handed out.
    KXPopup_Setting* Open() {
        PopupHelper::OpenPopup(std::make_shared<KXPopup_Setting::SettingData>());
        Settle();
        return PopupHelper::GetPopup<KXPopup_Setting>(PopupKind::Setting);
    }
    // What a new start of the game reads back.
    static OptionStore Reloaded() {
        // A separate store is loaded instead of asking the singleton, so a change that was made in
        // memory but never written shows up as missing.
        OptionStore store;
        store.Load();
        return store;
    }
    // Gives an empty string when there is no toast or it carries no data. A search for a text then
    // fails as a normal expectation instead of reading through null.
    std::string Toast() {
        auto* toast = PopupHelper::GetPopup<KXPopup_CommonAutoHide>(PopupKind::CommonAutoHide);
        return toast != nullptr && toast->GetData() != nullptr ? toast->GetData()->message : "";
    }

    engine::FakeClock clock;
};

// A switch of the popup: its button, its on sprite and what the stored option says.
struct SwitchCase {
    const char* name;
    // Pointers to members name the field without needing a popup, since the table is built before
    // any popup exists. They are applied later as (*popup).*c.button.
    engine::Ref<UIButton> KXPopup_Setting::*button;
    engine::Ref<engine::Node> KXPopup_Setting::*onSprite;
    engine::Ref<engine::Node> KXPopup_Setting::*offSprite;
    // A plain function pointer, so the lambdas in the table can't capture anything.
    bool (*isOn)(const OptionStore&);
};

// Adds the parameter to the fixture, so the switch tests run once per table entry while the TEST_F
// tests keep the plain fixture.
class SettingSwitchTest : public SettingPopupTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SettingSwitchTest, ATapFlipsTheSwitchItsPictureAndTheStoredOption) {
    const SwitchCase& c = GetParam();
    KXPopup_Setting* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The starting state is read and not assumed, so the test holds whichever way an option is set
    // by default.
    const bool before = c.isOn(*SingletonHelper<OptionStore>::Instance());
    EXPECT_EQ(((*popup).*c.onSprite)->IsActiveSelf(), before);

    Tap(&((*popup).*c.button)->GetNode());
    EXPECT_EQ(c.isOn(*SingletonHelper<OptionStore>::Instance()), !before);
    EXPECT_EQ(((*popup).*c.onSprite)->IsActiveSelf(), !before);
    EXPECT_EQ(c.isOn(Reloaded()), !before) << "kept for the next start";

    // The second tap must bring back the first state. This catches a switch that can only go one
    // way.
    Tap(&((*popup).*c.button)->GetNode());
    EXPECT_EQ(c.isOn(Reloaded()), before);
}

// The on and off pictures are the button's own face, not drawn beside it over the window's edge.
TEST_P(SettingSwitchTest, ItsPicturesSitOnItsButton) {
    const SwitchCase& c = GetParam();
    KXPopup_Setting* popup = Open();
    ASSERT_NE(popup, nullptr);
    const engine::Vec3 button = ((*popup).*c.button)->GetNode().GetTransform().GetPosition();
    // Both pictures are checked, though only one of them is active at a time. Find reaches the
    // sprite under the inactive one as well.
    for (auto picture : {c.onSprite, c.offSprite}) {
        const engine::Node* sprite = ((*popup).*picture)->Find("Sprite");
        ASSERT_NE(sprite, nullptr);
        const engine::Vec3 at = sprite->GetTransform().GetPosition();
        EXPECT_FLOAT_EQ(at.x, button.x);
        EXPECT_FLOAT_EQ(at.y, button.y);
    }
}

// Music and sound are stored as mute flags and so are negated: MasterBGMMute = false counts as on.
// The push option is stored as "use" and is taken as it is.
INSTANTIATE_TEST_SUITE_P(
    Switches, SettingSwitchTest,
    ::testing::Values(
        SwitchCase{"Music", &KXPopup_Setting::m_BGMButton, &KXPopup_Setting::m_BGMSP_ButtonActive,
                   &KXPopup_Setting::m_BGMSP_ButtonDeactive,
                   [](const OptionStore& s) { return !s.GetSoundOption().MasterBGMMute; }},
        SwitchCase{"Sound", &KXPopup_Setting::m_SFXButton, &KXPopup_Setting::m_SFXSP_ButtonActive,
                   &KXPopup_Setting::m_SFXSP_ButtonDeactive,
                   [](const OptionStore& s) { return !s.GetSoundOption().SFXMute; }},
        SwitchCase{"Push", &KXPopup_Setting::m_PushButton, &KXPopup_Setting::m_Push_ButtonActive,
                   &KXPopup_Setting::m_Push_ButtonDeactive,
                   [](const OptionStore& s) { return s.GetPushOption().UsePush; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingPopupTest, TheLanguageNameIsWrittenOnItsButton) {
    KXPopup_Setting* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Both positions are world positions, so they can be compared although the label and the
    // button may have different parents.
    const engine::Vec3 button = popup->m_LanguageButton->GetNode().GetTransform().GetPosition();
    const engine::Vec3 name = popup->m_LBLanguage->GetNode().GetTransform().GetPosition();
    EXPECT_FLOAT_EQ(name.x, button.x);
    EXPECT_FLOAT_EQ(name.y, button.y);
}

TEST_F(SettingPopupTest, PushTellsWhetherItWasTurnedOffOrOn) {
    KXPopup_Setting* popup = Open();
    // The expected texts depend on the starting state: the first tap announces the opposite of
    // wasOn and the second announces wasOn again, so the two keys swap places.
    const bool wasOn = SingletonHelper<OptionStore>::Instance()->GetPushOption().UsePush;
    Tap(&popup->m_PushButton->GetNode());
    EXPECT_NE(Toast().find(wasOn ? "text636162" : "text635906"), std::string::npos) << Toast();
    Tap(&popup->m_PushButton->GetNode());
    EXPECT_NE(Toast().find(wasOn ? "text635906" : "text636162"), std::string::npos) << Toast();
}

TEST_F(SettingPopupTest, TheTenthTapOnTheDeveloperSpotFlipsDeveloperModeAndReopeningCountsAgain) {
    KXPopup_Setting* popup = Open();
    std::vector<bool> modes;
    // Eleven taps show both edges. Taps 1 to 9 leave the mode off, tap 10 turns it on and tap 11
    // turns it off again, so every tap from the tenth on flips it.
    for (int tap = 1; tap <= 11; ++tap) {
        Tap(&popup->m_DeveloperButton->GetNode());
        modes.push_back(AppStatePrefs::IsDeveloperMode());
    }
    // Round brackets make nine elements of false. Braces would make a list of the two values
    // instead.
    std::vector<bool> expected(9, false);
    expected.push_back(true);
    expected.push_back(false);
    EXPECT_EQ(modes, expected);
    PopupHelper::CloseAllPopups();
    Settle();
    popup = Open();
    for (int tap = 1; tap <= 9; ++tap) {
        Tap(&popup->m_DeveloperButton->GetNode());
    }
    // The mode was off after tap 11. Had the count gone on from there, each of these nine taps
    // would have flipped the mode, and an odd number of flips would end with it on. Off therefore
    // shows that the count began again.
    EXPECT_FALSE(AppStatePrefs::IsDeveloperMode());
}

// Follows the whole path: the current language is marked and asks nothing, another one asks first,
// and after OK the language, the stored key and the texts have all changed.
TEST_F(SettingPopupTest, ChoosingALanguageAsksAndThenSwitchesItAndItsTextsAtOnce) {
    KXPopup_Setting* popup = Open();
    EXPECT_EQ(popup->m_LBLanguage->GetText(), AppEnvironment::GetLanguageDisplayName(LanguageType::ENG));
    Tap(&popup->m_LanguageButton->GetNode());
    Settle();
    auto* list = PopupHelper::GetPopup<KXPopup_SelectLanguageList>(PopupKind::SelectLanguageList);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Items().size(), 16u) << "KOR to HI, no PHI";
    // Items are found by their enum value, which works because the list has no gap before the
    // languages used here.
    KXPopup_SelectLanguageListItem& english = *list->Items()[static_cast<int>(LanguageType::ENG)];
    EXPECT_TRUE(english.m_LanguageSelectBG->IsActiveSelf());

    Tap(&english.m_Button->GetNode());
    Settle();
    EXPECT_FALSE(PopupHelper::IsPopupShown(PopupKind::SelectLanguageConfirm))
        << "the language in use asks nothing";

    KXPopup_SelectLanguageListItem& japanese = *list->Items()[static_cast<int>(LanguageType::JPN)];
    EXPECT_EQ(japanese.m_LanguageName->GetText(), AppEnvironment::GetLanguageDisplayName(LanguageType::JPN));
    Tap(&japanese.m_Button->GetNode());
    Settle();
    auto* confirm = PopupHelper::GetPopup<KXPopup_SelectLanguageConfirm>(PopupKind::SelectLanguageConfirm);
    // The pointer alone isn't enough, since a popup object may exist while hidden.
    ASSERT_TRUE(confirm != nullptr && confirm->IsShow());
    Tap(&confirm->m_OkButton->GetNode());
    Step(4);
    EXPECT_EQ(AppEnvironment::GetLanguage(), LanguageType::JPN);
    // The default of -1 matches no language used here, so a key that was never written can't pass.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AppEnvironment::kLanguageKey, -1),
              static_cast<int>(LanguageType::JPN));
    EXPECT_FALSE(SingletonHelper<KXInputLocker>::Instance()->IsLocking()) << "the lock is released";

    PopupHelper::CloseAllPopups();
    Settle();
    popup = Open();
    EXPECT_EQ(popup->m_LBLanguage->GetText(), AppEnvironment::GetLanguageDisplayName(LanguageType::JPN));
}

TEST_F(SettingPopupTest, RestoreIsOfferedOnlyWhereTheStoreNeedsItAndRunsTheShopsRestore) {
    int restores = 0;
    for (bool needed : {false, true}) {
        // Set before Open, because the popup is expected to show the matching group as soon as it
        // opens. The second value says whether the store needs a restore button.
        KXPopup_Setting::SetRestoreHook({[&] { ++restores; }, needed});
        KXPopup_Setting* popup = Open();
        // Exactly one of the two groups is active in either case, so the layout never shows both
        // or neither.
        EXPECT_EQ(popup->m_RestoreGroup->IsActiveSelf(), needed);
        EXPECT_EQ(popup->m_NoneRestoreGroup->IsActiveSelf(), !needed);
        if (needed) {
            Tap(&popup->m_RestoreButton->GetNode());
        }
        PopupHelper::CloseAllPopups();
        Settle();
    }
    // The hook was installed twice but the button was tapped only in the second round. A count of
    // 1 shows that opening or closing the popup doesn't run the restore by itself.
    EXPECT_EQ(restores, 1);
}

}  // namespace
}  // namespace kx
