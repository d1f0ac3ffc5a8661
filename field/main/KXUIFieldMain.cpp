/*
 * Builds the town screen and keeps one registered instance that callers show, refresh and hide.
 * Create makes the parts, Initialize supplies the stage callback, and InitShow brings the widgets
 * in line with saved progress. Taps go out as popups, ads or ServerRequestApi calls whose answers
 * return to callbacks; the three ways to gain a building meet in PresentNewBuilding. Land views
 * are left to KXUILandInfo and the shop strip to its item list. Several callbacks hold an
 * engine::Ref to the screen and test it before touching members, because the answer may come after
 * the screen is gone.
 */
#include "field/main/KXUIFieldMain.h"

#include <algorithm>

#include "app/core/scenes/ILoadingScreen.h"
#include "app/core/ui/KXCommonBG.h"
#include "boardview/tuning/BoardViewTuning.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "field/buildings/KXUIBuildingObject.h"
#include "field/goods/KXUIGoodsInfo.h"
#include "field/lands/KXUIFieldGround.h"
#include "field/lands/KXUILandInfo.h"
#include "field/lands/KXUILandInfoObject.h"
#include "field/links/FieldPlatform.h"
#include "field/links/FieldPrompts.h"
#include "field/links/IFieldTutorial.h"
#include "field/main/FieldButton.h"
#include "field/main/KXUIFieldMain_Stage.h"
#include "field/messages/UpdateLandUIObjectOnceMessage.h"
#include "field/shop/KXUIBuildingShopItemList.h"
#include "field/shop/KXUIBuildingShopItemObject.h"
#include "field/sound/SfxPost.h"
#include "field/widgets/KXUIFieldAchieveHighBuildingUI.h"
#include "field/widgets/KXUIFieldBuildingBoost.h"
#include "field/widgets/KXUIFieldGoldBoost.h"
#include "field/widgets/KXUIFieldMakeDefaultBuildingBtn.h"
#include "foundation/env/AppEnvironment.h"
#include "foundation/messaging/MessagePost.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/text/TextLookup.h"
#include "localserver/packets/GoldPackets.h"
#include "localserver/packets/LandPackets.h"
#include "localserver/rules/GameUtil.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/server/ServerRequestApi.h"
#include "localserver/state/UserProgressQuery.h"
#include "tables/TagFormatError.h"
#include "tables/records/ContentsRecords.h"
#include "tables/records/EventRecords.h"
#include "tables/records/FieldRecords.h"
#include "tables/records/StageCategory.h"
#include "uikit/tutorial/KXTutorialFocusObject.h"
#include "uikit/tutorial/KXTutorialIgnoreClickButton.h"

namespace kx {

using engine::Node;
using engine::Vec3;

namespace {

constexpr int kPanelDepth = 10;
// Where lands may stand: inside the side buttons, under the goods bar and above the bottom buttons.
constexpr engine::ui::Rect kLandArea{-250, -440, 250, 545};

// The fields that the three new-building answers share.
struct NewBuildingAnswer {
    bool success = false;
    // Error is also what remains when the packet is none of the three expected types, so such a
    // failure takes the general failure branches of PresentNewBuilding.
    BuildingPlaceFailType failType = BuildingPlaceFailType::Error;
    int32_t landId = 0;
    // PresentNewBuilding flies madeBuildingId to the land, but puts buildingId into the land
    // update on arrival.
    uint32_t madeBuildingId = 0;
    uint32_t buildingId = 0;
    int64_t goldStartTimeSec = 0;
    int32_t earnGold = 0;
    bool merged = false;
};

// Copies the fields when the packet really is a Response; otherwise returns false and leaves
// answer untouched, so the caller can try the next type. The template relies on the answers using
// the same field names.
template <class Response>
bool ReadAnswer(ServerPacket& packet, NewBuildingAnswer& answer) {
    const auto* r = dynamic_cast<const Response*>(&packet);
    if (r == nullptr) {
        return false;
    }
    // These values fill NewBuildingAnswer by position, so their order must follow its declaration.
    // MakeBuildingID and BuildingID stand side by side, and swapping them would put the wrong
    // building on the land.
    answer = {r->IsSuccess,      r->ErrorCode,  r->MakeLandID,
              r->MakeBuildingID, r->BuildingID, r->StartMakeGoldTimeSec,
              r->EarnGold,       r->IsMerged};
    return true;
}

// The && chain stops at the first type that matches, so at most one ReadAnswer call writes into
// answer.
NewBuildingAnswer ReadNewBuildingAnswer(ServerPacket& packet) {
    NewBuildingAnswer answer;
    if (!ReadAnswer<MakeDefaultBuildingResponse>(packet, answer) &&
        !ReadAnswer<BuyBuildingResponse>(packet, answer)) {
        ReadAnswer<MakeAdsBuildingShopBuildingResponse>(packet, answer);
    }
    // Taken from the base packet, so the flag is right even when no cast matched and the other
    // fields still hold their defaults.
    answer.success = packet.IsSuccess;
    return answer;
}

std::string Text(uint32_t id) {
    return TextLookup::GetText(id).value_or("");
}

// The difficulty of the stage that the normal field row of the level plays; Normal when the row or
// its stage cannot be read (entering the stage then reports the fault).
StageDifficulty NormalStageDifficulty(int32_t level) {
    const auto* fields = SingletonHelper<KXFieldCategory>::Instance();
    const KXFieldData* row =
        fields != nullptr ? fields->GetFieldByLevel(FieldListKind::Normal, level) : nullptr;
    auto* stages = SingletonHelper<KXStageCategory>::Instance();
    if (row == nullptr || stages == nullptr) {
        return StageDifficulty::Normal;
    }
    // Looking up the stage may throw TagFormatError. Catching it here keeps the screen usable: the
    // stage button still gets a label and a level, only with Normal difficulty.
    try {
        const KXStageData* stage = stages->GetStageByUID(row->StageMapUID);
        return stage != nullptr ? stage->StageType : StageDifficulty::Normal;
    } catch (const TagFormatError& error) {
        engine::Log::Warning(std::string("the next stage's file cannot be read: ") + error.what());
        return StageDifficulty::Normal;
    }
}

}  // namespace

// Returns the registered instance when there is one; parent is then ignored, and moving the screen
// takes a call to SetParent.
KXUIFieldMain* KXUIFieldMain::Create(Node* parent) {
    if (instance_) {
        return instance_;
    }
    Node* root = parent ? parent->CreateChild("UIFieldMain") : Node::Create("UIFieldMain");
    // Built inactive: the components wake up once their parts exist.
    root->SetActive(false);
    root->AddComponent<engine::ui::UIPanel>()->SetDepth(kPanelDepth);
    // Registered before the layout is built, so Get already returns this instance while
    // BuildLayout runs. The parts are still null at that point.
    instance_ = root->AddComponent<KXUIFieldMain>();
    instance_->BuildLayout();
    // Must come after BuildLayout: activation leads to OnEnable, whose routine uses
    // m_AchievementGuideGroup without a null check.
    root->SetActive(true);
    return instance_;
}

// Creates the parts in dependency order. The ground needs the land grid, AddButton needs
// m_ButtonBar, and the guide mark hangs under the achievement button, so moving one of these up
// would use a null pointer.
void KXUIFieldMain::BuildLayout() {
    Node& root = GetNode();
    // The ground of the map: the common background, in the field's colour once shown.
    m_CommonBGLoader = root.CreateChild("CommonBG")->AddComponent<KXCommonBGLoader>();
    m_UILandInfo = KXUILandInfo::Build(root);
    m_UILandInfo->GetTransform().SetLocalPosition({0, 120, 0});
    m_Ground = KXUIFieldGround::Build(root, *m_UILandInfo, kLandArea);
    m_NormalStage = KXUIFieldMain_Stage::Build(root);
    m_NormalStage->GetTransform().SetLocalPosition({0, -540, 0});
    m_FieldMakeDefaultBuildBtn = KXUIFieldMakeDefaultBuildingBtn::Build(root);
    m_FieldMakeDefaultBuildBtn->GetTransform().SetLocalPosition({-260, -520, 0});
    FieldButton::Attach(m_FieldMakeDefaultBuildBtn->GetNode(), 150, [this] { OnClickMakeDefaultBuilding(); });
    KXTutorialFocusObject::SetFocusName(m_FieldMakeDefaultBuildBtn->GetNode(),
                                        KXUIFieldMakeDefaultBuildingBtn::kTutorialFocusName);
    // A child of the button, so new free buildings start their flight from wherever the button
    // stands. OnClickMakeDefaultBuilding reads its world position at the tap.
    m_DefaultFreeGoldStartPosTransform = m_FieldMakeDefaultBuildBtn->GetNode().CreateChild("FlightStart");
    m_BuildingShopGroup = root.CreateChild("BuildingShop");
    m_ShopItemList = KXUIBuildingShopItemList::Build(*m_BuildingShopGroup);
    m_ShopItemList->GetTransform().SetLocalPosition({0, -330, 0});
    m_ButtonBar = root.CreateChild("Buttons");
    AddButton("OpenBuildingShop", "Field_BtnShop", {260, -520, 0}, [this] { OnClickOpenBuildingShop(); });
    m_DailyRewardGroup =
        AddButton("DailyReward", "Field_BtnDaily", {-300, 480, 0}, [this] { OnClickDailyReward(); });
    m_AchievementUIGroup =
        AddButton("Achievement", "Field_BtnAchievement", {-300, 370, 0}, [this] { OnClickAchievement(); });
    auto* guide = m_AchievementUIGroup->CreateChild("Guide")->AddComponent<engine::ui::UISprite>();
    guide->spriteName = "Field_AlarmMark";
    guide->SetDimensions(30, 30);
    guide->SetDepth(5);
    guide->GetTransform().SetLocalPosition({35, 35, 0});
    m_AchievementGuideGroup = &guide->GetNode();
    AddButton("Setting", "Field_BtnSetting", {300, 480, 0}, [this] { OnClickSetting(); });
    // The empty sprite name makes AddButton skip the face; KXUIFieldGoldBoost then builds on the
    // bare node.
    Node* goldBoost = AddButton("GoldBoostButton", "", {300, 370, 0}, [this] { OnClickGetGoldBoost(); });
    m_GoldBoost = KXUIFieldGoldBoost::Build(*goldBoost);
    m_BuildingBoost = KXUIFieldBuildingBoost::Build(*m_ButtonBar, [this] { OnClickGetBuildingBoost(); });
    m_BuildingBoost->GetTransform().SetLocalPosition({300, 260, 0});
    AddButton("FreeBuildingUpgrade", "Field_BtnUpgrade", {-300, 150, 0},
              [this] { OnClickFreeBuildingMakeCountUpgrade(); });
    m_AdsRemoveButtonGroup =
        AddButton("AdsRemove", "Field_BtnAdsRemove", {300, 150, 0}, [this] { OnClickBuyAdsRemove(); });
    if (AppEnvironment::IsToolMode) {
        m_TestButton = AddButton("Test", "Field_BtnTest", {-300, 260, 0}, [this] { OnClickTest(); });
    }
    m_AchieveHighBuildingUI = KXUIFieldAchieveHighBuildingUI::Build(root);
    // In the left column under its buttons, clear of the lands, which would draw over its captions.
    m_AchieveHighBuildingUI->GetTransform().SetLocalPosition({-300, 40, 0});
    m_BuildingShopGroup->SetActive(true);
    // The list reports taps through these three callbacks: the ads building to be placed, the ad
    // to be watched, and an ordinary item to be bought with its shop id.
    m_ShopItemList->Initialize(
        [this] { OnClickMakeAdsBuildingShopBuilding(); }, [this] { OnClickBuildingShopAds(); },
        [this](KXUIBuildingShopItemObject& item, uint32_t id) { OnClickBuyItem(item, id); });
    // Buttons that lead away from the town stay still while a tutorial step is shown.
    for (Node* button :
         {m_DailyRewardGroup, m_AchievementUIGroup, m_ButtonBar->Find("Setting"), m_AdsRemoveButtonGroup}) {
        button->AddComponent<KXTutorialIgnoreClickButton>();
    }
}

// Needs m_ButtonBar to exist. The returned node belongs to the bar, and its name is what later
// Find calls use.
Node* KXUIFieldMain::AddButton(const std::string& name, const std::string& sprite, Vec3 position,
                               std::function<void()> handler) {
    Node* node = m_ButtonBar->CreateChild(name);
    node->GetTransform().SetLocalPosition(position);
    if (!sprite.empty()) {
        auto* face = node->AddComponent<engine::ui::UISprite>();
        face->spriteName = sprite;
        face->SetDimensions(100, 100);
        face->SetDepth(1);
    }
    FieldButton::Attach(*node, 100, std::move(handler));
    return node;
}

void KXUIFieldMain::OnDestroy() {
    // Only the registered instance clears the pointer. After FreeInstance and a new Create, the
    // late destruction of the old screen must not unregister the new one.
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void KXUIFieldMain::SetParent(Node* parent) {
    GetNode().SetParent(parent, false);
}

void KXUIFieldMain::SetActive(bool active) {
    GetNode().SetActive(active);
}

// Only hides the node. Parts, callback and instance_ stay, so the next Create returns this same
// screen.
void KXUIFieldMain::Release() {
    GetNode().SetActive(false);
}

// Needs the parts from Create. Replaces the stage callback on each call and gives the background,
// if it is loaded, the in-game colour, from which PlayBGDirect can later blend to the field
// colour. It returns true in every case.
bool KXUIFieldMain::Initialize(StageCallback stageCallback) {
    stageCallback_ = std::move(stageCallback);
    GetNode().SetActive(true);
    m_UILandInfo->Initialize();
    m_BuildingBoost->Initialize();
    m_FieldMakeDefaultBuildBtn->Initialize();
    UpdateAchievementHighBuildingUI();
    if (KXCommonBG* background = m_CommonBGLoader->GetCommonBG()) {
        background->SetBGTextureColor(BoardViewTuning().m_IngameBGColor);
    }
    return true;
}

// Refreshes what depends on progress made since the last visit: the stage button, the side
// buttons, the lands and the shop.
void KXUIFieldMain::InitShow() {
    UpdateStageEnterUI();
    const auto* contents = SingletonHelper<KXContentsCommonCategory>::Instance();
    const int32_t best = UserProgressQuery::GetBestClearLevel();
    // Reaching the start level itself is enough: with a start level of 10, a best clear of 10
    // shows the button and 9 hides it. Without the contents table both groups stay hidden.
    m_DailyRewardGroup->SetActive(contents && best >= contents->DailyRewardStartStageLevel);
    m_AchievementUIGroup->SetActive(contents && best >= contents->AchievementUIShowClearLevel);
    UpdateRemoveAdsButton();
    UpdateLandUIObjectAll();
    m_Ground->ResetScroll();
    UpdateBuildingShopItemList();
    // The strip is closed after its refresh, so each visit starts with the shop shut, whatever
    // state the last one left.
    m_ShopItemList->ForceHide();
}

void KXUIFieldMain::PlayShowAnimation() {
    GetNode().SetActive(true);
    PlayBGDirect();
}

void KXUIFieldMain::PlayBGDirect() {
    KXCommonBG* background = m_CommonBGLoader->GetCommonBG();
    if (background == nullptr) {
        return;
    }
    const GamePropertyValues& settings = BoardViewTuning();
    const ILoadingScreen* loading = ILoadingScreen::Current();
    // Alpha 0 stands for "no colour to continue from". It is used when there is no loading screen,
    // and the test below then starts the blend from the in-game colour instead.
    const engine::ui::Color loadingColor =
        loading != nullptr ? loading->GetBGTextureColor() : engine::ui::Color{1, 1, 1, 0};
    const engine::ui::Color from = loadingColor.a > 0 ? loadingColor : settings.m_IngameBGColor;
    background->PlayBGTextureColorEx(from, settings.m_FieldBGColor, settings.m_BGDirectDuration);
}

engine::ui::Color KXUIFieldMain::GetCommonBGColor() const {
    const KXCommonBG* background = m_CommonBGLoader->GetCommonBG();
    return background != nullptr ? background->GetBGColor() : engine::ui::Color{1, 1, 1, 0};
}

// Closes the shop strip but leaves the screen's node active; hiding it is up to Release or
// SetActive.
void KXUIFieldMain::PlayHideAnimation() {
    m_ShopItemList->ForceHide();
}

void KXUIFieldMain::OnEnable() {
    StartRoutine(AchievementGuideCheck());
}

// Polls the goal state every 0.2 seconds, about five times a second, so the mark follows
// achievements without other code having to report them. The loop has no exit of its own.
engine::Routine KXUIFieldMain::AchievementGuideCheck() {
    while (true) {
        m_AchievementGuideGroup->SetActive(LocalUserDataRules::HasAchievementGoal());
        co_await engine::WaitSeconds{kAchievementCheckSeconds};
    }
}

// The grid is updated first, then the ground is asked to keep it inside, so that the second step
// works on the current lands. The free-building button is refreshed with them.
void KXUIFieldMain::UpdateLandUIObjectAll() {
    m_UILandInfo->UpdateUI();
    m_Ground->KeepInside();
    m_FieldMakeDefaultBuildBtn->UpdateUI();
}

void KXUIFieldMain::UpdateLandInfoObjectOnce(int32_t landId, uint32_t buildingId,
                                             int64_t makeGoldStartTimeSec) {
    m_UILandInfo->UpdateLandInfoObjectOnce(landId, buildingId, makeGoldStartTimeSec);
}

Vec3 KXUIFieldMain::GetBuildingDragWorldPos(int32_t landId) const {
    return m_UILandInfo->GetBuildingDragWorldPos(landId);
}

void KXUIFieldMain::BackToParentWorldMoveTween(int32_t landId, Vec3 worldPosition) {
    m_UILandInfo->BackToParentWorldMoveTween(landId, worldPosition);
}

void KXUIFieldMain::PlayScaleBuildingObject(int32_t landId) {
    m_UILandInfo->PlayScaleBuildingObject(landId);
}

void KXUIFieldMain::AddTutorialBuildingFocusComponent(int32_t landId, const std::string& name) {
    m_UILandInfo->AddTutorialBuildingFocusComponent(landId, name);
}

void KXUIFieldMain::IncDragLockerObjectCount() {
    m_UILandInfo->IncDragLockerObjectCount();
}

void KXUIFieldMain::DecDragLockerObjectCount() {
    m_UILandInfo->DecDragLockerObjectCount();
}

void KXUIFieldMain::UpdateBuildingShopItemList() {
    m_ShopItemList->UpdateUIState(0);
}

void KXUIFieldMain::UpdateAchievementHighBuildingUI() {
    m_AchieveHighBuildingUI->UpdateUI();
}

void KXUIFieldMain::UpdateRemoveAdsButton() {
    m_AdsRemoveButtonGroup->SetActive(!LocalUserDataRules::IsOncePurchaseDone());
}

// At level 12 the button reads the stage text, a space and "12". Once all stages are cleared, the
// all-clear text replaces that and the difficulty is Normal, with no table lookup for a next
// stage.
void KXUIFieldMain::UpdateStageEnterUI() {
    const int32_t level = UserProgressQuery::GetNextStageLevel();
    const bool allCleared = UserProgressQuery::IsAllStagesCleared();
    const std::string name =
        allCleared ? Text(kAllClearedText) : Text(kStageText) + " " + std::to_string(level);
    const StageDifficulty difficulty = allCleared ? StageDifficulty::Normal : NormalStageDifficulty(level);
    m_NormalStage->SetInfo(level, FieldListKind::Normal, difficulty, name, [this](FieldListKind kind) {
        // The callback is read at the press, not when the info is set, so a later Initialize takes
        // effect without another refresh. With none set, a press does nothing.
        if (stageCallback_) {
            stageCallback_(kind);
        }
    });
    m_NormalStage->UpdateUIState();
}

void KXUIFieldMain::OnClickOpenBuildingShop() {
    m_ShopItemList->ToggleShowHide();
}

void KXUIFieldMain::OnClickMakeDefaultBuilding() {
    const Vec3 origin = m_DefaultFreeGoldStartPosTransform->GetTransform().GetPosition();
    // With no free building left, the tap is not wasted: it sends AddMakeDefaultBuildingTime and
    // refreshes the button on the answer. No building is placed on this path.
    if (GameUtil::GetFreeBuildingCount() < 1) {
        ServerRequestApi::AddMakeDefaultBuildingTime(
            [this](ServerPacket&) { m_FieldMakeDefaultBuildBtn->UpdateUI(); });
        return;
    }
    ServerRequestApi::MakeDefaultBuilding([this, origin](ServerPacket& response) {
        PresentNewBuilding(NewBuildingKind::Default, response, origin);
    });
}

void KXUIFieldMain::OnClickBuyItem(KXUIBuildingShopItemObject& item, uint32_t shopItemId) {
    // Read before the request, because the callback keeps only the position and not the item
    // reference. The flight thus starts where the item stood at the tap.
    const Vec3 origin = item.GetDirectWorldPos();
    ServerRequestApi::BuyBuilding(shopItemId, [this, origin](ServerPacket& response) {
        PresentNewBuilding(NewBuildingKind::Shop, response, origin);
    });
}

void KXUIFieldMain::OnClickMakeAdsBuildingShopBuilding() {
    ServerRequestApi::MakeAdsBuildingShopBuilding([this](ServerPacket& response) {
        PresentNewBuilding(NewBuildingKind::Ads, response, m_ShopItemList->GetAdsItemObjectWorldPos());
    });
}

void KXUIFieldMain::OnClickBuildingShopAds() {
    // Both the ad and the request finish later, so the callbacks hold a Ref instead of a bare
    // pointer. The static_cast is valid because the Ref was made from this very object.
    engine::Ref<engine::Component> self(this);
    FieldPlatform::ShowRewardedAd(FieldPlatform::RewardReason::BuildingShop, [self](bool rewarded) {
        // An ad that was not rewarded ends here, before the server is asked for anything.
        if (!rewarded) {
            return;
        }
        ServerRequestApi::GetAdsBuildingShopReward([self](ServerPacket& response) {
            auto* main = static_cast<KXUIFieldMain*>(self.Get());
            const auto* reward = dynamic_cast<const GetAdsBuildingShopRewardResponse*>(&response);
            if (main && reward && response.IsSuccess) {
                main->m_ShopItemList->PlayAdsResultDirect(reward->BuildingItemID, reward->RewardDropID);
            }
        });
    });
}

// Shared end of the free, shop and ads paths. A failure picks a toast or popup and stops. A
// success plays the sound and refreshes the button or item it came from at once, while the land
// itself changes only when the flying building arrives.
void KXUIFieldMain::PresentNewBuilding(NewBuildingKind kind, ServerPacket& response, Vec3 origin) {
    const NewBuildingAnswer answer = ReadNewBuildingAnswer(response);
    if (!answer.success) {
        // Checked first because a full town can stop any of the three kinds. Other shop failures
        // are reported as too little gold whatever their code; other free or ads failures open the
        // data error popup.
        if (answer.failType == BuildingPlaceFailType::NotExistEmptyField) {
            UnlockLandBuying();
            FieldPrompts::ShowNoBuildingSpaceToast();
        } else if (kind == NewBuildingKind::Shop) {
            FieldPrompts::ShowNotEnoughGoldToast();
        } else {
            FieldPrompts::ShowDataErrorPopup();
        }
        return;
    }
    SfxPost::Play(kind == NewBuildingKind::Default ? IngameSoundType::Field_BuyFreeBuilding
                                                   : IngameSoundType::Field_BuyBuildingByShop);
    if (kind == NewBuildingKind::Default) {
        m_FieldMakeDefaultBuildBtn->UpdateUI();
    } else if (kind == NewBuildingKind::Shop) {
        UpdateBuildingShopItemList();
    } else {
        m_ShopItemList->UpdateAdsItemObjectUIState();
    }
    const Vec3 target = m_UILandInfo->GetBuildingUIWorldPos(answer.landId);
    engine::Ref<engine::Component> self(this);
    // The lambda copies answer and target because it runs when the flight lands, after response
    // may have gone. If the screen has been destroyed by then, it returns early and no merge
    // effect, land message or gold follows.
    KXUIGoodsInfo::PlayMoveBuildingDirect(
        answer.madeBuildingId, m_UILandInfo->GetLandScale(), origin, target, [self, kind, answer, target] {
            auto* main = static_cast<KXUIFieldMain*>(self.Get());
            if (main == nullptr) {
                return;
            }
            if (answer.merged) {
                KXUIGoodsInfo::PlayFieldMergeBuilding(target);
            }
            // Posted on arrival instead of with the answer, so the land does not show the building
            // while it is still in the air.
            auto message = std::make_shared<UpdateLandUIObjectOnceMessage>();
            message->LandId = answer.landId;
            message->BuildingId = answer.buildingId;
            message->MakeGoldStartTimeSec = answer.goldStartTimeSec;
            MessagePost::Post(message);
            if (answer.earnGold > 0) {
                main->m_UILandInfo->PlayGoldDirect(answer.landId, answer.earnGold);
            }
            // The order of the tests matters: TryCompleteStep changes the tutorial's state, so it
            // is reached only for shop purchases and while a tutorial runs. The next step starts
            // only if this purchase completed the current one.
            if (kind == NewBuildingKind::Shop && main->tutorial_ && main->tutorial_->IsTutorialRunning() &&
                main->tutorial_->TryCompleteStep(TutorialActionType::BuildingBuyComplete)) {
                main->tutorial_->StartCurrentStep();
            }
            main->PlayScaleBuildingObject(answer.landId);
        });
}

// Opens land buying the first time a building finds no room. It needs a tutorial, since it ends by
// reporting to one; without it the flag stays as it was and a later full town can try again.
void KXUIFieldMain::UnlockLandBuying() {
    if (tutorial_ == nullptr || UserProgressQuery::CanBuyLand()) {
        return;
    }
    // The flag is set before the lands are refreshed, so they are drawn from the new state, and
    // the tutorial hears of it last, when the screen is already up to date.
    LocalSaveManager::Get().GetAccount().UserData.IsCanBuyLand = 1;
    LocalSaveManager::Get().MarkDirty();
    UpdateLandUIObjectAll();
    tutorial_->ReportStartCondition(TutorialStartConditionType::BuyLand, 0, 0, 0);
}

void KXUIFieldMain::OnClickDailyReward() {
    const auto* daily = SingletonHelper<KXDailyRewardCategory>::Instance();
    const auto count = daily ? static_cast<int32_t>(daily->RewardList.size()) : 0;
    const int32_t today = LocalUserDataRules::GetTodayDailyRewardIndex();
    // Once today's reward is accepted, the popup opens on the next one, wrapping at the end of the
    // list. With 7 rewards and index 6 accepted, 7 % 7 gives 0. A negative index is raised to 0,
    // and an empty list gives 0 without dividing.
    const int32_t index = today + (LocalUserDataRules::IsDailyRewardAccepted() ? 1 : 0);
    FieldPrompts::ShowDailyRewardConfirmUI(count > 0 ? std::max(index % count, 0) : 0, 0);
}

void KXUIFieldMain::OnClickAchievement() {
    FieldPrompts::ShowAchievement();
}

void KXUIFieldMain::OnClickSetting() {
    FieldPrompts::ShowSetting();
}

// A boost that is not ready ignores the tap silently, while a town without buildings gets a toast.
// Both are checked before the popup opens, so the player is not offered a boost that cannot be
// used.
void KXUIFieldMain::OnClickGetGoldBoost() {
    if (!LocalUserDataRules::IsGoldBoostReady()) {
        return;
    }
    if (!LocalUserDataRules::HasAnyBuilding()) {
        FieldPrompts::ShowGoldBoostUnavailableToast();
        return;
    }
    engine::Ref<engine::Component> self(this);
    FieldPrompts::ShowGoldBoost([self] {
        ServerRequestApi::GetGoldBoost([self](ServerPacket& response) {
            auto* main = static_cast<KXUIFieldMain*>(self.Get());
            const auto* boost = dynamic_cast<const GetGoldBoostResponse*>(&response);
            if (main == nullptr || boost == nullptr || !response.IsSuccess) {
                return;
            }
            // Starts one gold flight per land in the answer, all without waiting for each other,
            // each from its building's current position.
            for (const LandGoldInfo& land : boost->LandGoldList) {
                KXUIGoodsInfo::PlayGoldDirect(main->m_UILandInfo->GetBuildingUIWorldPos(land.LandID),
                                              land.EarnGold, kGoldFlySeconds, [] {});
            }
        });
    });
}

void KXUIFieldMain::OnClickGetBuildingBoost() {
    engine::Ref<engine::Component> self(this);
    // The position handed over by the popup is not used; the reward is shown in a result popup
    // instead of flying from a point.
    FieldPrompts::ShowBuildingBoost([self](Vec3) {
        ServerRequestApi::GetBuildingBoost([self](ServerPacket& response) {
            const auto* boost = dynamic_cast<const GetBuildingBoostResponse*>(&response);
            if (boost == nullptr || !response.IsSuccess) {
                return;
            }
            // The boost's free copies wait in the shop, which shows the saved counts only when refreshed.
            if (auto* main = static_cast<KXUIFieldMain*>(self.Get())) {
                main->UpdateBuildingShopItemList();
            }
            // Outside the check for the screen, so the player still sees what was granted if the
            // screen has gone in the meantime.
            FieldPrompts::ShowGrantedReward(boost->BoostRewardInfo);
        });
    });
}

void KXUIFieldMain::OnClickFreeBuildingMakeCountUpgrade() {
    // Taken before the popup opens, because the confirm callback needs the old maximum to work out
    // the gain.
    const int32_t before = LocalUserDataRules::GetFreeBuildingMaxCount();
    engine::Ref<engine::Component> self(this);
    FieldPrompts::ShowFreeBuildingUpgrade([self, before] {
        auto* main = static_cast<KXUIFieldMain*>(self.Get());
        SfxPost::Play(IngameSoundType::Field_FreeBuildingLevelUpgrade);
        if (main) {
            // The animation gets the difference between new and old maximum, but at least 1: going
            // from 5 to 7 passes 2, and an unchanged count still passes 1.
            main->m_FieldMakeDefaultBuildBtn->PlayUpgradeAnimGroup(
                std::max(LocalUserDataRules::GetFreeBuildingMaxCount() - before, 1));
        }
    });
}

void KXUIFieldMain::OnClickBuyAdsRemove() {
    FieldPlatform::OpenInAppShop();
}

void KXUIFieldMain::OnClickTest() {
    FieldPrompts::ShowCheat();
}

}  // namespace kx
