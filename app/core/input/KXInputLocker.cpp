/*
 * Blocks input under named locks of two kinds, direct and net, and shows the overlay of a kind
 * while it has a holder. The first lock of either kind puts the locker on top of the back-key
 * stack, and the last release takes it off. One net lock at a time owns the cancel button: NetLock
 * starts a routine that shows it after a delay, and a click frees all locks and then runs the
 * owner's callback. The camera's panel sorts at the maximum depth while the button shows and at
 * the minimum once it is hidden.
 */
#include "app/core/input/KXInputLocker.h"

#include <utility>

#include "app/core/input/KXInputHelper.h"
#include "engine/CloneMap.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/singleton/SingletonHelper.h"

namespace kx {
namespace {

// A reference that resolves to no node is skipped, so a locker without one of the overlays still
// keeps its locks.
void Show(const engine::Ref<engine::Node>& node, bool visible) {
    if (engine::Node* target = node.Get()) {
        NodeUtil::SetActive(*target, visible);
    }
}

}  // namespace

// Only the set-up fields are copied. The held names are not, so a copy starts without locks
// whatever the source holds.
KXInputLocker::KXInputLocker(const KXInputLocker& other)
    : Cloneable(other),
      InputEventHandler(other),
      m_CameraMaxDepth(other.m_CameraMaxDepth),
      m_CameraMinDepth(other.m_CameraMinDepth),
      m_Camera(other.m_Camera),
      m_CancelButtonDelayTime(other.m_CancelButtonDelayTime),
      m_NetLockerUIRoot(other.m_NetLockerUIRoot),
      m_DirectLockerUIRoot(other.m_DirectLockerUIRoot),
      m_BGGroup(other.m_BGGroup),
      m_CancelInputGroup(other.m_CancelInputGroup),
      m_AdsBGGroup(other.m_AdsBGGroup),
      m_TextTranslationList(other.m_TextTranslationList) {}

engine::Node* KXInputLocker::Create() {
    engine::Node* copy = NodeUtil::Instantiate(ResourceLoader::Load<engine::Node>(TemplatePath));
    if (copy != nullptr) {
        NodeUtil::SetActive(*copy, true);
    }
    return copy;
}

bool KXInputLocker::DirectLock(const std::string& name) {
    // Read before Take, which would make it true: only the step from no lock at all to the first
    // one joins the back-key stack.
    const bool wasLocking = IsLocking();
    if (!directLocks_.Take(name)) {
        return false;
    }
    Show(m_DirectLockerUIRoot, true);
    if (!wasLocking) {
        JoinBackKeyStack();
    }
    return true;
}

bool KXInputLocker::DirectUnLock(const std::string& name) {
    if (!directLocks_.GiveBack(name)) {
        return false;
    }
    // The overlay stays up while another direct name is held.
    Show(m_DirectLockerUIRoot, IsDirectLocking());
    LeaveBackKeyStackWhenFree();
    return true;
}

bool KXInputLocker::NetLock(const std::string& name, CancelCallback cancel, float cancelDelaySeconds) {
    const bool wasLocking = IsLocking();
    if (!netLocks_.Take(name)) {
        return false;
    }
    ShowNetOverlay(IsNetLocking());
    if (!wasLocking) {
        JoinBackKeyStack();
    }
    // A lock with a callback takes the button over from its present owner; one without takes it
    // only when it has no owner. If A locks without a callback and then B with one, B owns the
    // button, and releasing A leaves it alone.
    if (cancel || cancellableName_.empty()) {
        // Drops a hide left by an earlier unlock, which the next Update would otherwise apply to
        // this lock's button and countdown.
        hideCancelPending_ = false;
        cancelCallback_ = std::move(cancel);
        cancellableName_ = name;
        // Also stops the former owner's countdown, so that just one runs.
        HideCancelButton();
        // A delay of exactly 0 means the component's own delay, not an immediate button.
        cancelRoutine_ = StartRoutine(
            ShowCancelButtonAfter(cancelDelaySeconds == 0.0f ? m_CancelButtonDelayTime : cancelDelaySeconds));
    }
    return true;
}

bool KXInputLocker::NetUnLock(const std::string& name) {
    if (!netLocks_.GiveBack(name)) {
        return false;
    }
    if (name == cancellableName_) {
        cancelCallback_ = nullptr;
        cancellableName_.clear();
        // The button is hidden by the next Update, not here, so a new owner that locks before then
        // can call the hide off.
        hideCancelPending_ = true;
    }
    ShowNetOverlay(IsNetLocking());
    LeaveBackKeyStackWhenFree();
    return true;
}

bool KXInputLocker::UnLockAll() {
    const bool wasLocking = IsLocking();
    netLocks_.Clear();
    directLocks_.Clear();
    cancelCallback_ = nullptr;
    cancellableName_.clear();
    hideCancelPending_ = false;
    HideCancelButton();
    Show(m_NetLockerUIRoot, false);
    Show(m_DirectLockerUIRoot, false);
    Show(m_AdsBGGroup, false);
    if (wasLocking) {
        if (KXInputHelper* helper = SingletonHelper<KXInputHelper>::Instance()) {
            helper->Remove(this);
        }
    }
    return true;
}

void KXInputLocker::OnClickCancelNet() {
    const std::string name = cancellableName_;
    // Moved out first because the unlocks below reset the member. It runs last, so locks it takes
    // itself are not wiped by UnLockAll.
    CancelCallback callback = std::move(cancelCallback_);
    cancelCallback_ = nullptr;
    // The name is empty when the owner has already released its lock but the button is still up;
    // the click then still frees the other locks.
    if (!name.empty()) {
        NetUnLock(name);
    }
    UnLockAll();
    if (callback) {
        callback();
    }
}

void KXInputLocker::SetActiveAdsBG(bool active) {
    Show(m_AdsBGGroup, active);
}

// Consumes the key, so the handlers below on the stack do not get it while input is locked.
bool KXInputLocker::OnInputEvent(InputEventKind) {
    return true;
}

void KXInputLocker::Awake() {
    Show(m_NetLockerUIRoot, false);
    Show(m_DirectLockerUIRoot, false);
    Show(m_AdsBGGroup, false);
    Show(m_BGGroup, true);
    Show(m_CancelInputGroup, false);
    SetCameraDepth(m_CameraMinDepth);
    if (engine::Node* group = m_CancelInputGroup.Get()) {
        if (auto* button = group->GetComponentInChildren<engine::ui::UIEventListener>(true)) {
            button->onClick = [this](engine::Node&) { OnClickCancelNet(); };
        }
    }
}

void KXInputLocker::Update() {
    if (hideCancelPending_) {
        hideCancelPending_ = false;
        HideCancelButton();
    }
}

// The stack holds plain pointers, so the locker must leave it before it dies, even with locks
// still held.
void KXInputLocker::OnDestroy() {
    if (KXInputHelper* helper = SingletonHelper<KXInputHelper>::Instance()) {
        helper->Remove(this);
    }
}

// The copy constructor takes over the source's references as they are; they go through the clone
// map here so that the clone works on its own nodes.
void KXInputLocker::RemapReferences(const engine::CloneMap& map) {
    m_Camera = map.Remap(m_Camera);
    m_NetLockerUIRoot = map.Remap(m_NetLockerUIRoot);
    m_DirectLockerUIRoot = map.Remap(m_DirectLockerUIRoot);
    m_BGGroup = map.Remap(m_BGGroup);
    m_CancelInputGroup = map.Remap(m_CancelInputGroup);
    m_AdsBGGroup = map.Remap(m_AdsBGGroup);
    for (auto& label : m_TextTranslationList) {
        label = map.Remap(label);
    }
}

void KXInputLocker::JoinBackKeyStack() {
    if (KXInputHelper* helper = SingletonHelper<KXInputHelper>::Instance()) {
        // AddLast moves the locker to the top, above handlers that joined earlier; one that joins
        // during the lock goes above it.
        helper->AddLast(this);
    }
}

void KXInputLocker::LeaveBackKeyStackWhenFree() {
    if (IsLocking()) {
        return;
    }
    if (KXInputHelper* helper = SingletonHelper<KXInputHelper>::Instance()) {
        helper->Remove(this);
    }
}

void KXInputLocker::ShowNetOverlay(bool visible) {
    Show(m_NetLockerUIRoot, visible);
    if (!visible) {
        return;
    }
    for (const auto& label : m_TextTranslationList) {
        if (KXUITextTranslation* translation = label.Get()) {
            translation->UpdateText();
        }
    }
}

void KXInputLocker::ShowCancelButton() {
    Show(m_CancelInputGroup, true);
    SetCameraDepth(m_CameraMaxDepth);
}

void KXInputLocker::HideCancelButton() {
    Show(m_CancelInputGroup, false);
    SetCameraDepth(m_CameraMinDepth);
    if (cancelRoutine_.IsRunning()) {
        StopRoutine(cancelRoutine_);
    }
    cancelRoutine_ = engine::RoutineHandle();
}

void KXInputLocker::SetCameraDepth(int32_t depth) {
    cameraDepth_ = depth;
    if (engine::ui::UICamera* camera = m_Camera.Get()) {
        if (auto* panel = camera->GetNode().GetComponent<engine::ui::UIPanel>()) {
            panel->SetSortingOrder(depth);
        }
    }
}

engine::Routine KXInputLocker::ShowCancelButtonAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    // Forgets the handle first: the wait is over, so a later HideCancelButton has no countdown
    // left to stop.
    cancelRoutine_ = engine::RoutineHandle();
    ShowCancelButton();
}

}  // namespace kx
