/*
 * Shows the player's gold and material in a strip at the top of the screen and flies gains and new
 * buildings across the field. Create builds the nodes and sets instance_, which the static calls
 * work through; a flight asked for without it only runs its end callback. SetShown writes the
 * labels and keeps the shown values, which are separate from what the player holds: the tick
 * lowers them after spending, while landing pieces or an explicit set can raise them. Apply
 * switches between shown and hidden, and a stack of saved types lets a caller restore the earlier
 * one. The tick runs only once InitGoodsInfoType has started it.
 */
#include "field/goods/KXUIGoodsInfo.h"

#include <algorithm>

#include "engine/Destroy.h"
#include "engine/Node.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "field/main/KXUIFieldMain.h"
#include "field/sound/SfxPost.h"
#include "foundation/display/UIDisplayUtil.h"
#include "ingameui/effects/KXUIEffect.h"
#include "localserver/state/UserAccountData.h"
#include "localserver/state/UserDataStore.h"
#include "localserver/state/UserProgressQuery.h"
#include "uikit/screen/KXUIWidgetAnchorController.h"

namespace kx {

using engine::Node;
using engine::Vec3;
using engine::ui::UILabel;
using engine::ui::UISprite;

namespace {

constexpr int kPanelDepth = 50;
// The bar is a strip hanging from the top edge of the screen, its centre 60 units below it as the
// design (1280 units high, top edge at 640) draws it.
constexpr int kStripHeight = 120;
constexpr float kDesignTop = 640;

UISprite* AddSprite(Node& parent, const std::string& name, const std::string& sprite, int size, int depth) {
    auto* widget = parent.CreateChild(name)->AddComponent<UISprite>();
    widget->spriteName = sprite;
    widget->SetDimensions(size, size);
    widget->SetDepth(depth);
    return widget;
}

UILabel* AddLabel(Node& parent, const std::string& name, Vec3 position, int depth) {
    Node* node = parent.CreateChild(name);
    node->GetTransform().SetLocalPosition(position);
    auto* label = node->AddComponent<UILabel>();
    label->SetDimensions(200, 50);
    label->SetFontSize(36);
    label->SetDepth(depth);
    label->effectStyle = UILabel::Effect::Outline;
    return label;
}

// Zero and anything below it read "0", so -1, the value that stands for "nothing shown yet", never
// reaches the label as a number.
std::string ValueText(int64_t value) {
    return value <= 0 ? "0" : UIDisplayUtil::FormatBigNumber(value);
}

// Material counts as 0 while the store or its account section does not exist, so callers need no
// null check of their own.
int64_t PlayerMaterial() {
    UserDataStore* store = UserDataStore::Instance();
    UserAccountData* account = store ? store->GetSection<UserAccountData>() : nullptr;
    return account ? account->GetMaterial() : 0;
}

}  // namespace

// A screen taller than the design has its top edge above 640 units: the strip's top and bottom edges
// are anchored to the UI root's top every frame, so the bar stays at the top of any screen.
void KXUIGoodsInfo::AnchorToScreenTop(KXUIGoodsInfo& bar) {
    Node& root = *bar.m_RootObject;
    bar.m_AnchorWidget = root.AddComponent<engine::ui::UIWidget>();
    bar.m_AnchorWidget->SetDimensions(720, kStripHeight);
    // Both anchors are measured from the target's top edge (1), at 0 and -120 units: with the top
    // at 640 the strip spans 520 to 640, centred on the 580 that Create sets. The target is null
    // here because the controller is told to use the root.
    bar.m_AnchorWidget->topAnchor.Set(nullptr, 1, 0);
    bar.m_AnchorWidget->bottomAnchor.Set(nullptr, 1, -kStripHeight);
    bar.m_AnchorController = root.AddComponent<KXUIWidgetAnchorController>();
    bar.m_AnchorController->m_Widget = bar.m_AnchorWidget;
    bar.m_AnchorController->m_FindTargetType = AnchorFindTargetType::Root;
    bar.m_AnchorController->m_AnchorLinkType = AnchorLinkType::Column;
}

KXUIGoodsInfo* KXUIGoodsInfo::Create(Node* parent) {
    Node* root = parent ? parent->CreateChild("UIGoodsInfo") : Node::Create("UIGoodsInfo");
    root->GetTransform().SetLocalPosition({0, kDesignTop - kStripHeight / 2.0f, 0});
    root->AddComponent<engine::ui::UIPanel>()->SetDepth(kPanelDepth);
    auto* bar = root->AddComponent<KXUIGoodsInfo>();
    bar->m_RootObject = root;
    AnchorToScreenTop(*bar);
    bar->m_VisibleObject = root->CreateChild("Visible");
    bar->m_GoldGroup = bar->m_VisibleObject->CreateChild("GoldGroup");
    bar->m_GoldGroup->GetTransform().SetLocalPosition({-180, 0, 0});
    bar->m_MaterialGroup = bar->m_VisibleObject->CreateChild("MaterialGroup");
    bar->m_MaterialGroup->GetTransform().SetLocalPosition({180, 0, 0});
    for (auto [group, icon, name] :
         {std::tuple{bar->m_GoldGroup, &bar->m_GoldIconTransform, "Gold"},
          std::tuple{bar->m_MaterialGroup, &bar->m_MaterialIconTransform, "Material"}}) {
        // AddSprite makes squares, so the backing gets its real 300 by 70 size afterwards. Depths
        // 0, 2 and 3 put the icon and the value over the backing.
        AddSprite(*group, "BG", "Goods_BG", 300, 0)->SetDimensions(300, 70);
        UISprite* sprite = AddSprite(*group, "Icon", std::string("Goods_") + name, 64, 2);
        sprite->GetTransform().SetLocalPosition({-110, 0, 0});
        *icon = &sprite->GetNode();
    }
    bar->m_GoldLabel = AddLabel(*bar->m_GoldGroup, "Value", {30, 0, 0}, 3);
    bar->m_MaterialLabel = AddLabel(*bar->m_MaterialGroup, "Value", {30, 0, 0}, 3);
    bar->m_GoldAddedTween = bar->m_GoldLabel->GetNode().AddComponent<engine::ui::TweenScale>();
    bar->m_MaterialAddedTween = bar->m_MaterialLabel->GetNode().AddComponent<engine::ui::TweenScale>();
    // The bump starts a label at 1.2 times its size and settles it to 1 in 0.2 seconds. The tweens
    // start disabled so that nothing bumps until SetShown enables one.
    for (engine::ui::TweenScale* tween : {bar->m_GoldAddedTween, bar->m_MaterialAddedTween}) {
        tween->from = {1.2f, 1.2f, 1};
        tween->to = {1, 1, 1};
        tween->duration = 0.2f;
        tween->SetEnabled(false);
    }
    // The effect parent hangs from the root and not from Visible, so hiding the bar, which shifts
    // Visible and switches off its groups, leaves pieces already in the air alone.
    bar->m_GoldEffectParent = root->CreateChild("Effects");
    bar->effects_->Init(nullptr, bar->m_GoldEffectParent, bar->m_GoldEffectParent, bar);
    bar->effects_->SetSortingOrderBase(0);
    // Set last, because the static calls use the labels, icons and effect manager without checking
    // them one by one.
    instance_ = bar;
    return bar;
}

void KXUIGoodsInfo::Release() {
    if (KXUIGoodsInfo* bar = instance_) {
        // Cleared before the destroy, so a static call made while the node goes away finds no bar.
        instance_ = nullptr;
        engine::Destroy(&bar->GetNode());
    }
}

void KXUIGoodsInfo::OnDestroy() {
    HideEffects();
    effects_->Release();
    // Covers a bar destroyed by another route than Release, for example with its parent node. The
    // comparison keeps a bar that is no longer the instance from clearing its successor.
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void KXUIGoodsInfo::HideEffects() {
    if (m_GoldEffectParent == nullptr) {
        return;
    }
    // The effects are collected first and switched off in a second pass, so a child that leaves
    // the parent on deactivation cannot shift the indexes of the loop. The Ref yields null for an
    // effect that was destroyed in the meantime, and that one is skipped.
    std::vector<engine::Ref<KXUIEffect>> shown;
    for (size_t i = 0; i < m_GoldEffectParent->GetChildCount(); ++i) {
        if (auto* effect = m_GoldEffectParent->GetChild(i)->GetComponent<KXUIEffect>()) {
            shown.emplace_back(effect);
        }
    }
    for (const engine::Ref<KXUIEffect>& effect : shown) {
        if (KXUIEffect* live = effect.Get()) {
            live->SetActive(false);
        }
    }
}

void KXUIGoodsInfo::SetParent(Node* parent) {
    if (instance_) {
        instance_->GetNode().SetParent(parent, false);
    }
}

void KXUIGoodsInfo::ReActive() {
    if (instance_) {
        instance_->GetNode().SetActive(false);
        instance_->GetNode().SetActive(true);
    }
}

void KXUIGoodsInfo::Clear() {
    if (instance_) {
        // This ends the tick too, so the shown values no longer follow spending by themselves
        // until InitGoodsInfoType starts it again.
        instance_->StopAllRoutines();
        instance_->runningFlights_ = 0;
        instance_->HideEffects();
    }
}

bool KXUIGoodsInfo::InitGoodsInfoType(GoodsInfoType type) {
    if (!instance_) {
        return false;
    }
    instance_->Apply(type);
    // The old tick is stopped first so that repeated calls never leave two running. On an inactive
    // bar none is started, and a later call has to do it.
    instance_->StopRoutine(instance_->tick_);
    if (instance_->GetNode().IsActiveInHierarchy()) {
        instance_->tick_ = instance_->StartRoutine(instance_->TickRoutine());
    }
    return true;
}

void KXUIGoodsInfo::SetGoodsInfoType(GoodsInfoType type) {
    if (instance_) {
        instance_->Apply(type);
    }
}

// Saves the current type without changing it. With AllShow pushed and AllHide set afterwards, the
// pop brings AllShow back; pushes nest, and the last one in is the first restored.
void KXUIGoodsInfo::PushCurrGoodsInfoType() {
    if (instance_) {
        instance_->pushed_.push_back(instance_->type_);
    }
}

void KXUIGoodsInfo::PopLastGoodsInfoType() {
    if (instance_ && !instance_->pushed_.empty()) {
        const GoodsInfoType last = instance_->pushed_.back();
        instance_->pushed_.pop_back();
        instance_->Apply(last);
    }
}

// Forgets the saved types but leaves the bar as it stands, so a later pop does nothing.
void KXUIGoodsInfo::ClearPushGoodsInfoTypes() {
    if (instance_) {
        instance_->pushed_.clear();
    }
}

void KXUIGoodsInfo::Apply(GoodsInfoType type) {
    // Setting the current type again changes nothing, and it does not refresh the values either.
    if (type == type_) {
        return;
    }
    m_RootObject->SetActive(true);
    // Undoes the offset of an earlier AllHide. For None this is the only visible change, since the
    // groups keep the state they had.
    m_VisibleObject->GetTransform().SetLocalPosition({});
    if (type == GoodsInfoType::AllShow) {
        ShowGroup(m_GoldGroup, goldShown_, true);
        ShowGroup(m_MaterialGroup, materialShown_, true);
        type_ = type;
        UpdateGoodsUIValues();
    } else if (type == GoodsInfoType::AllHide) {
        m_VisibleObject->GetTransform().SetLocalPosition({0, kHiddenOffsetY, 0});
        ShowGroup(m_GoldGroup, goldShown_, false);
        ShowGroup(m_MaterialGroup, materialShown_, false);
    }
    type_ = type;
}

// The flag mirrors the state last set here and starts true, matching the freshly built groups, so
// a first AllShow leaves the nodes untouched.
void KXUIGoodsInfo::ShowGroup(Node* group, bool& shown, bool show) {
    if (shown == show) {
        return;
    }
    shown = show;
    group->SetActive(show);
}

void KXUIGoodsInfo::PlayShowAnimationAll() {
    if (instance_) {
        instance_->m_GoldGroup->SetActive(true);
        instance_->m_MaterialGroup->SetActive(true);
    }
}

void KXUIGoodsInfo::PlayHideAnimationAll() {
    if (instance_) {
        instance_->m_GoldGroup->SetActive(false);
        instance_->m_MaterialGroup->SetActive(false);
    }
}

void KXUIGoodsInfo::SetShown(Goods goods, int64_t value, bool bump) {
    int64_t& shown = goods == Goods::Gold ? shownGold_ : shownMaterial_;
    // With a bump, an unchanged value returns early, so the tween does not replay for nothing.
    // Without one the label is always rewritten. The shown values start at -1, so even a first 0
    // counts as a change.
    if (bump && value == shown) {
        return;
    }
    if (bump) {
        engine::ui::TweenScale* tween = goods == Goods::Gold ? m_GoldAddedTween : m_MaterialAddedTween;
        tween->SetEnabled(true);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    shown = value;
    (goods == Goods::Gold ? m_GoldLabel : m_MaterialLabel)->SetText(ValueText(value));
}

void KXUIGoodsInfo::InitGoldUI(int64_t gold) {
    if (instance_) {
        instance_->SetShown(Goods::Gold, gold, true);
    }
}

void KXUIGoodsInfo::InitMaterial(int64_t material) {
    if (instance_) {
        instance_->SetShown(Goods::Material, material, true);
    }
}

void KXUIGoodsInfo::SetCurrGold(int64_t gold) {
    if (instance_) {
        instance_->SetShown(Goods::Gold, gold, false);
    }
}

void KXUIGoodsInfo::SetCurrMaterial(int64_t material) {
    if (instance_) {
        instance_->SetShown(Goods::Material, material, false);
    }
}

// Unlike UpdateGoodsUIValues, this takes the player's value as it is, so it can raise the label as
// well as lower it, and it does so without a bump.
void KXUIGoodsInfo::SyncCurrGold() {
    SetCurrGold(UserProgressQuery::GetGold());
}

void KXUIGoodsInfo::SyncCurrMaterial() {
    SetCurrMaterial(PlayerMaterial());
}

void KXUIGoodsInfo::UpdateGoodsUIValues() {
    if (!instance_) {
        return;
    }
    const int64_t gold = UserProgressQuery::GetGold();
    // With 500 shown and 300 held the label drops to 300; with 800 held it stays at 500, leaving
    // the gain to the flying pieces or to a caller that sets it.
    if (gold < instance_->shownGold_) {
        instance_->SetShown(Goods::Gold, gold, true);
    }
    const int64_t material = PlayerMaterial();
    if (material < instance_->shownMaterial_) {
        instance_->SetShown(Goods::Material, material, true);
    }
}

// Checks at once and then every tenth of a second. The loop has no end of its own and runs until
// the routine is stopped.
engine::Routine KXUIGoodsInfo::TickRoutine() {
    while (true) {
        UpdateGoodsUIValues();
        co_await engine::WaitSeconds{kTickSeconds};
    }
}

void KXUIGoodsInfo::StopGoodsUIUpdate() {
    if (instance_ && instance_->GetNode().IsActiveInHierarchy()) {
        // Restarting counts the 30 seconds from the latest call: calls at 0 and 20 seconds end the
        // hold at 50.
        instance_->StopRoutine(instance_->hold_);
        instance_->hold_ = instance_->StartRoutine(instance_->HoldRoutine());
    }
}

void KXUIGoodsInfo::StartGoodsUIUpdate() {
    if (instance_) {
        instance_->StopRoutine(instance_->hold_);
    }
}

engine::Routine KXUIGoodsInfo::HoldRoutine() {
    co_await engine::WaitSeconds{kHoldSeconds};
}

void KXUIGoodsInfo::PlayGoldDirect(Vec3 from, int64_t amount, float duration, Callback onEnd) {
    // The callback runs right away when nothing can fly, so a caller that continues from onEnd is
    // not left waiting.
    if (!instance_ || !instance_->GetNode().IsActiveInHierarchy()) {
        if (onEnd) {
            onEnd();
        }
        return;
    }
    SfxPost::Play(IngameSoundType::Field_GetGoldByBuilding);
    PlayGoods(Goods::Gold, from, amount, std::move(onEnd));
}

void KXUIGoodsInfo::PlayMaterialDirect(Vec3 from, int64_t amount, float duration, Callback onEnd) {
    if (!instance_ || !instance_->GetNode().IsActiveInHierarchy()) {
        if (onEnd) {
            onEnd();
        }
        return;
    }
    PlayGoods(Goods::Material, from, amount, std::move(onEnd));
}

void KXUIGoodsInfo::PlayGoods(Goods goods, Vec3 from, int64_t amount, Callback onEnd) {
    if (amount < 1) {
        if (onEnd) {
            onEnd();
        }
        return;
    }
    KXUIGoodsInfo& bar = *instance_;
    Node* icon = goods == Goods::Gold ? bar.m_GoldIconTransform : bar.m_MaterialIconTransform;
    // Read once at launch, so the pieces head for where the icon was then, even if the bar moves
    // during the flight.
    const Vec3 to = icon->GetTransform().GetPosition();
    // The effects count in int, so a larger amount is capped instead of wrapping round to a
    // negative one.
    const int total = static_cast<int>(std::min<int64_t>(amount, INT32_MAX));
    ++bar.runningFlights_;
    // A landing piece never takes the bar past what the player holds: the bar may already show winnings
    // granted before the field loaded, and the tick only ever lowers it again.
    auto landed = [&bar, goods](int piece) {
        // With 100 shown, 120 held and a piece of 30, min gives 120 and the label stops there.
        // With 150 already shown, max keeps 150 and SetShown returns without a bump.
        const int64_t held = goods == Goods::Gold ? UserProgressQuery::GetGold() : PlayerMaterial();
        const int64_t shown = goods == Goods::Gold ? bar.shownGold_ : bar.shownMaterial_;
        bar.SetShown(goods, std::max(shown, std::min(shown + piece, held)), true);
    };
    auto last = [&bar, onEnd = std::move(onEnd)] {
        // Counted down before onEnd, so a callback that asks for the running flights no longer
        // finds this one among them.
        --bar.runningFlights_;
        if (onEnd) {
            onEnd();
        }
    };
    if (goods == Goods::Gold) {
        bar.effects_->PlayGoldIncDirect(from, to, 0, total, landed, std::move(last));
    } else {
        bar.effects_->PlayMaterialIncDirect(from, to, 0, total, landed, std::move(last));
    }
}

void KXUIGoodsInfo::PlayMoveBuildingDirect(uint32_t buildingId, float iconScale, Vec3 from, Vec3 to,
                                           Callback onEnd) {
    if (!instance_ || !instance_->GetNode().IsActiveInHierarchy()) {
        if (onEnd) {
            onEnd();
        }
        return;
    }
    if (KXUIFieldMain* main = KXUIFieldMain::Get()) {
        // Held from launch to landing, with one decrement for this increment. The field main is
        // looked up again on landing because it may have gone by then.
        main->IncDragLockerObjectCount();
    }
    KXUIGoodsInfo& bar = *instance_;
    ++bar.runningFlights_;
    bar.effects_->PlayMoveBuilding(buildingId, iconScale, from, to, [&bar, onEnd = std::move(onEnd)] {
        --bar.runningFlights_;
        if (KXUIFieldMain* main = KXUIFieldMain::Get()) {
            main->DecDragLockerObjectCount();
        }
        if (onEnd) {
            onEnd();
        }
    });
}

void KXUIGoodsInfo::PlayFieldMergeBuilding(Vec3 worldPosition) {
    if (instance_ && instance_->GetNode().IsActiveInHierarchy()) {
        instance_->effects_->PlayFieldMergeBuilding(worldPosition);
    }
}

}  // namespace kx
