/*
 * Runs a popup of test actions for accounts, stages, ads, frame rate and push messages.
 * OnInitialize binds button taps and the Enter key to handlers, OnShow opens a tab and fills in
 * the labels, and Update refreshes ad buttons and device figures while the popup is shown. Most
 * handlers pass straight on to a service. Starting a stage takes two steps: the server is asked
 * first, and StartStage changes the scene only after a successful reply.
 */
#include "tools/cheat/KXPopup_Cheat.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>
#include <map>
#include <utility>

#include "app/core/GameConstants.h"
#include "app/core/flow/GameAppUtil.h"
#include "app/core/scenes/ILoadingScreen.h"
#include "app/core/scenes/KXSceneFrameworkManager.h"
#include "app/core/scenes/SceneEnterData.h"
#include "engine/Application.h"
#include "engine/CloneMap.h"
#include "engine/FrameRate.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRoot.h"
#include "field/main/KXUIFieldMain.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingame/setup/StageSetupBuilder.h"
#include "localserver/packets/StagePackets.h"
#include "localserver/rules/LocalGoldRewardRules.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/server/ServerRequestApi.h"
#include "platform/ads/AdsService.h"
#include "platform/push/LocalPushService.h"
#include "popups/core/helper/PopupHelper.h"
#include "tables/records/FieldRecords.h"

namespace kx {
namespace {

// ScreenFiguresText fills each slot with the figure at the same position in its list, so a new
// figure needs both a slot here and an entry there.
constexpr const char* kScreenFiguresFormat =
    "W : {0}\nH : {1}\nCW : {2}\nCH : {3}\nCount : {4}\nRCount : {5}\nProc : {6}\n DPI : {7}\n G : {8}\n C : "
    "{9}";

// Whole numbers without a fraction, others with up to two decimals.
std::string FormatNumber(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%.2f", static_cast<double>(value));
    std::string text = buffer;
    // Trailing zeros go first, then a bare point: 160.00 becomes "160." and then "160", and 1.50
    // becomes "1.5". The point stops the erasing, so the zero of 160 itself is kept.
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

std::string ReplaceArgument(std::string format, const std::string& value) {
    // Only the first slot is filled, and a format without one comes back unchanged.
    const size_t at = format.find("{0}");
    return at == std::string::npos ? format : format.replace(at, 3, value);
}

template <class T>
bool Parse(const std::string& text, T& value) {
    // The whole text has to be a number: an empty text, a leading space, "12a" and a value too
    // large for the type all fail. On "12a" the value has already been set to 12 when false is
    // returned, so callers must not use it after a failure.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

const KXFieldData* NormalField(int32_t level) {
    // Null means either that the field table does not exist yet or that it has no row for the
    // level; callers treat both alike.
    const auto* fields = SingletonHelper<KXFieldCategory>::Instance();
    return fields == nullptr ? nullptr : fields->GetFieldByLevel(FieldListKind::Normal, level);
}

}  // namespace

bool KXPopup_Cheat::OnInitialize() {
    // The keys are the node names given by the template, so they must keep its exact spelling, odd
    // ones included. A button whose name is not listed gets no handler.
    const std::map<std::string, std::function<void()>> handlers = {
        {"OnClickGetGold", [this] { OnClickGetGold(); }},
        {"OnClickGetStamina", [this] { OnClickGetStamina(); }},
        {"OnClickRouletteToken", [this] { OnClickRouletteToken(); }},
        {"OnClickClearLocalData", [this] { OnClickClearLocalData(); }},
        {"OnClickLogOut", [this] { OnClickLogOut(); }},
        {"OnClickStartLevel", [this] { OnClickStartLevel(); }},
        {"OnClickStartRandom", [this] { OnClickStartRandom(); }},
        {"OnClickShowBanner", [this] { OnClickShowBanner(); }},
        {"OnClickHideBanner", [this] { OnClickHideBanner(); }},
        {"OnShowMediationTestSuite", [this] { OnShowMediationTestSuite(); }},
        {"OnClickADInterstitial", [this] { OnClickADInterstitial(); }},
        {"OnClickAdmobReward", [this] { OnClickAdmobReward(); }},
        {"OnClickAdsLoaindPopup", [this] { OnClickAdsLoaindPopup(); }},
        {"OnClickChangeAdsVolume", [this] { OnClickChangeAdsVolume(); }},
        {"OnClickChangeFrameRate", [this] { OnClickChangeFrameRate(); }},
        {"OnClickVSync00", [this] { OnClickVSync00(); }},
        {"OnClickVSync01", [this] { OnClickVSync01(); }},
        {"OnClickVSync02", [this] { OnClickVSync02(); }},
        {"OnClickLocalPush", [this] { OnClickLocalPush(); }},
        {"OnClickRegisterPush", [this] { OnClickRegisterPush(); }},
    };
    for (const auto& ref : m_HandlerButtons) {
        UIButton* button = ref.Get();
        // An empty reference is treated like an unknown name and skipped, so one lost button does
        // not stop the rest from being bound.
        auto handler = button == nullptr ? handlers.end() : handlers.find(button->GetNode().GetName());
        if (handler != handlers.end()) {
            engine::ui::EventDelegate::Add(button->onClick, handler->first, handler->second);
        }
    }
    // Enter in a field does what the button beside it does.
    const std::vector<std::pair<engine::ui::UILabel*, std::function<void()>>> fields = {
        {m_lbSelectStage.Get(), [this] { OnClickStartLevel(); }},
        {m_AdsVolumeLabel.Get(), [this] { OnClickChangeAdsVolume(); }},
        {m_FrameRateLabel.Get(), [this] { OnClickChangeFrameRate(); }},
    };
    for (const auto& [label, submit] : fields) {
        auto* input = label == nullptr ? nullptr : label->GetNode().GetComponent<engine::ui::UIInput>();
        if (input != nullptr) {
            engine::ui::EventDelegate::Add(input->onSubmit, "Submit", submit);
        }
    }
    // Button i opens tab i. The double bound leaves out whatever has no partner when the lists
    // differ in length.
    for (size_t i = 0; i < m_TabButtons.size() && i < m_Tabs.size(); ++i) {
        if (UIButton* button = m_TabButtons[i].Get()) {
            // The handler keeps a reference and resolves it at the tap, not a raw pointer taken
            // now.
            engine::Ref<engine::Node> tab = m_Tabs[i];
            engine::ui::EventDelegate::Add(button->onClick, "OnClickTabButton",
                                           [this, tab] { OnClickTabButton(tab.Get()); });
        }
    }
    return true;
}

bool KXPopup_Cheat::CanAcceptData(const PopupData* data) {
    // The cast gives null both for null data and for another popup's data, so either is refused.
    // OnShow relies on this check.
    return dynamic_cast<const CheatPopupData*>(data) != nullptr;
}

bool KXPopup_Cheat::OnShow(PopupData& data) {
    // The static cast is valid only for data that CanAcceptData would accept.
    const auto& cheat = static_cast<const CheatPopupData&>(data);
    if (!m_Tabs.empty()) {
        // The third tab is index 2. If the popup has fewer tabs the request falls back to the
        // first one.
        const size_t index = cheat.OpenThirdTab && m_Tabs.size() > 2 ? 2 : 0;
        OnClickTabButton(m_Tabs[index].Get());
    }
    if (auto* label = m_FrameRateLabel.Get()) {
        label->SetText(std::to_string(engine::FrameRate::GetTargetFrameRate()));
    }
    if (auto* label = m_PossibleStartLevelLabel.Get()) {
        label->SetText("1 ~ " + std::to_string(GameConstants::LastNormalFieldLevel));
    }
    return true;
}

void KXPopup_Cheat::OnClickTabButton(engine::Node* tab) {
    // All tabs are hidden before the chosen one is shown; the other way round, the loop would hide
    // it again. A null tab leaves them all hidden.
    for (const auto& ref : m_Tabs) {
        if (engine::Node* node = ref.Get()) {
            node->SetActive(false);
        }
    }
    if (tab != nullptr) {
        tab->SetActive(true);
    }
}

void KXPopup_Cheat::Update() {
    if (!IsShow()) {
        return;
    }
    // Whether an ad is loaded can change while the popup is open, so it is asked again on each
    // update.
    if (UIButton* button = m_AdmobInterButton.Get()) {
        button->SetEnabled(AdsService::IsLoaded(AdsKind::AdMobInterstitial));
    }
    if (UIButton* button = m_AdmobRewardButton.Get()) {
        button->SetEnabled(AdsService::IsLoaded(AdsKind::AdMobReward));
    }
    for (UIButton* button : {m_AdmanagerInterButton.Get(), m_AdManagerRewardButton.Get()}) {
        if (button != nullptr) {
            button->SetEnabled(false);
        }
    }
    if (auto* label = m_ScreenSizeLabel.Get()) {
        label->SetText(ScreenFiguresText());
    }
}

std::string KXPopup_Cheat::ScreenFiguresText() {
    // The reader is optional; without one the figures of a default ResolutionFigures are shown.
    const ResolutionFigures resolution = resolutionReader_ ? resolutionReader_() : ResolutionFigures{};
    const engine::ApplicationInfo& device = engine::Application::Info();
    const std::vector<std::string> figures = {std::to_string(engine::ui::UIRoot::GetScreenWidth()),
                                              std::to_string(engine::ui::UIRoot::GetScreenHeight()),
                                              std::to_string(resolution.width),
                                              std::to_string(resolution.height),
                                              std::to_string(resolution.changeCount),
                                              std::to_string(device.screenResolutionCount),
                                              std::to_string(device.processorCount),
                                              FormatNumber(device.screenDpi),
                                              std::to_string(device.graphicsMemoryMegabytes),
                                              std::to_string(device.systemMemoryMegabytes)};
    std::string text = kScreenFiguresFormat;
    for (size_t i = 0; i < figures.size(); ++i) {
        // The closing brace is part of the slot, so a short index cannot match the start of a
        // longer one. The inserted figures are plain numbers and cannot form a new slot for a
        // later round.
        const std::string slot = "{" + std::to_string(i) + "}";
        if (const size_t at = text.find(slot); at != std::string::npos) {
            text.replace(at, slot.size(), figures[i]);
        }
    }
    return text;
}

void KXPopup_Cheat::OnClickGetGold() {
    ServerRequestApi::CheatKey(CheatKeyKind::Gold, 0, 0, nullptr);
}

void KXPopup_Cheat::OnClickGetStamina() {
    ServerRequestApi::CheatKey(CheatKeyKind::Material, 0, 0, nullptr);
}

void KXPopup_Cheat::OnClickRouletteToken() {
    // Despite the method's name, this resets the player's lands, and only after the question is
    // confirmed. The callback captures nothing, so it does not depend on this popup still being
    // there.
    PopupHelper::ShowCommonPopup(
        PopupHelper::Text(kErrorTitleText), "땅을 모두 초기화 하시겠습니까?", PopupButtonType::YesNo,
        [] {
            LocalSaveManager& save = LocalSaveManager::Get();
            // The list is emptied first so that the initial lands do not come on top of the old
            // ones.
            save.GetAccount().UserData.LandDataList.clear();
            LocalUserDataRules::CreateInitialLands();
            // The save is marked as changed and then ticked right here, before the return to the
            // intro, instead of waiting for a later tick.
            save.MarkDirty();
            save.Tick();
            GameAppUtil::ReturnToIntro();
        },
        nullptr);
}

void KXPopup_Cheat::OnClickClearLocalData() {
    PopupHelper::ShowCommonPopup(
        PopupHelper::Text(kErrorTitleText), "Do you want to clear LocalData?", PopupButtonType::YesNo,
        [] {
            // The id is copied out before the account is created anew, so the argument does not
            // refer into the data being replaced. The new account keeps the same user id.
            const std::string userId = LocalSaveManager::Get().GetAccount().UserData.UserID;
            LocalUserDataRules::CreateNewAccount(userId);
            GameAppUtil::ReturnToIntro();
        },
        nullptr);
}

void KXPopup_Cheat::OnClickLogOut() {
    GameAppUtil::ReturnToIntro();
}

void KXPopup_Cheat::OnClickStartLevel() {
    const std::string text = m_lbSelectStage.Get() == nullptr ? "" : m_lbSelectStage->GetText();
    // A missing label counts as an empty text, and both end here without a message.
    if (text.empty()) {
        return;
    }
    int32_t level = 0;
    if (!Parse(text, level)) {
        // Parse may have stored the leading digits before failing, as with "12a", so the level is
        // put back to 0 and the lookup below does not use the 12.
        level = 0;
        PopupHelper::ShowCommonPopup(PopupHelper::Text(kNumberTitleText), "숫자를 입력해 주세요",
                                     PopupButtonType::Confirm, nullptr, nullptr);
    }
    const KXFieldData* row = NormalField(level);
    // Two conditions must hold: the level has a row in the field table, and it is not above the
    // last normal level. Otherwise the error at the end names the highest level allowed.
    if (row != nullptr && row->Level <= GameConstants::LastNormalFieldLevel) {
        // The callback copies the level and does not hold the popup, so the reply can still start
        // the stage after the popup is gone.
        ServerRequestApi::EnterNormalStage(level, [level](ServerPacket& packet) {
            if (packet.IsSuccess) {
                StartStage(level, StageKind::Normal);
            }
        });
        return;
    }
    PopupHelper::ShowErrorPopup(PopupHelper::Text(kErrorTitleText),
                                ReplaceArgument("입장 불가능한 Level입니다. {0}까지 입장가능합니다.",
                                                std::to_string(GameConstants::LastNormalFieldLevel)),
                                nullptr);
}

void KXPopup_Cheat::OnClickStartRandom() {
    ServerRequestApi::EnterNormalRandomStage(
        LocalGoldRewardRules::PickRandomModeLevel(), [](ServerPacket& packet) {
            if (packet.IsSuccess) {
                // The level comes from the server's reply, not from the one picked for the
                // request. The cast relies on the reply being of this request's type and is made
                // only after success.
                StartStage(static_cast<EnterNormalRandomStageResponse&>(packet).Level,
                           StageKind::NormalRandom);
            }
        });
}

void KXPopup_Cheat::StartStage(int32_t level, StageKind kind) {
    std::optional<IngameStartParams> params = StageSetupBuilder::BuildFromFieldData(NormalField(level), kind);
    auto* manager = SingletonHelper<KXSceneFrameworkManager>::Instance();
    // Nothing has been changed yet at this point, so a level without usable field data or a
    // missing scene manager leaves the current scene as it is.
    if (!params || manager == nullptr) {
        return;
    }
    auto data = std::make_shared<IngameSceneEnterData>();
    data->StartParams = std::move(*params);
    data->FromField = true;
    // The loading screen gets its type and background colour before the scene change begins. Both
    // are optional: without a loading screen, or without a field to take the colour from, the
    // change goes ahead all the same.
    if (ILoadingScreen* loading = ILoadingScreen::Current()) {
        loading->SetLoadingType(LoadingType::FieldToSingle);
        if (const KXUIFieldMain* field = KXUIFieldMain::Get()) {
            loading->SetBGTextureColor(field->GetCommonBGColor());
        }
    }
    manager->NextScene(SceneType::InGame, data, false, LoadingShowType::None);
}

void KXPopup_Cheat::OnClickShowBanner() {
    AdsService::ShowBanner();
}

void KXPopup_Cheat::OnClickHideBanner() {
    AdsService::HideBanner();
}

void KXPopup_Cheat::OnShowMediationTestSuite() {
    AdsService::ShowMediationTestSuite();
}

void KXPopup_Cheat::OnClickADInterstitial() {
    // The ad may end after this popup has gone, so the callback holds a reference and closes the
    // popup only if it still resolves.
    engine::Ref<KXPopup_Cheat> self(this);
    AdsService::ShowInterstitialIfDue([self] {
        if (KXPopup_Cheat* popup = self.Get()) {
            popup->Close(false);
        }
    });
}

void KXPopup_Cheat::OnClickAdmobReward() {
    engine::Ref<KXPopup_Cheat> self(this);
    // The callback ignores its flag, so the popup closes whatever the ad reports.
    AdsService::OnClickRewardAds(RewardAdsKind::BuildingBoost, [self](bool) {
        if (KXPopup_Cheat* popup = self.Get()) {
            popup->Close(false);
        }
    });
}

void KXPopup_Cheat::OnClickAdsLoaindPopup() {
    PopupHelper::ShowAdsLoadingToast();
}

void KXPopup_Cheat::OnClickChangeAdsVolume() {
    auto* label = m_AdsVolumeLabel.Get();
    float volume = 0;
    // A missing label or a text that is not wholly a number ends here, with the field left as
    // typed.
    if (label == nullptr || !Parse(label->GetText(), volume)) {
        return;
    }
    volume = std::clamp(volume, 0.0f, 1.0f);
    // The clamped number is written with six decimals and then trimmed: "1.7" is limited to 1,
    // becomes "1.000000" and ends as "1", while "0.25" stays "0.25". The tidy text goes back into
    // the field, so it shows the value after clamping.
    std::string text = std::to_string(volume);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    PopupHelper::ShowCommonPopupAutoHide("Volume : " + text, {0, 0, 0}, false);
    label->SetText(text);
}

void KXPopup_Cheat::OnClickChangeFrameRate() {
    const auto* label = m_FrameRateLabel.Get();
    int framesPerSecond = 0;
    // Text that is not wholly an integer leaves the frame rate as it is.
    if (label != nullptr && Parse(label->GetText(), framesPerSecond)) {
        engine::FrameRate::SetTargetFrameRate(framesPerSecond);
    }
}

void KXPopup_Cheat::OnClickVSync00() {
    engine::FrameRate::SetVSyncCount(0);
}

void KXPopup_Cheat::OnClickVSync01() {
    engine::FrameRate::SetVSyncCount(1);
}

void KXPopup_Cheat::OnClickVSync02() {
    engine::FrameRate::SetVSyncCount(2);
}

void KXPopup_Cheat::OnClickLocalPush() {
    // The last argument is in milliseconds: 5000 here and 30000 in the next method match the 5 s
    // and 30 s on the button captions.
    LocalPushService::Schedule(0, "Test", "PushTestTest", 0, 5000);
}

void KXPopup_Cheat::OnClickRegisterPush() {
    LocalPushService::Schedule(100, "test", "pushtest", 0, 30000);
}

// After the popup is cloned from its template, these references still point at the template's
// widgets, and each is replaced by its counterpart in the copy. A widget reference added to the
// class has to be added here too, or the copy would go on acting on the template's widget. The
// base class handles its own references first.
void KXPopup_Cheat::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    for (auto& tab : m_Tabs) {
        tab = map.Remap(tab);
    }
    // The list holds pointers to the fields, so the loop assigns to the members themselves and not
    // to copies.
    for (auto* ref :
         {&m_AdmobInterButton, &m_AdmanagerInterButton, &m_AdmobRewardButton, &m_AdManagerRewardButton}) {
        *ref = map.Remap(*ref);
    }
    for (auto* ref : {&m_AdsVolumeLabel, &m_FrameRateLabel, &m_ScreenSizeLabel, &m_lbSelectStage,
                      &m_PossibleStartLevelLabel}) {
        *ref = map.Remap(*ref);
    }
    for (auto& button : m_HandlerButtons) {
        button = map.Remap(button);
    }
    for (auto& button : m_TabButtons) {
        button = map.Remap(button);
    }
}

}  // namespace kx
