/*
 * Keeps a block's displayed data, forwards it to a borrowed view and runs at most one action. Init
 * binds the actor to an id and its collaborators, SetBlockData stores the data and refreshes the
 * view, and Tick drives the idle timer, the current action and the landing bounce. ChangeAction
 * switches between states held in the cache, and those states move the block by calling back into
 * methods such as SetBoardPosition. Data set while there is no view stays in the fields, so
 * RefreshView can show it once EnsureView has fetched one.
 */
#include "boardview/actors/IngameBlockActor.h"

#include "boardview/actors/IBlockView.h"
#include "boardview/coords/BoardCoordMapper.h"
#include "boardview/tuning/BoardViewTuning.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/time/TimeHelper.h"

namespace kx {
namespace {

// Lower rows draw over higher rows.
int RowDepth(int row) {
    // Row 0 gives 7, row 1 gives 47 and row 2 gives 87, which leaves a gap of 40 between
    // neighbouring rows.
    return row * 40 + 7;
}

}  // namespace

void IngameBlockActor::InitStateCache() {
    stateCache.CreateStates();
}

bool IngameBlockActor::Init(std::uint32_t id, engine::Node* layer, BoardCoordMapper* coordMapper,
                            IngameInputSelection* selection, IIngameSoundSystem* soundSystem,
                            IIngameEffectManager* effectManager) {
    blockLayer = layer;
    blockId = id;
    mapper = coordMapper;
    inputSelection = selection;
    // The states receive this actor's address, so the actor must stay where it is in memory while
    // they are in use.
    stateCache.InitStates(this, coordMapper, soundSystem, effectManager);
    visible = false;
    ResetBlockData();
    return true;
}

// Returns the data to an empty block but keeps the id, cell, view and visible flag. The running
// action is dropped without its Exit; ForceIdle is the path that exits it first.
void IngameBlockActor::ResetBlockData() {
    currentAction = nullptr;
    if (view != nullptr) {
        view->StopAnimation();
        view->ResetInfo();
    }
    idleTimer = 0.0f;
    levelChanging = false;
    fallStarted = false;
    type = BlockType::Empty;
    extType = GimmickType::Normal;
    propType = PropType::None;
    gimmickHp = 0;
    propHP = 0;
    dataValue01 = dataValue02 = dataValue03 = 0;
    currValue01 = currValue02 = currValue03 = 0;
    hitCount = 0;
    controlMode = ControlMode::None;
}

// Unbinds the actor for reuse: the view goes back to its source and the cell to -1, while the
// state cache and the layer are kept. ReleaseStates drops those two when the actor itself is to be
// destroyed.
void IngameBlockActor::ResetActor() {
    ReleaseView();
    visible = false;
    mapper = nullptr;
    inputSelection = nullptr;
    cellX = -1;
    cellY = -1;
    blockId = 0;
    controlMode = ControlMode::None;
}

void IngameBlockActor::ReleaseStates() {
    currentAction = nullptr;
    stateCache.Clear();
    blockLayer = nullptr;
}

void IngameBlockActor::SetBlockData(BlockType blockType, GimmickType gimmick, PropType prop,
                                    int gimmickHitPoints, int propHitPoints, int value01, int value02,
                                    int value03, int shown01, int shown02, int shown03) {
    type = blockType;
    extType = gimmick;
    propType = prop;
    gimmickHp = gimmickHitPoints;
    propHP = propHitPoints;
    dataValue01 = value01;
    dataValue02 = value02;
    dataValue03 = value03;
    currValue01 = shown01;
    currValue02 = shown02;
    currValue03 = shown03;
    // The refresh reads the fields, so it has to come after all of them are stored.
    RefreshView();
    // cellY stays -1 until SetCell places the actor, so an unplaced block gets no row depth here
    // and receives it from SetCell instead.
    if (cellY >= 0) {
        SetRowDepth(RowDepth(cellY));
    }
}

void IngameBlockActor::SetPropHp(int propHitPoints, PropType prop) {
    propHP = propHitPoints;
    propType = prop;
}

void IngameBlockActor::RefreshView() {
    if (view == nullptr) {
        return;
    }
    RefreshBlockObject();
    RefreshPropObject();
}

void IngameBlockActor::RefreshBlockObject() {
    if (view == nullptr) {
        return;
    }
    const BlockObjectType kind =
        UIDisplayUtil::GetBlockObjectType(type, extType, static_cast<VezidErereBlockType>(dataValue01));
    // Only the block range is cleared, so a prop object lying over the block is left to
    // RefreshPropObject, which does the same for its own range.
    view->ClearBlockObjectExcludeTypeInRange(kind, BlockObjectType::BlockStart, BlockObjectType::BlockEnd);
    view->ShowBlockObjectType(kind, true);
    switch (kind) {
        case BlockObjectType::Normal:
            view->SetNormalBlockInfo(type);
            break;
        case BlockObjectType::PresentBox:
            // The box pulses once its hit points have run out and stays still while any remain.
            gimmickHp < 1 ? view->PlayObjectScaleTween(kind) : view->StopObjectScaleTween(kind);
            break;
        case BlockObjectType::Brick:
            view->SetObjectHp(kind, gimmickHp, VezidErereBlockType::MaxCount);
            break;
        case BlockObjectType::Powerplant:
            currValue01 == 1 ? view->PlayObjectScaleTween(kind) : view->StopObjectScaleTween(kind);
            break;
        case BlockObjectType::TransmissionTower:
            // The tower shows what is left to reach: a dataValue01 of 5 with a currValue01 of 2
            // displays 3.
            view->SetObjectValue(kind, dataValue01 - currValue01);
            break;
        default:
            break;
    }
}

void IngameBlockActor::RefreshPropObject() {
    if (view == nullptr) {
        return;
    }
    // A prop without hit points resolves to None, so its object is not kept even while propType
    // still names the prop.
    const BlockObjectType kind =
        propHP < 1 ? BlockObjectType::None : UIDisplayUtil::GetBlockObjectType(propType);
    view->ClearBlockObjectExcludeTypeInRange(kind, BlockObjectType::PropStart, BlockObjectType::PropEnd);
    view->ShowBlockObjectType(kind, true);
    if (kind == BlockObjectType::Ice) {
        // dataValue01 holds a level only for this gimmick. For other blocks it has another use,
        // such as the tower's total, so MaxCount is passed in place of a level.
        const VezidErereBlockType level = extType == GimmickType::G_VezidErere
                                              ? static_cast<VezidErereBlockType>(dataValue01)
                                              : VezidErereBlockType::MaxCount;
        view->SetObjectHp(kind, propHP, level);
    } else if (kind == BlockObjectType::Bubble) {
        view->SetObjectHp(kind, propHP, VezidErereBlockType::MaxCount);
    }
}

void IngameBlockActor::SetCell(int x, int y) {
    cellX = x;
    cellY = y;
    if (y >= 0) {
        SetRowDepth(RowDepth(y));
    }
}

void IngameBlockActor::SetRowDepth(int depth) {
    if (view != nullptr) {
        view->AddSpriteDepth(depth);
    }
}

void IngameBlockActor::SetBoardPosition(float x, float y) {
    if (view == nullptr || mapper == nullptr) {
        return;
    }
    // x and y may be fractions of a cell, as they are during a slide. The view's offset is added
    // in local space, before the conversion to world space.
    const engine::Vec3 local = mapper->CellToLocal(x, y) + view->GetOffsetPos();
    view->SetTransferRootPosition(mapper->LocalToWorld(local));
}

void IngameBlockActor::SnapToCell() {
    SetBoardPosition(static_cast<float>(cellX), static_cast<float>(cellY));
}

engine::Vec3 IngameBlockActor::GetViewWorldPosition() const {
    // Without a view the result is a default vector, which a caller cannot tell apart from a real
    // position; check GetView where that matters.
    return view != nullptr ? view->GetTransferRootPosition() : engine::Vec3{};
}

engine::Vec3 IngameBlockActor::GetMainIconWorldTopPos() const {
    return view != nullptr ? view->GetMainIconWorldTopPos() : engine::Vec3{};
}

// Does nothing when a view is already held, and leaves view null when the source is absent or
// returns none. A fresh view is given only its id, selection and parent here; its objects, depth
// and position come from RefreshView, SetCell and SetBoardPosition, called afterwards.
void IngameBlockActor::EnsureView() {
    if (view != nullptr) {
        return;
    }
    IBlockViewSource* source = SingletonHelper<IBlockViewSource>::Instance();
    view = source != nullptr ? source->CreateAndActive() : nullptr;
    if (view == nullptr) {
        return;
    }
    view->SetInfo(blockId, inputSelection);
    view->SetParent(blockLayer);
}

void IngameBlockActor::ReleaseView() {
    if (view == nullptr) {
        return;
    }
    // The view is hidden and emptied before it is queued, because another actor may take it from
    // the source next.
    view->SetActive(false);
    view->SetVisible(false);
    view->Clear();
    view->DeactiveBlockObjectAll();
    if (IBlockViewSource* source = SingletonHelper<IBlockViewSource>::Instance()) {
        source->EnqueueCache(view);
    }
    view = nullptr;
}

void IngameBlockActor::SetViewActive(bool active) {
    if (view != nullptr) {
        view->SetActive(active);
    }
}

void IngameBlockActor::SetViewVisible(bool show) {
    if (view != nullptr) {
        view->SetVisible(show);
    }
    // Recorded even without a view, so the flag tells what was last asked for and not what is on
    // screen.
    visible = show;
}

void IngameBlockActor::SetGrayMode(bool on) {
    if (view != nullptr) {
        on ? view->ActiveGrayMode() : view->DeactiveGrayMode();
    }
}

void IngameBlockActor::SetColliderEnabled(bool enabled) {
    if (view != nullptr) {
        view->SetColliderEnable(enabled);
    }
}

void IngameBlockActor::PlayObjectAnimation(BlockObjectType kind, BlockAnimationType animation, float speed,
                                           bool stopFirst) {
    // Playing one object also requires an active root object, a condition PlayAnimationAll does
    // not have.
    if (view != nullptr && view->GetActiveRootObject()) {
        view->PlayBlockObjectAnimation(kind, animation, speed, stopFirst);
    }
}

float IngameBlockActor::GetObjectAnimationLength(BlockObjectType kind, BlockAnimationType animation) const {
    return view != nullptr ? view->GetObjectAnimationLength(kind, animation) : 0.0f;
}

void IngameBlockActor::PlayAnimationAll(BlockAnimationType animation, float speed, bool stopFirst) {
    if (view != nullptr) {
        view->PlayBlockObjectAnimationAll(animation, speed, stopFirst);
    }
}

float IngameBlockActor::GetAnimationLengthAll(BlockAnimationType animation) const {
    return view != nullptr ? view->GetBlockObjectAnimationLength(animation) : 0.0f;
}

void IngameBlockActor::StopAnimation() {
    if (view != nullptr) {
        view->StopAnimation();
    }
    ResetAnimInfo();
}

void IngameBlockActor::ResetAnimInfo() {
    if (view != nullptr) {
        view->ResetBlockObjectAnimInfo();
    }
}

void IngameBlockActor::PlayFallFadeIn() {
    if (view != nullptr) {
        const GamePropertyValues& tuning = BoardViewTuning();
        view->PlayAlphaShowDirect(tuning.m_BlockFulldownAlphaDuration, tuning.m_BlockFulldownAlphaCurve);
    }
}

void IngameBlockActor::PlayViewScaleTween(float duration, float scale) {
    if (view != nullptr) {
        view->PlayScaleTween(duration, scale);
    }
}

void IngameBlockActor::StopViewScaleTween() {
    if (view != nullptr) {
        view->StopScaleTween();
    }
}

void IngameBlockActor::SetViewScale(float scale) {
    if (view != nullptr) {
        view->SetScale(scale);
    }
}

void IngameBlockActor::AddViewDepth(int depth) {
    if (view != nullptr) {
        view->ModSpriteDepth(depth);
    }
}

void IngameBlockActor::ResetViewDepth() {
    if (view != nullptr) {
        view->ResetSpriteDepth();
    }
}

void IngameBlockActor::PlayReserveSwapNudge(float duration, float dx, float dy) {
    if (view != nullptr) {
        view->PlayReserveSwapLocalPosition(duration, {dx, dy, 0.0f});
    }
}

void IngameBlockActor::ResetReserveSwap() {
    if (view != nullptr) {
        view->ResetReserveSwapTransferRoot();
    }
}

bool IngameBlockActor::IsReserveSwapPlaying() const {
    return view != nullptr && view->IsReserveSwapPlaying();
}

bool IngameBlockActor::StartLandingBounce(float steps, FulldownDirType side) {
    // A pending fallStarted is used up here and lets the bounce start even over one still running.
    // Without it, a second landing during a bounce is refused with false and the running bounce
    // goes on.
    if (fallStarted) {
        fallStarted = false;
    } else if (controlMode != ControlMode::None) {
        return false;
    }
    controlMode = ControlMode::Direct;
    bounceTimer = 0.0f;
    const GamePropertyValues& tuning = BoardViewTuning();
    const float total = tuning.m_BlockFulldownstepBounceTotalHeight;
    // The curve takes the fallen steps as a share of the total and returns a share of it: with a
    // total of 4 and 2 steps, a curve value of 0.25 at 0.5 gives a height of 1.
    const float height = tuning.m_BlockFulldownstepBounceHeightAnim.Evaluate(steps / total) * total;
    if (view != nullptr) {
        view->StartBounce(height, side);
    }
    return true;
}

void IngameBlockActor::UpdateBounce() {
    if (controlMode != ControlMode::Direct) {
        return;
    }
    // The timer is tested before it advances, so EndBounce runs on the tick after the total time
    // is reached. The timer and mode advance without a view too, so the actor cannot stay stuck in
    // Direct.
    if (bounceTimer < BoardViewTuning().m_BlockFulldownstepBounceTotalTime) {
        bounceTimer += TimeHelper::GetDeltaTime();
        if (view != nullptr) {
            view->UpdateBounce();
        }
        return;
    }
    if (view != nullptr) {
        view->EndBounce();
    }
    controlMode = ControlMode::None;
}

void IngameBlockActor::ChangeAction(BlockActionStateType actionType, BlockActionParam* param, bool restart) {
    BlockActionState* state = stateCache.GetState(actionType);
    if (state == nullptr) {
        return;
    }
    // Entering the current state again needs restart, and then Enter runs without a preceding
    // Exit. A switch exits the old action first, so its clean-up, such as a depth reset, cannot
    // undo what the new one sets up.
    const bool isSwitch = state != currentAction;
    if (isSwitch) {
        if (currentAction != nullptr) {
            currentAction->Exit();
        }
    } else if (!restart) {
        return;
    }
    const bool accepted = state->Enter(param);
    if (isSwitch) {
        // The old action has exited either way; a refused new one leaves the actor without an action.
        currentAction = accepted ? state : nullptr;
    }
}

bool IngameBlockActor::IsActionBusy() const {
    return currentAction != nullptr && currentAction->IsBusy();
}

void IngameBlockActor::GoIdle(bool immediate, float delay) {
    auto* param = GetActionParam<BlockActionParam_Idle>(BlockActionStateType::Idle);
    if (param == nullptr) {
        return;
    }
    param->immediate = immediate;
    param->delay = delay;
    // With restart false, an actor that is already idle carries on undisturbed.
    ChangeAction(BlockActionStateType::Idle, param, false);
}

void IngameBlockActor::ForceIdle(float delay, bool immediate) {
    // Id 0 marks an unbound actor, which must not start an action.
    if (blockId == 0) {
        return;
    }
    if (currentAction != nullptr) {
        currentAction->Exit();
        // Clearing the action makes ChangeAction see a switch, so idle is entered afresh even if
        // idle was the action just exited.
        currentAction = nullptr;
    }
    idleTimer = 0.0f;
    GoIdle(immediate, delay);
}

void IngameBlockActor::StopPossibleSwapHint() {
    if (currentAction != nullptr && currentAction->GetStateType() == BlockActionStateType::PossibleSwap) {
        StopAnimation();
        GoIdle(false, 0.0f);
    }
}

void IngameBlockActor::Tick() {
    // The timer runs first, so an idle action it starts gets its first tick in the same call.
    UpdateIdleTimer();
    RunAction();
    UpdateBounce();
}

void IngameBlockActor::UpdateIdleTimer() {
    if (currentAction != nullptr) {
        return;
    }
    idleTimer += TimeHelper::GetDeltaTime();
    // The timer is not zeroed here. A started action stops the count, and RunAction clears it when
    // that action finishes, so the full wait begins again from there.
    if (idleTimer >= BoardViewTuning().m_BlockIdleAnimationStartTime) {
        GoIdle(false, 0.0f);
    }
}

void IngameBlockActor::RunAction() {
    if (currentAction == nullptr) {
        return;
    }
    currentAction->Tick();
    // The pointer is tested again because the tick runs state code that holds this actor and can
    // change or clear its action.
    if (currentAction != nullptr && currentAction->IsFinished()) {
        currentAction->Exit();
        currentAction = nullptr;
        idleTimer = 0.0f;
    }
}

}  // namespace kx
