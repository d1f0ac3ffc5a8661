/*
 * Drives the cheat popup as a player would, by tapping and typing, and checks the effect on the
 * saved account, the frame rate, the labels and the popups shown in answer. The fixture builds a
 * small world for it: five field levels, a save folder of its own and a freshly created, logged-in
 * account. Much of that state is global, so what a test changes is put back in TearDown or at the
 * end of the test. Settle follows each opening or closing of a popup whose result is checked next.
 */
#include "tools/cheat/KXPopup_Cheat.h"

#include <gtest/gtest.h>

#include "app/core/GameConstants.h"
#include "engine/Application.h"
#include "engine/FrameRate.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRoot.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/server/ServerRequestApi.h"
#include "localserver/state/UserDataStore.h"
#include "popups/core/dialogs/KXPopup_Common.h"
#include "popups/core/dialogs/KXPopup_Error.h"
#include "popups/core/helper/PopupHelper.h"
#include "tables/records/ContentsRecords.h"
#include "tables/records/FieldRecords.h"
#include "tests/popups/core/PopupFixture.h"
#include "tests/support/TempFolder.h"
#include "tools/cheat/CheatTemplate.h"

namespace kx {
namespace {

// The cheat popup over a new account whose field has five normal levels.
class CheatPopupTest : public testing::PopupFixture {
protected:
    // The order matters: the save manager needs its folder before it is reset, and the user store
    // must exist before an account is created in it.
    void SetUp() override {
        PopupFixture::SetUp();
        CheatTemplate::Register();
        // Five rows and a last level of 5 have to agree, as the popup's range and its error text
        // are both expected to end at 5.
        auto normal = std::make_unique<KXFieldListData>();
        for (int32_t level = 1; level <= 5; ++level) {
            auto row = std::make_unique<KXFieldData>();
            row->Level = level;
            normal->FieldList.push_back(std::move(row));
        }
        fields.Datas.push_back(std::move(normal));
        savedLastLevel = GameConstants::LastNormalFieldLevel;
        GameConstants::LastNormalFieldLevel = 5;
        // The singletons get plain pointers to members of this fixture, so they must be cleared
        // before the fixture goes away.
        SingletonHelper<KXFieldCategory>::SetInstance(&fields);
        SingletonHelper<KXContentsCommonCategory>::SetInstance(&contents);
        engine::PlayerPrefs::UseMemory();
        LocalSaveManager::Get().Init(folder.Path());
        LocalSaveManager::Get().ResetData();
        UserDataStore::Create().Init();
        // Login runs inside the answer to the account creation, because there is no account to log
        // into before that.
        ServerRequestApi::CreateAccount([](ServerPacket&) { ServerRequestApi::Login(nullptr); });
    }
    // Popups close first, while the stores and tables they may read are still there. The table
    // pointers are cleared last, before the base fixture is torn down.
    void TearDown() override {
        PopupHelper::CloseAllPopups();
        manager->Release();
        UserDataStore::Instance()->Release();
        UserDataStore::Destroy();
        LocalSaveManager::Get().ResetData();
        GameConstants::LastNormalFieldLevel = savedLastLevel;
        SingletonHelper<KXFieldCategory>::SetInstance(nullptr);
        SingletonHelper<KXContentsCommonCategory>::SetInstance(nullptr);
        PopupFixture::TearDown();
    }

    // Settles before looking the popup up, so that tests get one that has finished opening.
    KXPopup_Cheat* Open(bool thirdTab = false) {
        auto data = std::make_shared<KXPopup_Cheat::CheatPopupData>();
        data->OpenThirdTab = thirdTab;
        PopupHelper::OpenPopup(data);
        Settle();
        return PopupHelper::GetPopup<KXPopup_Cheat>(PopupKind::Cheat);
    }
    // A button's node carries the name of its handler, so tests pick buttons by what they call. An
    // unknown name gives null.
    static engine::Node* Button(KXPopup_Cheat& popup, const std::string& handler) {
        for (const auto& button : popup.m_HandlerButtons) {
            if (button->GetNode().GetName() == handler) {
                return &button->GetNode();
            }
        }
        return nullptr;
    }
    // An empty answer means the popup is not shown, which lets tests compare a missing popup and a
    // wrong message in one step. The casts trust the kind: anything but Error is treated as the
    // common dialog.
    std::string ShownMessage(PopupKind kind) {
        if (!PopupHelper::IsPopupShown(kind)) {
            return "";
        }
        if (kind == PopupKind::Error) {
            auto* popup = PopupHelper::GetPopup<KXPopup_Error>(kind);
            return static_cast<KXPopup_Error::ErrorData&>(*popup->GetPopupData()).message;
        }
        auto* popup = PopupHelper::GetPopup<KXPopup_Common>(kind);
        return static_cast<KXPopup_Common::CommonData&>(*popup->GetPopupData()).message;
    }
    // Refers to the live account, not a copy, so a read after a tap sees the change at once.
    KXLocalUserData& User() { return LocalSaveManager::Get().GetAccount().UserData; }

    testsupport::TempFolder folder;
    KXFieldCategory fields;
    KXContentsCommonCategory contents;
    // The last level is a global, kept here so that other tests find it as it was.
    int32_t savedLastLevel = 0;
};

TEST_F(CheatPopupTest, OpensOnTheAskedTabAndTabButtonsSwitchTabs) {
    KXPopup_Cheat* popup = Open(true);
    ASSERT_NE(popup, nullptr);
    // Tabs count from 0, so the third one is index 2.
    EXPECT_TRUE(popup->m_Tabs[2]->IsActiveSelf());
    EXPECT_FALSE(popup->m_Tabs[0]->IsActiveSelf());
    Tap(&popup->m_TabButtons[1]->GetNode());
    EXPECT_TRUE(popup->m_Tabs[1]->IsActiveSelf());
    EXPECT_FALSE(popup->m_Tabs[2]->IsActiveSelf());
    EXPECT_EQ(popup->m_PossibleStartLevelLabel->GetText(), "1 ~ 5");
}

TEST_F(CheatPopupTest, GoodsButtonsAddGoldAndMaterial) {
    KXPopup_Cheat* popup = Open();
    // Amounts are read before the taps because a new account may already own some; only the
    // difference is checked.
    const int64_t gold = User().Gold;
    const int64_t material = User().Material;
    Tap(Button(*popup, "OnClickGetGold"));
    // This handler raises Material, whatever its name suggests.
    Tap(Button(*popup, "OnClickGetStamina"));
    EXPECT_EQ(User().Gold, gold + 10000);
    EXPECT_EQ(User().Material, material + 1000000);
}

TEST_F(CheatPopupTest, ResettingLandsAsksFirstAndThenWritesTheInitialLands) {
    KXPopup_Cheat* popup = Open();
    // Emptied first, so that any land found later can only come from the reset.
    User().LandDataList.clear();
    Tap(Button(*popup, "OnClickRouletteToken"));
    Settle();
    EXPECT_EQ(ShownMessage(PopupKind::Common), "땅을 모두 초기화 하시겠습니까?");
    EXPECT_TRUE(User().LandDataList.empty()) << "nothing before the answer";
    PopupHelper::GetPopup<KXPopup_Common>(PopupKind::Common)->Confirm();
    Settle();
    EXPECT_FALSE(User().LandDataList.empty());
    // Not dirty means the change has already been saved and does not wait for a later save.
    EXPECT_FALSE(LocalSaveManager::Get().IsDirty()) << "written at once";
}

// What the level field leads to.
struct LevelCase {
    const char* typed;
    // The text expected in the common dialog, empty when it must not appear.
    const char* prompt;
    // Whether the error popup appears as well; it can show together with the prompt.
    bool levelError;
};

TEST_F(CheatPopupTest, StartLevelChecksTheTypedLevel) {
    // "abc" gets both the request for a number and the level error, "9" lies above the last level
    // 5 and gets the error alone, and "3" gets neither.
    for (const LevelCase& c : {LevelCase{"abc", "숫자를 입력해 주세요", true}, LevelCase{"9", "", true},
                               LevelCase{"3", "", false}}) {
        // Opened anew for each case, since closing all popups at the end of the loop takes this
        // one away too.
        KXPopup_Cheat* popup = Open();
        Tap(&popup->m_TabButtons[1]->GetNode());
        popup->m_lbSelectStage->SetText(c.typed);
        Tap(Button(*popup, "OnClickStartLevel"));
        Settle();
        EXPECT_EQ(ShownMessage(PopupKind::Common), c.prompt) << c.typed;
        EXPECT_EQ(ShownMessage(PopupKind::Error),
                  c.levelError ? "입장 불가능한 Level입니다. 5까지 입장가능합니다." : "")
            << c.typed;
        PopupHelper::CloseAllPopups();
        Settle();
    }
}

// What a player types into a field, tapped first, and how the field is left.
constexpr const char* kBackspace = "<backspace>";
struct TypedCase {
    const char* tab;
    const char* field;
    // Entered in order. An item may hold several characters, as "bc" does, or be the backspace
    // marker, which is pressed and not typed.
    std::vector<std::string> typed;
    bool enter;
};

TEST_F(CheatPopupTest, TheFieldsTakeTypingAfterATapAndEnterDoesWhatTheirButtonDoes) {
    // Set before opening, because the field starts with the current rate: "60" takes exactly two
    // backspaces to empty.
    engine::FrameRate::SetTargetFrameRate(60);
    KXPopup_Cheat* popup = Open();
    // The stage field takes any text (the popup answers a non-number); the others only numbers.
    const std::vector<TypedCase> cases = {
        {"TabButton1", "Tab1/SelectStage", {"a", "bc"}, false},
        {"TabButton3", "Tab3/FrameRate", {kBackspace, kBackspace, "4", "x", "5"}, true},
        {"TabButton2", "Tab2/AdsVolume", {kBackspace, "0", ".", "5", "."}, true},
    };
    for (const TypedCase& c : cases) {
        Tap(popup->GetNode().Find(c.tab));
        engine::Node* field = popup->GetNode().Find(c.field);
        // Typed text goes to the selected field, so the tap has to select it before anything is
        // typed.
        Tap(field);
        ASSERT_TRUE(field->GetComponent<engine::ui::UIInput>()->IsSelected()) << c.field;
        for (const std::string& text : c.typed) {
            if (text == kBackspace) {
                engine::ui::TextInput::Press(engine::ui::TextKey::Backspace);
            } else {
                engine::ui::TextInput::Type(text);
            }
        }
        // The stage field is left without Enter, which would start the level already; its button
        // does that at the end.
        if (c.enter) {
            engine::ui::TextInput::Press(engine::ui::TextKey::Enter);
        }
    }
    EXPECT_EQ(popup->m_lbSelectStage->GetText(), "abc");
    EXPECT_EQ(popup->m_FrameRateLabel->GetText(), "45");
    EXPECT_EQ(engine::FrameRate::GetTargetFrameRate(), 45) << "Enter in the frame-rate field sets it";
    EXPECT_EQ(popup->m_AdsVolumeLabel->GetText(), "0.5");

    // The last case left another tab open, so the first field's tab is chosen again before its
    // button is tapped.
    Tap(popup->GetNode().Find("TabButton1"));
    Tap(Button(*popup, "OnClickStartLevel"));
    Settle();
    EXPECT_EQ(ShownMessage(PopupKind::Common), "숫자를 입력해 주세요") << "the typed text is what starts";
    engine::FrameRate::Reset();
}

TEST_F(CheatPopupTest, AdsVolumeIsClampedAndANonNumberChangesNothing) {
    KXPopup_Cheat* popup = Open(true);
    // The volume is held between 0 and 1: 3 becomes 1 and -2 becomes 0. A text that is no number
    // stays in the label as typed.
    for (const auto& [typed, shown] : std::vector<std::pair<std::string, std::string>>{
             {"3", "1"}, {"0.25", "0.25"}, {"-2", "0"}, {"loud", "loud"}}) {
        popup->m_AdsVolumeLabel->SetText(typed);
        Tap(Button(*popup, "OnClickChangeAdsVolume"));
        EXPECT_EQ(popup->m_AdsVolumeLabel->GetText(), shown) << typed;
    }
}

TEST_F(CheatPopupTest, FrameRateAndVerticalSyncFollowTheirButtonsAndANonNumberChangesNothing) {
    engine::FrameRate::SetTargetFrameRate(60);
    KXPopup_Cheat* popup = Open();
    Tap(&popup->m_TabButtons[3]->GetNode());
    EXPECT_EQ(popup->m_FrameRateLabel->GetText(), "60") << "the current rate is shown";
    // The cases build on each other: "fast" and the empty text expect 30 because the case before
    // them set it.
    for (const auto& [typed, rate] :
         std::vector<std::pair<std::string, int>>{{"30", 30}, {"fast", 30}, {"", 30}, {"120", 120}}) {
        popup->m_FrameRateLabel->SetText(typed);
        Tap(Button(*popup, "OnClickChangeFrameRate"));
        EXPECT_EQ(engine::FrameRate::GetTargetFrameRate(), rate) << "\"" << typed << "\"";
    }
    // Each count differs from the one before, so a button that did nothing would be noticed.
    for (const auto& [handler, count] : std::vector<std::pair<std::string, int>>{
             {"OnClickVSync02", 2}, {"OnClickVSync00", 0}, {"OnClickVSync01", 1}}) {
        Tap(Button(*popup, handler));
        EXPECT_EQ(engine::FrameRate::GetVSyncCount(), count) << handler;
    }
    // The rate and the sync count are global and would carry over into later tests.
    engine::FrameRate::Reset();
}

TEST_F(CheatPopupTest, TheScreenFiguresNameAllTenValues) {
    // The application figures are global too, so the real ones are kept and set back at the end.
    const engine::ApplicationInfo saved = engine::Application::Info();
    engine::ApplicationInfo info = saved;
    info.screenResolutionCount = 7;
    info.processorCount = 8;
    info.screenDpi = 96.5f;
    info.graphicsMemoryMegabytes = 1024;
    info.systemMemoryMegabytes = 16000;
    engine::Application::SetInfo(info);
    // Fixed figures replace the real resolution, and must be in place before the popup opens and
    // fills its label.
    KXPopup_Cheat::UseResolutionReader([] { return KXPopup_Cheat::ResolutionFigures{540, 960, 2}; });
    KXPopup_Cheat* popup = Open();
    Settle();
    const std::string shown = popup->m_ScreenSizeLabel->GetText();
    // Width and height come from the running UI root, the other eight from the values set above.
    // The spaces before DPI, G and C are part of the format.
    const std::string expected =
        "W : " + std::to_string(engine::ui::UIRoot::GetScreenWidth()) +
        "\nH : " + std::to_string(engine::ui::UIRoot::GetScreenHeight()) +
        "\nCW : 540\nCH : 960\nCount : 2\nRCount : 7\nProc : 8\n DPI : 96.5\n G : 1024\n C : 16000";
    EXPECT_EQ(shown, expected);
    KXPopup_Cheat::UseResolutionReader({});
    engine::Application::SetInfo(saved);
}

}  // namespace
}  // namespace kx
