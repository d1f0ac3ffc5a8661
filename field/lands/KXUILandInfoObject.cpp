/*
 * Draws one land, answers taps on it and shows its gold progress. Set and SetBuildingInfo only
 * store values; UpdateUI turns them into visible groups and text, and UpdateDepth layers the
 * sprites by the cell's local y, so it has to run after the cell is positioned. Each frame, Update
 * compares the time since the gold start with the interval and the building's cap to drive the
 * badges and the coin animation. A tap arrives from the building object and can lead to a server
 * request, a balloon or a toast.
 */
#include "field/lands/KXUILandInfoObject.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "field/buildings/KXUIBuildingObject.h"
#include "field/goods/KXUIGoodsInfo.h"
#include "field/links/FieldPrompts.h"
#include "field/sound/SfxPost.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/time/TimeHelper.h"
#include "localserver/packets/GoldPackets.h"
#include "localserver/rules/LocalGoldRewardRules.h"
#include "localserver/server/ServerRequestApi.h"
#include "localserver/state/UserProgressQuery.h"
#include "tables/records/ContentsRecords.h"
#include "tables/records/ItemRecords.h"
#include "uikit/buttons/UIButton.h"
#include "uikit/depth/KXUIWidgetDepthController.h"
#include "uikit/tutorial/KXTutorialFocusObject.h"

namespace kx {

using engine::Node;
using engine::Vec3;
using engine::ui::UISprite;

namespace {

UISprite* AddSprite(Node& parent, const std::string& name, const std::string& sprite, int width, int height,
                    int depth) {
    auto* widget = parent.CreateChild(name)->AddComponent<UISprite>();
    widget->spriteName = sprite;
    widget->SetDimensions(width, height);
    widget->SetDepth(depth);
    return widget;
}

// Halves to even, as the depth and size rules round.
int RoundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

KXUILandInfoObject* KXUILandInfoObject::CreateInstance(Node& parent) {
    Node* node = parent.CreateChild("UILandInfoObject");
    // Built inactive: the components wake up once their parts exist.
    node->SetActive(false);
    auto* cell = node->AddComponent<KXUILandInfoObject>();
    const int size = cell->m_DefaultLandSize;
    cell->m_LandWidget = node->AddComponent<engine::ui::UIWidget>();
    cell->m_LandWidget->SetDimensions(size, size);
    cell->m_LandSprite = AddSprite(*node, "Land", "Field_Land", size, size, 0);
    cell->m_DontBuyGroup = &AddSprite(*node, "Owned", "Field_LandOwned", size - 12, size - 12, 1)->GetNode();
    cell->m_BuyGroup = node->CreateChild("BuyGroup");
    UISprite* buyButton = AddSprite(*cell->m_BuyGroup, "BuyButton", "Field_LandBuy", size - 40, 70, 2);
    buyButton->GetTransform().SetLocalPosition({0, -50, 0});
    cell->m_Button = buyButton->GetNode().AddComponent<UIButton>();
    cell->m_GoldPriceGroup = &AddSprite(*cell->m_BuyGroup, "GoldPrice", "Goods_Gold", 40, 40, 3)->GetNode();
    cell->m_MaterialPriceGroup =
        &AddSprite(*cell->m_BuyGroup, "MaterialPrice", "Goods_Material", 40, 40, 3)->GetNode();
    cell->m_GoldPriceGroup->GetTransform().SetLocalPosition({-60, -50, 0});
    cell->m_MaterialPriceGroup->GetTransform().SetLocalPosition({-60, -50, 0});
    Node* priceNode = cell->m_BuyGroup->CreateChild("Price");
    priceNode->GetTransform().SetLocalPosition({20, -50, 0});
    cell->m_BuyPriceLabel = priceNode->AddComponent<engine::ui::UILabel>();
    cell->m_BuyPriceLabel->SetDimensions(120, 50);
    cell->m_BuyPriceLabel->SetFontSize(32);
    cell->m_BuyPriceLabel->SetDepth(4);
    // Outlined, so the price reads on the wooden sign.
    cell->m_BuyPriceLabel->effectStyle = engine::ui::UILabel::Effect::Outline;
    cell->m_BuyPriceLabel->effectColor = {0.25f, 0.15f, 0.08f, 1};
    // The sign, its goods icons and the price keep their own layers as the land's depth moves them.
    cell->m_BuyDepthController = cell->m_BuyGroup->AddComponent<KXUIWidgetDepthController>();
    cell->m_BuyDepthController->CalcWidgetList();
    cell->m_BuildingObject = KXUIBuildingObject::Build(*node, size);
    cell->m_BuildingObject->SetTapHandler([cell] { cell->OnClickBuyLand(); });
    cell->m_GoldIncAnimObject = &AddSprite(*node, "GoldIncAnim", "Field_GoldInc", 48, 48, 8)->GetNode();
    cell->m_GoldIncAnimObject->GetTransform().SetLocalPosition({-60, 60, 0});
    cell->m_GoldIncAnimObject->SetActive(false);
    node->SetActive(true);
    return cell;
}

bool KXUILandInfoObject::Set(int32_t buyPrice, int32_t landId, bool isOwn, bool isShow, uint32_t buildingId,
                             int64_t makeGoldStartTimeSec) {
    buyPrice_ = buyPrice;
    landId_ = landId;
    isOwn_ = isOwn;
    isShow_ = isShow;
    SetBuildingInfo(buildingId, makeGoldStartTimeSec);
    return true;
}

void KXUILandInfoObject::SetBuildingInfo(uint32_t buildingId, int64_t makeGoldStartTimeSec) {
    buildingId_ = buildingId;
    makeGoldStartTimeSec_ = makeGoldStartTimeSec;
    // Id 0 means no building and skips the lookup. An id that finds no building leaves the cap at
    // 0, so the land counts as full as soon as the interval has passed.
    const KXItemData_Building* building =
        buildingId == 0 ? nullptr : LocalGoldRewardRules::FindBuilding(buildingId);
    maxGoldTimeSec_ = building ? building->MaxGoldGetTimeSec : 0;
}

void KXUILandInfoObject::UpdateUI() {
    // Stays active even on an empty or unowned land, because its tap handler is the way into
    // OnClickBuyLand; only its root is switched off below.
    m_BuildingObject->SetActive(true);
    m_BuildingObject->Set(isOwn_, landId_, buildingId_, makeGoldStartTimeSec_);
    m_BuildingObject->UpdateUI();
    m_BuildingObject->SetActiveRoot(buildingId_ != 0 && isOwn_);
    m_Button->SetIsEnabled(!isOwn_);
    m_DontBuyGroup->SetActive(isOwn_);
    m_BuyGroup->SetActive(!isOwn_);
    // Must follow the ownership switches above, which it overrides: while buying is closed, an
    // unowned land shows neither the sign nor the owned mark.
    if (!UserProgressQuery::CanBuyLand() && !isOwn_) {
        m_Button->SetIsEnabled(false);
        m_BuyGroup->SetActive(false);
        m_DontBuyGroup->SetActive(false);
    }
    // Lands are paid for in material, the balance BuyLand tests, so the gold icon stays off.
    m_GoldPriceGroup->SetActive(false);
    m_MaterialPriceGroup->SetActive(true);
    m_BuyPriceLabel->SetText(UIDisplayUtil::FormatBigNumber(buyPrice_));
}

void KXUILandInfoObject::UpdateDepth() {
    // Lower rows get higher depths and so draw in front: y 0 gives -500 / -20 = 25, y -210 gives
    // 35.5, rounded to 36, and y -420 gives 46.
    const int depth =
        RoundHalfEven((m_CalcDepthAdjustHeight + GetTransform().GetLocalPosition().y) / m_CalcDepthFactorEx);
    m_BuildingObject->SetDepth(depth);
    m_LandSprite->SetDepth(depth);
    m_DontBuyGroup->GetComponent<UISprite>()->SetDepth(depth + 1);
    m_BuyDepthController->ModDepth(depth);
}

void KXUILandInfoObject::SetLocalPosition(Vec3 position) {
    GetTransform().SetLocalPosition(position);
}

void KXUILandInfoObject::SetWidgetScale(float scale) {
    // Starts from the default size each time, so repeated calls do not compound: 1.1 gives 220
    // whether or not another scale came first.
    const int size = RoundHalfEven(static_cast<float>(m_DefaultLandSize) * scale);
    m_LandSprite->SetDimensions(size, size);
    m_LandWidget->SetDimensions(size, size);
    m_BuildingObject->SetWidgetScale(scale, size);
}

void KXUILandInfoObject::AddTutorialBuildingFocusComponent(const std::string& name) {
    m_BuildingObject->SetTutorialFocusName(name);
}

void KXUILandInfoObject::AddTutorialLandFocusComponent(const std::string& name) {
    KXTutorialFocusObject::SetFocusName(GetNode(), name);
}

const std::string& KXUILandInfoObject::GetTutorialFocusName() const {
    return KXTutorialFocusObject::FocusNameOf(GetNode());
}

void KXUILandInfoObject::SetActive(bool active) {
    GetNode().SetActive(active);
}

bool KXUILandInfoObject::GetActive() const {
    return GetNode().IsActiveSelf();
}

void KXUILandInfoObject::OnEnable() {
    // Runs on waking, so the coin icon must already exist; CreateInstance keeps the node inactive
    // until it does.
    DrawCoinCountdown();
    m_GoldIncAnimObject->SetActive(false);
}

void KXUILandInfoObject::DrawCoinCountdown() {
    coinCountdown_ = engine::Random::Range(m_GoldIncAnimPlayDelayTimeMin, m_GoldIncAnimPlayDelayTimeMax);
}

float KXUILandInfoObject::ElapsedSinceGoldStart() const {
    // Subtracted before the cast, since clock values in seconds are too large for a float to hold
    // exactly. A start time ahead of the clock gives a negative result.
    return static_cast<float>(TimeHelper::GetLocalNowSeconds() - makeGoldStartTimeSec_);
}

void KXUILandInfoObject::Update() {
    const float elapsed = ElapsedSinceGoldStart();
    UpdateGoldBadges(elapsed);
    UpdateGoldAnimation(elapsed);
}

void KXUILandInfoObject::UpdateGoldBadges(float elapsed) {
    const auto* contents = SingletonHelper<KXContentsCommonCategory>::Instance();
    const float interval = contents ? contents->BuildingGetGoldIntervalTimeSec : 0;
    // The building test is needed because an empty land can carry start time 0, which makes the
    // elapsed time huge. With an interval of 10 and a cap of 60, 5 seconds shows nothing, 10 shows
    // the collect badge and 60 adds the full one.
    if (buildingId_ != 0 && elapsed >= interval) {
        m_BuildingObject->SetActiveGoldGetUIGroup(true);
        m_BuildingObject->SetActiveGoldMaxUIGroup(elapsed >= maxGoldTimeSec_);
    } else {
        m_BuildingObject->SetActiveGoldGetUIGroup(false);
    }
}

void KXUILandInfoObject::UpdateGoldAnimation(float elapsed) {
    const auto* contents = SingletonHelper<KXContentsCommonCategory>::Instance();
    const float interval = contents ? contents->BuildingGetGoldIntervalTimeSec : 0;
    // The cap alone is not enough: below the interval the land is not full, even with a cap of 0.
    const bool full = elapsed >= interval && elapsed >= maxGoldTimeSec_;
    // Returning here pauses the countdown instead of resetting it, so after a drag it goes on from
    // where it stopped.
    if (buildingId_ == 0 || m_BuildingObject->IsDragging() || m_GoldIncAnimObject->IsActiveSelf() || full) {
        return;
    }
    coinCountdown_ -= TimeHelper::GetDeltaTime();
    if (coinCountdown_ <= 0) {
        m_GoldIncAnimObject->SetActive(true);
        DrawCoinCountdown();
    }
}

void KXUILandInfoObject::OnClickBuyLand() {
    if (isOwn_) {
        CollectGold();
    } else {
        BuyLand();
    }
}

void KXUILandInfoObject::CollectGold() {
    if (LocalGoldRewardRules::CanCollectLandGold(landId_)) {
        engine::Ref<engine::Component> self(this);
        // The reply reaches the cell through the Ref and plays nothing if that comes back null,
        // the packet is of another type or the request failed.
        ServerRequestApi::GetLandGold(landId_, [self](ServerPacket& response) {
            auto* cell = static_cast<KXUILandInfoObject*>(self.Get());
            const auto* gold = dynamic_cast<const GetLandGoldResponse*>(&response);
            if (cell && gold && response.IsSuccess) {
                KXUIGoodsInfo::PlayGoldDirect(cell->m_BuildingObject->GetGoldGetUIWorldPos(), gold->EarnGold,
                                              kGoldFlySeconds, [] {});
            }
        });
        return;
    }
    if (buildingId_ == 0) {
        return;
    }
    // Both offsets are in the parent's space, so they are added first and turned into a world
    // point together.
    const Vec3 top = GetTransform().GetLocalPosition() + m_BuildingObject->GetMainIconLocalTopPos();
    Node* parent = GetNode().GetParent();
    const Vec3 world = parent ? parent->GetTransform().TransformPoint(top) : top;
    FieldPrompts::ShowBuildingBalloon(buildingId_, UserProgressQuery::GetBestBuildingLevel(), world);
}

void KXUILandInfoObject::BuyLand() {
    // Tested here as well, because hiding the sign does not stop a tap that comes through the
    // building object.
    if (!UserProgressQuery::CanBuyLand()) {
        return;
    }
    // A balance equal to the price is enough. The price is the one last given to Set.
    if (UserProgressQuery::GetMaterial() < buyPrice_) {
        FieldPrompts::ShowNotEnoughGoldToast();
        return;
    }
    // Captures nothing of the cell, so it does not matter whether the cell still exists. The new
    // ownership shows only after a later Set and UpdateUI.
    ServerRequestApi::BuyLand(landId_, [](ServerPacket& response) {
        if (response.IsSuccess) {
            SfxPost::Play(IngameSoundType::Field_BuyLand);
        }
    });
}

}  // namespace kx
