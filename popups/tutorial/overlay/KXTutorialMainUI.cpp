/*
 * Runs the tutorial overlay: for a step it shows the operator with its dialog or a text box, the
 * indicator with a hole between blockers, and the step's prefabs. StartSequence stores the step
 * and builds these parts, Update keeps the indicator on its targets and counts down the skip
 * button and the tap delay, and EndSequence takes the step down. A tap goes to OnClickEnter, which
 * first completes text still being typed, then lets the operator leave, and lastly calls the
 * handler given to SetEventHandler. Panels of targeted objects are raised for the step and put
 * back afterwards.
 */
#include "popups/tutorial/overlay/KXTutorialMainUI.h"

#include "app/core/input/KXInputLocker.h"
#include "engine/CloneMap.h"
#include "engine/Destroy.h"
#include "engine/Transform.h"
#include "engine/ui/UIEventListener.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/time/TimeHelper.h"
#include "foundation/util/StringUtil.h"
#include "popups/tutorial/overlay/TutorialOperatorClips.h"
#include "popups/tutorial/run/TutorialUiHelper.h"
#include "uikit/tutorial/KXTutorialFocusObject.h"
#include "uikit/tutorial/KXTutorialSeqPrefabObject.h"

namespace kx {
namespace {

void Show(const engine::Ref<engine::Node>& node, bool active) {
    if (node) {
        NodeUtil::SetActive(*node, active);
    }
}

void EnableCollider(const engine::Ref<engine::ui::BoxCollider>& collider, bool enabled) {
    if (collider) {
        collider->SetEnabled(enabled);
    }
}

// The enum value is the index into the anchor list. A value past the end gives null, and a
// negative one turns into a huge size_t and does the same; the callers then keep the present
// parent.
engine::Node* AnchorOf(const std::vector<engine::Ref<engine::Node>>& anchors, TutorialAnchorType type) {
    const auto index = static_cast<size_t>(type);
    return index < anchors.size() ? anchors[index].Get() : nullptr;
}

void CollectPanels(engine::Node& node, std::vector<engine::ui::UIPanel*>& panels) {
    for (engine::ui::UIPanel* panel : node.GetComponents<engine::ui::UIPanel>()) {
        panels.push_back(panel);
    }
    for (size_t i = 0; i < node.GetChildCount(); ++i) {
        CollectPanels(*node.GetChild(i), panels);
    }
}

void OnClick(const engine::Ref<engine::Node>& node, std::function<void()> action) {
    if (node) {
        engine::ui::UIEventListener::Get(*node)->onClick = [action = std::move(action)](engine::Node&) {
            action();
        };
    }
}

}  // namespace

// Gives null when the template cannot be copied or lacks this component; in the second case the
// copy is destroyed first so that it does not stay in the scene. The caller has to check the
// result.
KXTutorialMainUI* KXTutorialMainUI::Create() {
    engine::Node* copy = NodeUtil::Instantiate(ResourceCache::Load<engine::Node>(TemplatePath));
    if (copy == nullptr) {
        return nullptr;
    }
    auto* overlay = copy->GetComponent<KXTutorialMainUI>();
    if (overlay == nullptr) {
        NodeUtil::DestroyNow(copy);
        return nullptr;
    }
    // Off before the node is switched on, so the overlay does not come up with its locker showing.
    overlay->SetActiveLocker(false);
    NodeUtil::SetActive(*copy, true);
    return overlay;
}

void KXTutorialMainUI::Awake() {
    if (m_DialogStringAnimation) {
        m_DialogStringAnimation->SetEventHandler([this] { OnEndDialogAnimation(); }, nullptr);
    }
    if (engine::ui::Animation* animation = m_OperatorAnimation.Get()) {
        // The clips are made with kOperatorDelay, the same time the appear and disappear routines
        // wait, so clips and dialog stay in step when the constant changes.
        for (const engine::ui::ClipPtr& clip : TutorialOperatorClips::Make(kOperatorDelay)) {
            animation->AddClip(clip);
        }
    }
    // The operator and the text box have a collider and a background each, and the four lead to
    // one handler; UpdateOperatorUI decides which of them take taps.
    auto enter = [this] { OnClickEnter(); };
    for (const auto& collider :
         {m_OperatorCollider, m_OperatorColliderBG, m_TextOperatorCollider, m_TextOperatorColliderBG}) {
        if (collider) {
            OnClick(engine::Ref<engine::Node>(&collider->GetNode()), enter);
        }
    }
    OnClick(m_TutorialSkipBtn, [this] { OnClickSkipTutorial(); });
    DeactiveObjectAll();
    SetActiveTutorialSkipBtn(false);
    UpdateTutorialUI();
}

void KXTutorialMainUI::OnDestroy() {
    // A delay cut short by the destruction would leave its input lock in place, so a held lock is
    // given back here. The lifted panels belong to the targets, not to the overlay, and need their
    // old order back.
    TakeOperatorLock(false);
    ReturnIndicatorFocusPanelObject();
    onOperatorClick_ = nullptr;
}

// Points the copy's fields at its own nodes instead of the template's. A new ref field has to be
// added here as well; targets_, prefabs_ and savedPanels_ are left out because they fill up while
// a step runs.
void KXTutorialMainUI::RemapReferences(const engine::CloneMap& map) {
    for (auto* ref : {&m_RootObject, &m_LockObject, &m_PrefabListParent, &m_IndicatorObject, &m_IndicatorMask,
                      &m_OperatorObject, &m_OperatorParent, &m_OperatorTextureTransform,
                      &m_OperoatorDialogGroup, &m_DialogEndAlarmObject, &m_TextBoxGroup, &m_TutorialSkipBtn,
                      &m_TutorialSelectGroup, &m_TutorialSelectGroupRoot}) {
        *ref = map.Remap(*ref);
    }
    for (auto& button : m_TutorialStageButtonContainer) {
        button = map.Remap(button);
    }
    m_OperatorAnimation = map.Remap(m_OperatorAnimation);
    for (auto* list : {&m_IndicatorAnchorContainer, &m_TextBoxGroupParent}) {
        for (auto& ref : *list) {
            ref = map.Remap(ref);
        }
    }
    for (auto* ref :
         {&m_ColliderLeft, &m_ColliderTop, &m_ColliderRight, &m_ColliderBottom, &m_IndicatorMaskSprite}) {
        *ref = map.Remap(*ref);
    }
    for (auto* ref :
         {&m_OperatorCollider, &m_OperatorColliderBG, &m_TextOperatorCollider, &m_TextOperatorColliderBG}) {
        *ref = map.Remap(*ref);
    }
    m_twIndicatorLocker = map.Remap(m_twIndicatorLocker);
    m_DialogStringAnimation = map.Remap(m_DialogStringAnimation);
    m_TextBoxLabel = map.Remap(m_TextBoxLabel);
}

void KXTutorialMainUI::SetEventHandler(std::function<void()> operatorClick, std::function<void()> skip) {
    onOperatorClick_ = std::move(operatorClick);
    onSkip_ = std::move(skip);
}

void KXTutorialMainUI::ClearEventHandler() {
    onOperatorClick_ = nullptr;
    onSkip_ = nullptr;
}

void KXTutorialMainUI::SetActive(bool active) {
    Show(m_RootObject, active);
}

bool KXTutorialMainUI::GetActive() const {
    return m_RootObject && m_RootObject->IsActiveSelf();
}

void KXTutorialMainUI::SetParent(engine::Node& parent) {
    TransformUtil::AttachChild(&parent.GetTransform(), &GetTransform());
}

void KXTutorialMainUI::SetActiveLocker(bool active) {
    Show(m_LockObject, active);
}

bool KXTutorialMainUI::IsLockerActive() const {
    return m_LockObject && m_LockObject->IsActiveSelf();
}

void KXTutorialMainUI::SetActiveTutorialSkipBtn(bool active) {
    Show(m_TutorialSkipBtn, active);
}

void KXTutorialMainUI::SetActiveDialogEndAlarmObject(bool active) {
    Show(m_DialogEndAlarmObject, active);
}

void KXTutorialMainUI::SetActiveDialogStringGroup(bool active) {
    Show(m_OperoatorDialogGroup, active);
}

void KXTutorialMainUI::SetActiveTutorlaiSelectGroupRoot(bool active) {
    Show(m_TutorialSelectGroupRoot, active);
}

void KXTutorialMainUI::UpdateTutorialUI() {
    Show(m_TutorialSelectGroup, false);
}

void KXTutorialMainUI::DeactiveObjectAll() {
    Show(m_IndicatorObject, false);
    Show(m_OperatorObject, false);
    Show(m_TextBoxGroup, false);
}

bool KXTutorialMainUI::StartSequence(const KXTutorialSequenceData* step, bool isFirst, bool isLast) {
    if (step == nullptr) {
        return false;
    }
    // Also stops a delayed show, appear or hide left from an earlier step; a stopped delay gives its lock
    // back.
    StopAllRoutines();
    TakeOperatorLock(false);
    // Set before the calls below, because they read the step from here. The step is not copied, so
    // it must stay alive until EndSequence or the next StartSequence.
    step_ = step;
    forceShowingLeft_ = step->ForceShowingTimeSec;
    CreatePrefabObjects();
    UpdateOperatorUI(step->OperatorData.get());
    UpdateIndicatorUI(step->IndicatorData.get());
    PlayIndicatorLocker(step->DelayShowTime, true);
    SetActiveTutorialSkipBtn(false);
    skipCounting_ = !step->IsSkipButtonHide;
    skipLeft_ = kSkipButtonDelay;
    PlaceOnTargets();
    return true;
}

// Undoes what StartSequence set up, except for the operator and the indicator object: those are
// hidden by their own calls and routines, and a routine already running is not stopped here.
void KXTutorialMainUI::EndSequence() {
    Show(m_TextBoxGroup, false);
    skipCounting_ = false;
    SetActiveTutorialSkipBtn(false);
    ReturnIndicatorFocusPanelObject();
    step_ = nullptr;
    DestroyPrefabObjects();
    targets_.clear();
}

void KXTutorialMainUI::Update() {
    const float delta = TimeHelper::GetDeltaTime();
    if (skipCounting_) {
        skipLeft_ -= delta;
        if (skipLeft_ <= 0) {
            skipCounting_ = false;
            SetActiveTutorialSkipBtn(true);
        }
    }
    // Counts until just below zero and then rests. From 1.0 with frames of 0.4 it goes 0.6, 0.2,
    // -0.2, so OnClickEnter takes taps from the third frame on.
    if (forceShowingLeft_ >= 0) {
        forceShowingLeft_ -= delta;
    }
    PlaceOnTargets();
}

void KXTutorialMainUI::CreatePrefabObjects() {
    if (!m_PrefabListParent || step_ == nullptr) {
        return;
    }
    engine::Transform& parent = m_PrefabListParent->GetTransform();
    const KXTutorialSequenceIndicatorData* indicator = step_->IndicatorData.get();
    const bool targeted = indicator != nullptr && !indicator->TargetName.empty();
    // The parent goes to the target named by the step or, without one, to the default Vec3; with
    // live targets PlaceOnTargets moves it again later.
    parent.SetPosition(
        targeted ? KXTutorialFocusObject::GetTutorialFocusObjectListWorldPosByName(indicator->TargetName)
                 : engine::Vec3{});
    for (const auto& data : step_->PrefabDataList) {
        if (data == nullptr) {
            continue;
        }
        engine::Node* copy = NodeUtil::Instantiate(ResourceLoader::Load<engine::Node>(data->PrefabPath));
        if (copy == nullptr) {
            continue;
        }
        auto* prefab = copy->GetComponent<KXTutorialSeqPrefabObject>();
        if (prefab == nullptr) {
            // Every step template carries the handle; one without it is a data error and is left out.
            NodeUtil::DestroyNow(copy);
            continue;
        }
        // Parent first, because the position and rotation that follow are local to it.
        prefab->SetParent(parent);
        prefab->SetLocalPosition(data->LocalPositionX, data->LocalPositionY);
        prefab->SetLocalRotationZ(data->LocalRotationZ);
        prefab->SetActive(true);
        prefabs_.emplace_back(prefab);
    }
}

void KXTutorialMainUI::DestroyPrefabObjects() {
    for (const auto& prefab : prefabs_) {
        if (prefab) {
            NodeUtil::DeactivateAndDestroy(&prefab->GetNode());
        }
    }
    prefabs_.clear();
}

// Ends in one of three states: nothing shown, the text box, or the operator with a dialog. Without
// operator data it returns at once and leaves the operator as the earlier step left it.
void KXTutorialMainUI::UpdateOperatorUI(const KXTutorialSequenceOperatorData* data) {
    if (data == nullptr) {
        return;
    }
    SetActiveDialogEndAlarmObject(false);
    Show(m_OperatorObject, data->IsShow);
    if (!data->IsShow) {
        Show(m_TextBoxGroup, false);
        ClearOperatorAnimAll();
        return;
    }
    EnableCollider(m_OperatorCollider, data->IsActiveCollider);
    EnableCollider(m_TextOperatorCollider, data->IsActiveCollider);
    // The full-screen background only serves a dialog tap; on an action step it would swallow the very
    // touch the step waits for (the hole and its blockers guide the touch there).
    const bool backgroundTakesTaps = data->IsActiveColliderBG && step_ != nullptr &&
                                     step_->CompleteType == TutorialActionType::ClickOperator;
    EnableCollider(m_OperatorColliderBG, backgroundTakesTaps);
    EnableCollider(m_TextOperatorColliderBG, backgroundTakesTaps);
    if (data->IsTextBox) {
        if (m_TextBoxLabel) {
            m_TextBoxLabel->SetText(StringUtil::PrependNewLines(data->BalloonEmptyHeight, data->Dialog));
        }
        Show(m_TextBoxGroup, true);
        if (m_TextBoxGroup) {
            // Attached before the local position is set, since that is measured from the anchor.
            // With no anchor for the type the box keeps its parent and is still moved.
            if (engine::Node* parent = AnchorOf(m_TextBoxGroupParent, data->TextboxAnchorType)) {
                TransformUtil::AttachChild(&parent->GetTransform(), &m_TextBoxGroup->GetTransform());
            }
            m_TextBoxGroup->GetTransform().SetLocalPosition({data->LocalPositionX, data->LocalPositionY, 0});
        }
        // Takes back the Show near the top: the box replaces the operator, whose clip and pose are
        // reset too.
        Show(m_OperatorObject, false);
        ClearOperatorAnimAll();
        return;
    }
    Show(m_TextBoxGroup, false);
    if (m_OperatorParent) {
        m_OperatorParent->GetTransform().SetLocalPosition({0, data->LocalPositionY, 0});
    }
    // Kept for later, when a tap asks whether a leaving clip is due.
    disappearType_ = data->DisappearType;
    SetActiveDialogStringGroup(false);
    if (data->AppearType == TutorialOperatorAppearType::Appear ||
        data->AppearType == TutorialOperatorAppearType::Focus) {
        const bool appears = data->AppearType == TutorialOperatorAppearType::Appear;
        PlayOperatorClip(appears ? TutorialOperatorClips::kAppear : TutorialOperatorClips::kFocus);
        StartRoutine(DelayedOperatorAppear(kOperatorDelay));
    } else {
        ShowOperatorDialog();
    }
}

void KXTutorialMainUI::ShowOperatorDialog() {
    // Also called at the end of a delay, by when EndSequence may have cleared the step.
    if (step_ == nullptr || step_->OperatorData == nullptr) {
        return;
    }
    const KXTutorialSequenceOperatorData& data = *step_->OperatorData;
    PlayOperatorClip(TutorialOperatorClips::kLoop);
    SetActiveDialogStringGroup(true);
    if (m_DialogStringAnimation) {
        m_DialogStringAnimation->PlayAnimationText(data.BalloonEmptyHeight, data.Dialog);
    }
    if (step_->IsBalloonPrefabList) {
        CreatePrefabObjects();
    }
}

void KXTutorialMainUI::PlayOperatorClip(const std::string& name) {
    engine::ui::Animation* animation = m_OperatorAnimation.Get();
    if (animation == nullptr || (name == lastOperatorClip_ && animation->IsPlaying(name))) {
        return;
    }
    // The legacy player has no blending: a clip that follows a playing one takes over from its pose.
    if (!animation->IsPlaying()) {
        animation->SetEnabled(false);
        animation->SetEnabled(true);
    }
    if (animation->Play(name)) {
        // Puts the clip's pose on now instead of at the next animation update. The name is noted
        // after a successful Play, so a clip that failed to start is tried again.
        animation->Sample();
        lastOperatorClip_ = name;
    }
}

void KXTutorialMainUI::ClearOperatorAnimAll() {
    if (engine::ui::Animation* animation = m_OperatorAnimation.Get()) {
        animation->Stop();
    }
    // A clip stopped halfway can leave the picture off its place; the reset brings it back, and
    // clearing the name forgets the last clip.
    if (engine::Node* picture = m_OperatorTextureTransform.Get()) {
        TransformUtil::ResetLocal(&picture->GetTransform());
    }
    lastOperatorClip_.clear();
}

void KXTutorialMainUI::ForceAssignOperatorText() {
    if (m_DialogStringAnimation) {
        m_DialogStringAnimation->ForceAssignSetText();
    }
}

engine::Routine KXTutorialMainUI::DelayedOperatorAppear(float seconds) {
    // Input stays locked while the clip plays, so a tap cannot come before the dialog is there.
    // Stopping the routine skips the release below, which is why StartSequence and OnDestroy
    // release the lock too.
    TakeOperatorLock(true);
    co_await engine::WaitSeconds{seconds};
    co_await engine::WaitEndOfFrame{};
    TakeOperatorLock(false);
    ShowOperatorDialog();
}

void KXTutorialMainUI::TakeOperatorLock(bool take) {
    // Makes repeated calls harmless: a second take locks nothing more, and a release without a
    // take does not touch the locker.
    if (take == operatorLockHeld_) {
        return;
    }
    operatorLockHeld_ = take;
    if (KXInputLocker* locker = SingletonHelper<KXInputLocker>::Instance()) {
        take ? locker->DirectLock(kOperatorLockName) : locker->DirectUnLock(kOperatorLockName);
    }
}

void KXTutorialMainUI::UpdateIndicatorUI(const KXTutorialSequenceIndicatorData* data) {
    // Has to come before new targets are lifted: LiftFocusTargets empties savedPanels_, and the
    // old orders and depths would be lost with it.
    ReturnIndicatorFocusPanelObject();
    targets_.clear();
    if (data == nullptr) {
        return;
    }
    Show(m_IndicatorObject, data->IsShow);
    if (!data->IsShow || !m_IndicatorObject) {
        return;
    }
    if (engine::Node* anchor = AnchorOf(m_IndicatorAnchorContainer, data->AnchorType)) {
        m_IndicatorObject->SetParent(anchor, false);
        if (m_PrefabListParent) {
            m_PrefabListParent->SetParent(anchor, true);
        }
    }
    m_IndicatorObject->GetTransform().SetLocalPosition({data->CenterPositionX, data->CenterPositionY, 0});
    Show(m_IndicatorMask, !data->IsHideTexture);
    if (data->ShapeType == TutorialIndicatorType::Target) {
        if (!data->TargetName.empty()) {
            auto found = KXTutorialFocusObject::FindTutorialFocusObjectListByName(data->TargetName);
            if (!found.empty()) {
                KXTutorialFocusObject::SetEnableLockerAll(false);
                for (KXTutorialFocusObject* object : found) {
                    targets_.emplace_back(object);
                }
                LiftFocusTargets();
            }
        }
        // Overrides the Show above: a target step raises the target's own panels in place of using
        // the mask.
        Show(m_IndicatorMask, false);
    } else if (m_IndicatorMaskSprite) {
        m_IndicatorMaskSprite->spriteName = TutorialUiHelper::GetMaskSpriteName(data->ShapeType);
        m_IndicatorMaskSprite->SetDimensions(static_cast<int>(data->SizeX), static_cast<int>(data->SizeY));
    }
    PlaceOnTargets();
}

void KXTutorialMainUI::PlaceOnTargets() {
    std::vector<KXTutorialFocusObject*> live;
    for (const auto& target : targets_) {
        if (target) {
            live.push_back(target.Get());
        }
    }
    const KXTutorialSequenceIndicatorData* data = step_ != nullptr ? step_->IndicatorData.get() : nullptr;
    if (!live.empty()) {
        const engine::Vec3 centre = KXTutorialFocusObject::AverageWorldPosition(live);
        if (m_PrefabListParent) {
            m_PrefabListParent->GetTransform().SetPosition(centre);
        }
        if (m_IndicatorObject && data != nullptr) {
            engine::Transform& indicator = m_IndicatorObject->GetTransform();
            // Back to the centre before the offset is added, otherwise the offset would add up
            // frame by frame. With a local centre of (100, 50) and an offset of (0, 20) the result
            // is (100, 70) each time.
            indicator.SetPosition(centre);
            const engine::Vec3 local = indicator.GetLocalPosition();
            indicator.SetLocalPosition(
                {local.x + data->TargetOffsetPositionX, local.y + data->TargetOffsetPositionY, local.z});
        }
    }
    PlaceBlockers();
}

void KXTutorialMainUI::PlaceBlockers() {
    const KXTutorialSequenceIndicatorData* data = step_ != nullptr ? step_->IndicatorData.get() : nullptr;
    if (data == nullptr) {
        return;
    }
    // The blockers hang under the indicator; the hole they leave is ColliderSizeX x ColliderSizeY.
    const float halfX = data->ColliderSizeX / 2;
    // A hole of 200 by 100 puts the left and right blockers at x -100 and 100, and the top and
    // bottom ones at y 50 and -50 with a width of 200. The sprites have to reach outwards from
    // these points to leave the hole open.
    const float halfY = data->ColliderSizeY / 2;
    const int holeWidth = static_cast<int>(data->ColliderSizeX);
    const struct {
        const engine::Ref<engine::ui::UISprite>& blocker;
        engine::Vec3 position;
        int width;
    } sides[] = {{m_ColliderLeft, {-halfX, 0, 0}, 0},
                 {m_ColliderRight, {halfX, 0, 0}, 0},
                 {m_ColliderTop, {0, halfY, 0}, holeWidth},
                 {m_ColliderBottom, {0, -halfY, 0}, holeWidth}};
    for (const auto& side : sides) {
        if (!side.blocker) {
            continue;
        }
        side.blocker->GetTransform().SetLocalPosition(side.position);
        // Width 0 means keep the size: the left and right blockers use it, and a hole less than 1
        // wide does the same for top and bottom.
        if (side.width > 0) {
            side.blocker->SetDimensions(side.width, side.blocker->GetHeight());
        }
    }
}

void KXTutorialMainUI::PlayIndicatorLocker(float duration, bool forward) {
    if (!m_twIndicatorLocker) {
        return;
    }
    // Backwards is done by swapping the ends, so the tween itself plays forward in both cases and
    // ResetToBeginning lands on the new start. A negative duration counts as 0.
    m_twIndicatorLocker->from = forward ? 0.0f : 1.0f;
    m_twIndicatorLocker->to = forward ? 1.0f : 0.0f;
    m_twIndicatorLocker->ignoreTimeScale = false;
    m_twIndicatorLocker->duration = duration > 0 ? duration : 0;
    m_twIndicatorLocker->SetEnabled(true);
    m_twIndicatorLocker->ResetToBeginning();
    m_twIndicatorLocker->PlayForward();
}

void KXTutorialMainUI::LiftFocusTargets() {
    savedPanels_.clear();
    for (const auto& target : targets_) {
        if (!target) {
            continue;
        }
        engine::Node& node = target->GetNode();
        std::vector<engine::ui::UIPanel*> panels;
        // Collected before a panel may be added below, so an added one is not also recorded as the
        // target's own.
        CollectPanels(node, panels);
        if (node.GetComponent<engine::ui::UIPanel>() == nullptr) {
            // A target drawn by its screen's panel gets a panel of its own above the dimming.
            auto* added = node.AddComponent<engine::ui::UIPanel>();
            const engine::Node* parent = node.GetParent();
            const engine::ui::UIPanel* owner =
                parent != nullptr ? parent->GetComponentInParent<engine::ui::UIPanel>() : nullptr;
            // Starts from the depth of the panel above the target in the tree, so the common raise
            // is counted from there. The zeros stored with it are not used, as an added panel is
            // destroyed later and not restored.
            added->SetDepth(owner != nullptr ? owner->GetDepth() : 0);
            savedPanels_.push_back({added, 0, 0, true});
        }
        for (engine::ui::UIPanel* panel : panels) {
            savedPanels_.push_back({panel, panel->GetSortingOrder(), panel->GetDepth(), false});
        }
    }
    // Raising starts once the old values are saved, so a panel reached through two targets still
    // gets its first order and depth back. Among panels saved once, adding the raise keeps the
    // order: depths 3 and 5 stay 2 apart.
    for (SavedPanel& saved : savedPanels_) {
        saved.panel->SetSortingOrder(kFocusSortingOrder);
        saved.panel->SetDepth(saved.panel->GetDepth() + kFocusDepthRaise);
    }
}

void KXTutorialMainUI::ReturnIndicatorFocusPanelObject() {
    for (const SavedPanel& saved : savedPanels_) {
        if (!saved.panel) {
            continue;
        }
        if (saved.added) {
            // Destroyed at once, because UpdateIndicatorUI may lift the same target right after
            // this and checks whether the node has a panel of its own.
            engine::DestroyImmediate(saved.panel.Get());
        } else {
            saved.panel->SetSortingOrder(saved.sortingOrder);
            saved.panel->SetDepth(saved.depth);
        }
    }
    savedPanels_.clear();
}

void KXTutorialMainUI::DeactiveIndiatorAndStoryObject() {
    if (step_ != nullptr && step_->IsBalloonPrefabList) {
        DestroyPrefabObjects();
    }
    Show(m_IndicatorObject, false);
}

void KXTutorialMainUI::DeactiveIndiatorAndStoryObjectDelayed(float duration) {
    if (step_ != nullptr && step_->IsBalloonPrefabList) {
        DestroyPrefabObjects();
    }
    if (m_IndicatorObject && m_IndicatorObject->IsActiveSelf()) {
        StartRoutine(DelayedIndicatorHide(duration));
    }
}

engine::Routine KXTutorialMainUI::DelayedIndicatorHide(float seconds) {
    // Runs the tween from 1 to 0 over the wait, and the indicator is hidden after it.
    // StartSequence stops a leftover routine, so that it cannot hide the next step's indicator.
    PlayIndicatorLocker(seconds, false);
    co_await engine::WaitSeconds{seconds};
    co_await engine::WaitEndOfFrame{};
    Show(m_IndicatorObject, false);
}

bool KXTutorialMainUI::PlayOperatorDisappearAnim() {
    if (!PlaysOperatorDisappear()) {
        return false;
    }
    PlayOperatorClip(disappearType_ == TutorialOperatorDisappearType::Disappear
                         ? TutorialOperatorClips::kDisappear
                         : TutorialOperatorClips::kUnFocus);
    return true;
}

bool KXTutorialMainUI::PlaysOperatorDisappear() const {
    return disappearType_ == TutorialOperatorDisappearType::Disappear ||
           disappearType_ == TutorialOperatorDisappearType::UnFocus;
}

void KXTutorialMainUI::DelayOperatorDisAppear(std::function<void()> onEnd) {
    if (step_ != nullptr && step_->IsBalloonPrefabList) {
        DestroyPrefabObjects();
    }
    SetActiveDialogStringGroup(false);
    // Without a leaving clip the time is 0, but the routine still waits for the end of the frame,
    // so onEnd does not run inside this call.
    StartRoutine(
        DelayedOperatorDisappear(PlaysOperatorDisappear() ? kOperatorDelay : 0.0f, std::move(onEnd)));
}

engine::Routine KXTutorialMainUI::DelayedOperatorDisappear(float seconds, std::function<void()> onEnd) {
    TakeOperatorLock(true);
    if (seconds > 0) {
        co_await engine::WaitSeconds{seconds};
    }
    co_await engine::WaitEndOfFrame{};
    // Lock and operator are dealt with before onEnd, because that may start the next step, which
    // can show the operator and take the lock again.
    TakeOperatorLock(false);
    Show(m_OperatorObject, false);
    if (onEnd) {
        onEnd();
    }
}

void KXTutorialMainUI::OnClickEnter() {
    if (step_ == nullptr || step_->CompleteType != TutorialActionType::ClickOperator ||
        forceShowingLeft_ > 0) {
        return;
    }
    // A tap during typing completes the text and shows the end mark; it takes another tap to move
    // on.
    if (m_DialogStringAnimation && m_DialogStringAnimation->IsPlayingAnimation()) {
        ForceAssignOperatorText();
        SetActiveDialogEndAlarmObject(true);
        return;
    }
    if (PlayOperatorDisappearAnim()) {
        DelayOperatorDisAppear([this] { FinishOperatorClick(); });
        return;
    }
    FinishOperatorClick();
}

void KXTutorialMainUI::FinishOperatorClick() {
    // Runs directly from the tap or after the leaving delay, by when the step may be cleared.
    if (step_ != nullptr && step_->IsBalloonPrefabList) {
        DestroyPrefabObjects();
    }
    SetActiveDialogEndAlarmObject(false);
    SetActiveDialogStringGroup(false);
    // Done before the handler, since a step started there sets its own leaving type.
    ClearOperatorDisappearType();
    if (onOperatorClick_) {
        // The handler may end this step and start the next one: keep it alive while it runs.
        auto handler = onOperatorClick_;
        handler();
    }
}

void KXTutorialMainUI::OnClickSkipTutorial() {
    if (onSkip_) {
        // Copied like the click handler, as it may clear or replace onSkip_ while it runs.
        auto handler = onSkip_;
        handler();
    }
}

}  // namespace kx
