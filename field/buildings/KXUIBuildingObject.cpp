/*
 * Shows the building on one land cell and lets the player drag it onto another owned land. Set
 * stores the land's data and UpdateUI puts it on screen, so a change needs both. All live objects
 * share one registry, which a drag uses to light marks on other cells and to find the nearest
 * owned land. On release that land goes to SwipeBlock, which asks the server to merge, swap or
 * move, or the building flies back to where the drag began.
 */
#include "field/buildings/KXUIBuildingObject.h"

#include <algorithm>

#include "app/core/GameConstants.h"
#include "engine/Node.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "field/goods/KXUIGoodsInfo.h"
#include "field/links/FieldInputLock.h"
#include "field/sound/SfxPost.h"
#include "localserver/packets/LandPackets.h"
#include "localserver/server/LandRules.h"
#include "localserver/server/ServerRequestApi.h"
#include "uikit/depth/KXUIWidgetDepthController.h"
#include "uikit/tutorial/KXTutorialFocusObject.h"

namespace kx {

using engine::Node;
using engine::Vec3;
using engine::ui::UISprite;

namespace {

// Awake adds to this list and OnDestroy removes from it. The loops below use its pointers without
// checking them, so no destroyed object may stay in it.
std::vector<KXUIBuildingObject*>& Objects() {
    static std::vector<KXUIBuildingObject*> objects;
    return objects;
}

// Depths above the land's base depth: over its ground, owned mark and buy group. The depth controller
// moves them all together from these.
constexpr int kPictureDepthOffset = 6;
constexpr int kTargetDepthOffset = 3;
constexpr int kIndicatorDepthOffset = 2;
// The picture sits at 6 and its level label at 7, so the badges at 10 and 11 stay above both.
constexpr int kBadgeDepthOffset = kPictureDepthOffset + 4;
constexpr float kPressAndHoldSeconds = 0.3f;

// The mark starts with its sprite component disabled while its node stays active. The drag marks
// are switched through the component.
UISprite* AddMark(Node& parent, const std::string& name, const std::string& sprite, int size, int depth) {
    auto* mark = parent.CreateChild(name)->AddComponent<UISprite>();
    mark->spriteName = sprite;
    mark->SetDimensions(size, size);
    mark->SetDepth(depth);
    mark->SetEnabled(false);
    return mark;
}

// Enough for comparing distances without a square root; z is ignored.
float SquaredDistance(Vec3 a, Vec3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

// The tree is cell, Transfer, Root, Scale, Picture. Drags and flights move Transfer and the pulse
// resizes Scale, while the collider, drag target and indicator belong to the cell node and stay
// put when Transfer moves.
KXUIBuildingObject* KXUIBuildingObject::Build(Node& parent, int landSize) {
    Node* node = parent.CreateChild("BuildingObject");
    auto* object = node->AddComponent<KXUIBuildingObject>();
    object->m_DragColliderWidget = node->AddComponent<engine::ui::UIWidget>();
    object->m_DragColliderWidget->SetDimensions(landSize, landSize);
    object->m_DragCollider = node->AddComponent<engine::ui::BoxCollider>();
    object->m_DragTargetSprite =
        AddMark(*node, "DragTarget", "Field_DragTarget", landSize, kTargetDepthOffset);
    object->m_BuildingIndicatorSprite =
        AddMark(*node, "Indicator", "Field_BuildingIndicator", landSize, kIndicatorDepthOffset);
    object->m_TransferRoot = node->CreateChild("Transfer");
    object->m_twPos = object->m_TransferRoot->AddComponent<engine::ui::TweenPosition>();
    object->m_twPos->SetEnabled(false);
    object->m_BuildingRootGroup = object->m_TransferRoot->CreateChild("Root");
    object->m_BlockScale = object->m_BuildingRootGroup->CreateChild("Scale");
    object->m_twScale = object->m_BlockScale->AddComponent<engine::ui::TweenScale>();
    object->m_twScale->duration = 0.25f;
    // A pulse: out to the tween's scale and back, so a building made or merged here ends at the size of
    // every other building of its grade.
    object->m_twScale->animationCurve = engine::ui::AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}});
    object->m_twScale->SetEnabled(false);
    object->m_BlockObjectParent = object->m_BlockScale->CreateChild("Picture");
    object->m_Picture = BuildingPicture::Build(*object->m_BlockObjectParent, kPictureDepthOffset);
    const float badgeY = BuildingPicture::kSize * 0.5f;
    UISprite* goldGet =
        AddMark(*object->m_BlockObjectParent, "GoldGet", "Field_GoldGet", 56, kBadgeDepthOffset);
    // Badges are shown and hidden through their node, so the component that AddMark disabled has
    // to be on.
    goldGet->SetEnabled(true);
    goldGet->GetTransform().SetLocalPosition({0, badgeY, 0});
    object->m_GoldGetGroup = &goldGet->GetNode();
    // GoldMax covers x from 20 to 60 and GoldGet from -28 to 28. They overlap by 8, and the extra
    // depth puts GoldMax in front.
    UISprite* goldMax =
        AddMark(*object->m_BlockObjectParent, "GoldMax", "Field_GoldMax", 40, kBadgeDepthOffset + 1);
    goldMax->SetEnabled(true);
    goldMax->GetTransform().SetLocalPosition({40, badgeY, 0});
    object->m_GoldMaxGroup = &goldMax->GetNode();
    object->SetActiveGoldGetUIGroup(false);
    object->SetActiveGoldMaxUIGroup(false);
    // Every widget is in place: their depths are the bases the controller shifts from.
    object->m_DepthController = node->AddComponent<KXUIWidgetDepthController>();
    object->m_DepthController->CalcWidgetList();
    // SetDepth works through the controller, so it can't run before this point.
    object->SetDepth(0);
    return object;
}

const std::vector<KXUIBuildingObject*>& KXUIBuildingObject::Registry() {
    return Objects();
}

void KXUIBuildingObject::Awake() {
    Objects().push_back(this);
    pressAndHoldDelay = kPressAndHoldSeconds;
}

void KXUIBuildingObject::OnDestroy() {
    std::erase(Objects(), this);
    tapHandler_ = nullptr;
}

// Only stores the values; the picture keeps showing the old building until UpdateUI. It also ends
// the dragging state, and the result is true for any input.
bool KXUIBuildingObject::Set(bool isOwn, int32_t landId, uint32_t buildingId, int64_t makeGoldStartTimeSec) {
    isOwn_ = isOwn;
    landId_ = landId;
    buildingId_ = buildingId;
    makeGoldStartTimeSec_ = makeGoldStartTimeSec;
    dragging_ = false;
    return true;
}

// Puts the building back on its cell and shows the stored id, where 0 hides the picture. Unlike
// ResetPos it doesn't stop the position tween.
void KXUIBuildingObject::UpdateUI() {
    m_TransferRoot->GetTransform().SetLocalPosition({});
    m_Picture.Show(buildingId_);
}

void KXUIBuildingObject::Initialize() {
    DeactiveDragTargetSprite();
    DeactiveBuildingIndicatorSprite();
    SetScale(1);
    ResetPos();
}

void KXUIBuildingObject::ResetPos() {
    m_TransferRoot->GetTransform().SetLocalPosition({});
    // A tween still enabled could move the building off its cell again.
    m_twPos->SetEnabled(false);
}

void KXUIBuildingObject::SetActive(bool active) {
    GetNode().SetActive(active);
}

void KXUIBuildingObject::SetActiveRoot(bool active) {
    m_BuildingRootGroup->SetActive(active);
}

void KXUIBuildingObject::SetDepth(int depth) {
    baseDepth_ = depth;
    ShiftPictureDepth(depth);
}

// Leaves baseDepth_ alone, so a drag can lift the widgets and the release can return them to their
// resting depth.
void KXUIBuildingObject::ShiftPictureDepth(int depth) {
    m_DepthController->ModDepth(depth);
}

// The tween is stopped first so it can't overwrite the scale, and both its ends are set to the new
// value so no old range remains in it.
void KXUIBuildingObject::SetScale(float scale) {
    m_twScale->SetEnabled(false);
    m_twScale->from = m_twScale->to = {scale, scale, scale};
    m_BlockScale->GetTransform().SetLocalScale({scale, scale, scale});
}

// The curve goes out and back, so `to` is the peak and not the final size. From 1 to 1.2 the
// building reaches 1.2 after 0.125 seconds and is back at 1 after 0.25.
void KXUIBuildingObject::PlayScaleTween(float from, float to) {
    m_twScale->from = {from, from, from};
    m_twScale->to = {to, to, to};
    m_twScale->SetEnabled(true);
    m_twScale->ResetToBeginning();
    m_twScale->PlayForward();
}

// `worldSpace` decides whether both ends are world positions or offsets within the cell, so they
// must be given in the same space.
void KXUIBuildingObject::PlayPositionTween(bool worldSpace, Vec3 from, Vec3 to, float seconds) {
    m_twPos->worldSpace = worldSpace;
    m_twPos->from = from;
    m_twPos->to = to;
    m_twPos->duration = seconds;
    m_twPos->SetEnabled(true);
    m_twPos->PlayForward();
    m_twPos->ResetToBeginning();
    m_twPos->PlayForward();
    // The lock gets the tween's own duration, so it spans the whole flight.
    FieldInputLock::LockForSeconds(kMoveLockName, seconds);
}

// Flies back within the cell's local space from wherever the drag left the building. The scale is
// restored at once, not tweened.
void KXUIBuildingObject::MoveToDragStartTransform() {
    PlayPositionTween(false, m_TransferRoot->GetTransform().GetLocalPosition(), dragStartPosition_,
                      kReturnSeconds);
    SetScale(dragStartScale_);
}

// The start is a world position, so the end has to be one too: this cell's origin.
void KXUIBuildingObject::BackToParentWorldMoveTween(Vec3 worldPosition) {
    PlayPositionTween(true, worldPosition, CellOriginWorld(), kFlySeconds);
}

void KXUIBuildingObject::SetWidgetScale(float scale, int size) {
    m_DragColliderWidget->SetDimensions(size, size);
    m_DragTargetSprite->SetDimensions(size, size);
    m_BuildingIndicatorSprite->SetDimensions(size, size);
}

void KXUIBuildingObject::SetTutorialFocusName(const std::string& name) {
    KXTutorialFocusObject::SetFocusName(GetNode(), name);
}

const std::string& KXUIBuildingObject::GetTutorialFocusName() const {
    return KXTutorialFocusObject::FocusNameOf(GetNode());
}

void KXUIBuildingObject::SetActiveGoldGetUIGroup(bool active) {
    m_GoldGetGroup->SetActive(active);
}

void KXUIBuildingObject::SetActiveGoldMaxUIGroup(bool active) {
    m_GoldMaxGroup->SetActive(active);
}

void KXUIBuildingObject::ActiveDragTargetSprite() {
    m_DragTargetSprite->SetEnabled(true);
}

void KXUIBuildingObject::DeactiveDragTargetSprite() {
    m_DragTargetSprite->SetEnabled(false);
}

void KXUIBuildingObject::ActiveBuildingIndicatorSprite() {
    m_BuildingIndicatorSprite->SetEnabled(true);
}

void KXUIBuildingObject::DeactiveBuildingIndicatorSprite() {
    m_BuildingIndicatorSprite->SetEnabled(false);
}

// The building's offset from its cell, which is zero at rest, not the cell's own position.
Vec3 KXUIBuildingObject::GetLocalPosition() const {
    return m_TransferRoot->GetTransform().GetLocalPosition();
}

Vec3 KXUIBuildingObject::GetTransferWorldPosition() const {
    return m_TransferRoot->GetTransform().GetPosition();
}

Vec3 KXUIBuildingObject::GetBuildingUIWorldPos() const {
    return m_BlockObjectParent->GetTransform().GetPosition();
}

// A hidden picture gives the zero vector, which is the world origin and not a place on this land.
Vec3 KXUIBuildingObject::GetGoldGetUIWorldPos() const {
    return m_Picture.sprite->GetNode().IsActiveSelf() ? m_GoldGetGroup->GetTransform().GetPosition() : Vec3{};
}

// The middle of the picture's top edge, (0, 75, 0), or zero when no building is shown.
Vec3 KXUIBuildingObject::GetMainIconLocalTopPos() const {
    return m_Picture.sprite->GetNode().IsActiveSelf() ? Vec3{0, BuildingPicture::kSize * 0.5f, 0} : Vec3{};
}

// Stays at the cell while GetTransferWorldPosition follows the carried building.
Vec3 KXUIBuildingObject::CellOriginWorld() const {
    return GetTransform().GetPosition();
}

// The component is looked up on the hit node itself, which works because Build puts the collider
// on the same node. No camera, no hit or a hit on something else gives null.
KXUIBuildingObject* KXUIBuildingObject::PickUIObject(Vec3 worldPosition) {
    engine::ui::UICamera* camera = engine::ui::UICamera::GetMain();
    if (camera == nullptr) {
        return nullptr;
    }
    Node* hit = camera->Raycast(camera->WorldToScreen({worldPosition.x, worldPosition.y}));
    return hit ? hit->GetComponent<KXUIBuildingObject>() : nullptr;
}

// Measures from the carried building to each owned cell, with no distance limit, and the earlier
// entry wins a tie. This object's own cell competes too: carried to (100, 0) from a cell at (0,
// 0), it scores 10000 and loses to a cell at (150, 0) with 2500.
KXUIBuildingObject* KXUIBuildingObject::FindNearestOwnedLand() const {
    const Vec3 from = GetTransferWorldPosition();
    KXUIBuildingObject* nearest = nullptr;
    float best = 0;
    for (KXUIBuildingObject* candidate : Objects()) {
        if (!candidate->isOwn_) {
            continue;
        }
        const float distance = SquaredDistance(from, candidate->CellOriginWorld());
        if (nearest == nullptr || distance < best) {
            nearest = candidate;
            best = distance;
        }
    }
    return nearest;
}

void KXUIBuildingObject::OnClick() {
    if (tapHandler_) {
        tapHandler_();
    }
}

void KXUIBuildingObject::OnDragStart() {
    // Returning without the base call refuses the drag. Empty land has nothing to carry, and
    // during the tutorial the object holding the tutorial's focus name must stay put.
    if (buildingId_ == 0 ||
        (LandRules::IsTutorialRunning() && GetTutorialFocusName() == kTutorialFocusName)) {
        return;
    }
    UIDragDropItem::OnDragStart();
}

void KXUIBuildingObject::OnDragDropStart() {
    StopAllRoutines();
    ShiftPictureDepth(baseDepth_ + kDragDepthBoost);
    dragging_ = true;
    SetScale(1);
    // A tween left running would compete with the pointer for the Transfer position, and the start
    // position has to be read with it stopped.
    m_twPos->SetEnabled(false);
    dragStartPosition_ = m_TransferRoot->GetTransform().GetLocalPosition();
    dragStartScale_ = 1;
    UIDragDropItem::OnDragDropStart();
    SfxPost::Play(IngameSoundType::Field_BuildingDragStart);
    for (KXUIBuildingObject* other : Objects()) {
        // Lights every other cell with the same building, since equal ids are what SwipeBlock
        // merges.
        if (other != this && other->buildingId_ != 0 && other->buildingId_ == buildingId_) {
            other->ActiveBuildingIndicatorSprite();
        }
    }
}

void KXUIBuildingObject::OnDragDropMove(engine::ui::Vec2 delta) {
    const engine::ui::UICamera* camera = engine::ui::UICamera::GetMain();
    const engine::ui::UICamera::Touch* touch = engine::ui::UICamera::GetCurrentTouch();
    if (camera && touch) {
        // The position comes from the touch itself rather than from adding up `delta`, so the
        // building can't drift away from the pointer.
        const engine::ui::Vec2 world = camera->ScreenToWorld(touch->position);
        m_TransferRoot->GetTransform().SetPosition({world.x, world.y, 0});
    }
    // Clearing all marks first leaves at most one target lit. It is found the same way as on
    // release, so it shows where the building would go, which may be its own cell.
    for (KXUIBuildingObject* object : Objects()) {
        object->DeactiveDragTargetSprite();
    }
    if (KXUIBuildingObject* nearest = FindNearestOwnedLand()) {
        nearest->ActiveDragTargetSprite();
    }
}

void KXUIBuildingObject::OnDragEnd() {
    // The drag ends only for an enabled object that is being carried, and only by the touch that
    // carries it.
    if (!interactable || !IsActiveAndEnabled() || !IsCarried() || !IsCarryingTouch()) {
        return;
    }
    const engine::ui::UICamera* camera = engine::ui::UICamera::GetMain();
    // The ray goes through the cell node's own position, not through the pointer.
    const Vec3 own = GetTransform().GetPosition();
    Node* surface = camera ? camera->Raycast(camera->WorldToScreen({own.x, own.y})) : nullptr;
    StopDragging(surface);
}

void KXUIBuildingObject::SetAllDragColliders(bool enabled) {
    for (KXUIBuildingObject* object : Objects()) {
        object->m_DragCollider->SetEnabled(enabled);
    }
}

void KXUIBuildingObject::OnDragDropRelease(Node* surface) {
    // The object may be gone once SwipeBlock has sent its request, so this reference is checked
    // before members are used again.
    engine::Ref<engine::Component> self(this);
    SetAllDragColliders(false);
    UIDragDropItem::OnDragDropRelease(surface);
    // When the surface is this cell's own node no request is made. Otherwise false from SwipeBlock
    // means nothing was started, and the building goes home from here.
    if (surface == &GetNode() || !SwipeBlock(FindNearestOwnedLand())) {
        MoveToDragStartTransform();
    }
    if (!self.Get()) {
        return;
    }
    ShiftPictureDepth(baseDepth_);
    SetAllDragColliders(true);
    dragging_ = false;
    // The drag lit marks on other cells as well, so every object is cleared, not just this one.
    for (KXUIBuildingObject* object : Objects()) {
        object->DeactiveDragTargetSprite();
        object->DeactiveBuildingIndicatorSprite();
    }
    SfxPost::Play(IngameSoundType::Field_BuildingDragEnd);
}

// False leaves the return flight to the caller. True means the drop was handled here, not that it
// succeeded: a request the server refuses sends the building back later, from the response
// callback.
bool KXUIBuildingObject::SwipeBlock(KXUIBuildingObject* target) {
    if (target == nullptr || target == this || !target->isOwn_) {
        return false;
    }
    const uint32_t top = GameConstants::TopBuildingItemUID;
    // Two top buildings can't merge, so the drop is refused. A top building dropped on a different
    // one still swaps.
    if (buildingId_ == top && target->buildingId_ == top) {
        return false;
    }
    // The callbacks hold references instead of raw pointers because either object may be destroyed
    // before the answer arrives.
    engine::Ref<engine::Component> selfRef(this);
    engine::Ref<engine::Component> targetRef(target);
    auto returnOnFailure = [selfRef](ServerPacket& response) {
        if (!response.IsSuccess) {
            if (auto* self = static_cast<KXUIBuildingObject*>(selfRef.Get())) {
                self->MoveToDragStartTransform();
            }
        }
    };
    // Carrying id 5, a target with 5 merges, one with 7 swaps, and an empty one receives the
    // building, except during the tutorial. OnDragStart refuses empty land, so a drag doesn't
    // bring two zeros here.
    if (target->buildingId_ == buildingId_) {
        ServerRequestApi::MergeLand(landId_, target->landId_, [selfRef, targetRef](ServerPacket& response) {
            auto* self = static_cast<KXUIBuildingObject*>(selfRef.Get());
            if (!response.IsSuccess) {
                if (self) {
                    self->MoveToDragStartTransform();
                }
                return;
            }
            // The effects play at the target, so they need only that object; the dragged one may
            // already be gone.
            auto* to = static_cast<KXUIBuildingObject*>(targetRef.Get());
            if (to == nullptr) {
                return;
            }
            KXUIGoodsInfo::PlayFieldMergeBuilding(to->GetBuildingUIWorldPos());
            const auto* merge = dynamic_cast<const MergeLandResponse*>(&response);
            // Gold flies only when the merge earned at least 1; otherwise the merge effect plays
            // alone.
            if (merge != nullptr && merge->EarnGold >= 1) {
                KXUIGoodsInfo::PlayGoldDirect(to->GetGoldGetUIWorldPos(), merge->EarnGold, kGoldFlySeconds,
                                              [] {});
            }
        });
    } else if (target->buildingId_ != 0) {
        ServerRequestApi::SwapLand(landId_, target->landId_, returnOnFailure);
    } else if (LandRules::IsTutorialRunning()) {
        // The return flight starts here and the result is still true, because false would make the
        // caller start it a second time.
        MoveToDragStartTransform();
    } else {
        ServerRequestApi::MoveLand(landId_, target->landId_, returnOnFailure);
    }
    return true;
}

}  // namespace kx
