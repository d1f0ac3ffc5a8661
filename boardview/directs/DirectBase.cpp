/*
 * Drives one recorded board event on screen. Play takes the record and begins it, Tick advances
 * the clocks, applies the block changes that are due and then either steps the subclass or checks
 * for the end, and End cleans up for the next record. Changes arrive as snapshots which this class
 * owns until it releases them: props and gimmicks change at once, other blocks wait in a timed
 * list. Raising a block's level runs as a routine on the host, which can outlast the direct that
 * started it.
 */
#include "boardview/directs/DirectBase.h"

#include <algorithm>

#include "board/kinds/BlockKinds.h"
#include "boardview/actions/BlockActionParam.h"
#include "boardview/actors/IngameBlockActor.h"
#include "boardview/actors/RenderBlockPool.h"
#include "boardview/coords/BoardCoordMapper.h"
#include "boardview/directs/IDirectEffectPlayer.h"
#include "boardview/feedback/IIngameSoundSystem.h"
#include "boardview/render/SnapshotApply.h"
#include "boardview/tuning/BoardViewTuning.h"
#include "engine/Component.h"
#include "engine/Time.h"
#include "ingame/session/IngameSessionInfo.h"

namespace kx {

namespace {
constexpr std::size_t kTimedChangeCapacity = 128;
constexpr std::size_t kInstantChangeCapacity = 64;
// Merge levels above this one are high chips with a sound of their own.
constexpr int kHighChipLevel = 4;
}  // namespace

// The reserved space survives clear() and erase(), so a direct that is played again does not
// allocate while its lists stay within these sizes. They are no limit: a longer list just grows.
bool DirectBase::Bind(DirectKind kind, const DirectContext& context) {
    kind_ = kind;
    context_ = context;
    timedChanges_.reserve(kTimedChangeCapacity);
    gimmickChanges_.reserve(kInstantChangeCapacity);
    propChanges_.reserve(kInstantChangeCapacity);
    return true;
}

bool DirectBase::Play(std::unique_ptr<DirectData> record) {
    if (!record) {
        return false;
    }
    // Only the clocks are reset here. The finish flags are cleared in End, so a direct has to be
    // ended before it plays another record.
    ResetTimers();
    data_ = std::move(record);
    const bool begun = OnBegin(*data_);
    // A refused record counts as finished, so Tick leaves it alone.
    if (!begun) {
        finished_ = true;
    }
    return begun;
}

void DirectBase::Tick() {
    if (finished_) {
        return;
    }
    elapsed_ += engine::Time::GetDeltaTime();
    ApplyDueBlockChanges();
    // In this mode OnStep is no longer called; the emptied timed list alone ends the direct.
    if (finishWhenChangesDone_) {
        if (timedChanges_.empty()) {
            finished_ = true;
        }
    } else {
        OnStep();
    }
}

void DirectBase::End() {
    // OnFinish comes first, while the record and the waiting changes still exist. Changes that
    // have not come due by now are released without being applied.
    OnFinish();
    data_.reset();
    ClearChanges();
    finished_ = false;
    finishWhenChangesDone_ = false;
}

void DirectBase::Release() {
    context_ = {};
}

void DirectBase::ResetTimers() {
    changeTimer_ = 0.0f;
    elapsed_ = 0.0f;
}

// Moves only the step clock back, stopping at 0: 0.3 s rewound by 0.5 s gives 0. The delays of
// waiting changes run on changeTimer_ and do not shift.
void DirectBase::RewindElapsed(float seconds) {
    elapsed_ = std::max(0.0f, elapsed_ - seconds);
}

// The result is null without a pool, so callers need one test before they touch the actor.
IngameBlockActor* DirectBase::GetActor(std::uint32_t blockId) const {
    return context_.blockPool ? context_.blockPool->GetActor(blockId) : nullptr;
}

void DirectBase::StartSwapAction(IngameBlockActor& actor, int fromX, int fromY, int toX, int toY, float delay,
                                 float duration, bool raiseDepth, bool restart) {
    // The parameter object belongs to the action state and is filled before ChangeAction receives
    // it; an actor that offers none keeps its current action.
    auto* param = actor.GetActionParam<BlockActionParam_SwapSuccess>(BlockActionStateType::SwapSuccess);
    if (param == nullptr) {
        return;
    }
    param->fromX = static_cast<float>(fromX);
    param->fromY = static_cast<float>(fromY);
    param->toX = static_cast<float>(toX);
    param->toY = static_cast<float>(toY);
    param->delay = delay;
    param->duration = duration;
    param->raiseDepth = raiseDepth;
    actor.ChangeAction(BlockActionStateType::SwapSuccess, param, restart);
}

void DirectBase::PlaySound(IngameSoundType sound) const {
    if (context_.sound != nullptr) {
        context_.sound->Play(sound);
    }
}

engine::Vec3 DirectBase::CellWorld(BoardPoint cell) const {
    return CellWorld(static_cast<float>(cell.X), static_cast<float>(cell.Y));
}

engine::Vec3 DirectBase::CellWorld(float x, float y) const {
    return context_.mapper != nullptr ? context_.mapper->CellToWorld(x, y) : engine::Vec3{};
}

void DirectBase::ClearChanges() {
    for (auto* list : {&timedChanges_, &gimmickChanges_, &propChanges_}) {
        for (auto& snapshot : *list) {
            BlockSnapshot::Release(std::move(snapshot));
        }
        list->clear();
    }
}

// Takes over the snapshots, drops what an earlier call left and sorts the new ones into three
// lists. The prop test comes first, so a block with both a prop and a gimmick is handled as a
// prop.
void DirectBase::ScheduleBlockChanges(std::vector<std::unique_ptr<BlockSnapshot>>& snapshots) {
    ClearChanges();
    for (auto& snapshot : snapshots) {
        if (!snapshot) {
            // A null entry is kept on purpose of the timed pass: it is due at once, and
            // ApplyTimedChange takes it as the signal to finish.
            timedChanges_.push_back(nullptr);
        } else if (IsValidPropType(snapshot->PropType)) {
            propChanges_.push_back(std::move(snapshot));
        } else if (!IsGimmickType(snapshot->GimmickType)) {
            timedChanges_.push_back(std::move(snapshot));
        } else {
            gimmickChanges_.push_back(std::move(snapshot));
        }
    }
    snapshots.clear();
    // Gimmicks go before the timed pass, while every timed snapshot still waits, so
    // GetMakeSpecialStartTime sees all their delays. The applied snapshots stay in their lists
    // until ClearChanges releases them.
    for (auto& snapshot : gimmickChanges_) {
        ApplyGimmickChange(*snapshot);
    }
    for (auto& snapshot : propChanges_) {
        ApplyPropChange(*snapshot);
    }
    changeTimer_ = 0.0f;
    // Runs one pass right away, so a change with delay 0 shows in this same call and not a frame
    // later.
    ApplyDueBlockChanges();
}

void DirectBase::ApplyDueBlockChanges() {
    if (timedChanges_.empty()) {
        return;
    }
    changeTimer_ += engine::Time::GetDeltaTime();
    for (std::size_t i = 0; i < timedChanges_.size();) {
        // The index moves on only past a change that must wait; after an erase the next entry has
        // slid into the same place.
        if (timedChanges_[i] && timedChanges_[i]->Delay > changeTimer_) {
            ++i;
            continue;
        }
        // The entry leaves the list before it is applied, because applying it may call
        // GetMakeSpecialStartTime, which must look at the changes still waiting.
        std::unique_ptr<BlockSnapshot> due = std::move(timedChanges_[i]);
        timedChanges_.erase(timedChanges_.begin() + static_cast<std::ptrdiff_t>(i));
        ApplyTimedChange(std::move(due));
    }
}

void DirectBase::ApplyTimedChange(std::unique_ptr<BlockSnapshot> snapshot) {
    if (!snapshot) {
        finished_ = true;
        return;
    }
    // A block that is to be made goes straight to its action with no hit effect; ApplyChange plays
    // the hit first and passes false for makesBlock.
    if (snapshot->MakesBlock && snapshot->CreateSpec) {
        StartMakeSpecialBlockAction(*snapshot, *snapshot->CreateSpec, GetMakeSpecialStartTime(),
                                    BoardViewTuning().m_MakeSpecialBlockMoveTime, true);
    } else {
        ApplyChange(*snapshot);
    }
    BlockSnapshot::Release(std::move(snapshot));
}

// Snapshots from the timed list pass the first two tests, since ScheduleBlockChanges has already
// taken out props and gimmicks. The tests matter for a snapshot that was not sorted before.
void DirectBase::ApplyChange(BlockSnapshot& snapshot) {
    if (IsValidPropType(snapshot.PropType)) {
        ApplyPropChange(snapshot);
        return;
    }
    if (IsGimmickType(snapshot.GimmickType)) {
        ApplyGimmickChange(snapshot);
        return;
    }
    // The hit effect needs the actor to be found, so it has to come before the reset.
    PlayHitEffect(snapshot);
    if (snapshot.CreateSpec) {
        StartMakeSpecialBlockAction(snapshot, *snapshot.CreateSpec, GetMakeSpecialStartTime(),
                                    BoardViewTuning().m_MakeSpecialBlockMoveTime, false);
    } else if (context_.blockPool != nullptr) {
        context_.blockPool->ResetActorById(snapshot.BlockId);
    }
}

void DirectBase::ApplyPropChange(BlockSnapshot& snapshot) const {
    IngameBlockActor* actor = GetActor(snapshot.BlockId);
    if (actor == nullptr) {
        return;
    }
    // Hit points only go down. An actor at 2 stays at 2 for a snapshot that says 3, with no
    // effect, and drops to 1 for one that says 1.
    const int newHp = std::min(actor->propHP, snapshot.PropHp);
    if (newHp != actor->propHP && context_.effects != nullptr) {
        const engine::Vec3 position = CellWorld(snapshot.Position);
        if (snapshot.PropType == PropType::Ice) {
            context_.effects->PlayIceBrickDecreaseHP(position);
        } else if (snapshot.PropType == PropType::Bubble) {
            context_.effects->PlayBubbleDecreaserHP(newHp, position);
        }
    }
    // With the prop used up and no block under it, the whole actor goes. Otherwise the block stays
    // and only its prop is taken off below.
    if (newHp < 1 && (snapshot.BlockType == BlockType::OnlyProp || snapshot.BlockType == BlockType::Empty)) {
        if (context_.blockPool != nullptr) {
            context_.blockPool->ResetActorById(snapshot.BlockId);
        }
        return;
    }
    // The actor carries another prop by now, so this snapshot must not overwrite it.
    if (snapshot.PropType != actor->propType) {
        return;
    }
    snapshot.PropHp = newHp;
    actor->SetPropHp(newHp, newHp < 1 ? PropType::None : snapshot.PropType);
    actor->RefreshPropObject();
}

void DirectBase::ApplyGimmickChange(const BlockSnapshot& snapshot) {
    // A snapshot that leads to a new block skips the hit point handling: the action replaces the
    // gimmick's own change.
    if (snapshot.CreateSpec) {
        StartMakeSpecialBlockAction(snapshot, *snapshot.CreateSpec, GetMakeSpecialStartTime(),
                                    BoardViewTuning().m_MakeSpecialBlockMoveTime, snapshot.MakesBlock);
        return;
    }
    IngameBlockActor* actor = GetActor(snapshot.BlockId);
    if (actor == nullptr) {
        return;
    }
    const int newHp = std::min(actor->gimmickHp, snapshot.GimmickHp);
    if (newHp != actor->gimmickHp && snapshot.GimmickType == GimmickType::G_Brick &&
        context_.effects != nullptr) {
        context_.effects->PlayGimmickBrickHit(newHp, CellWorld(snapshot.Position));
    }
    // A present box that has been triggered stays on the board even at 0 hit points and takes the
    // snapshot's state instead of being removed.
    if (newHp < 1 && !snapshot.PresentBoxTriggered) {
        RemoveWithHitEffect(snapshot);
    } else if (snapshot.GimmickType == actor->extType) {
        ApplySnapshot(snapshot);
    }
}

void DirectBase::ApplySnapshot(const BlockSnapshot& snapshot) const {
    if (IngameBlockActor* actor = GetActor(snapshot.BlockId)) {
        ApplySnapshotToActor(*actor, snapshot);
    }
}

void DirectBase::RemoveWithHitEffect(const BlockSnapshot& snapshot) const {
    PlayHitEffect(snapshot);
    if (context_.blockPool != nullptr) {
        context_.blockPool->ResetActorById(snapshot.BlockId);
    }
}

// Returns true when the hit is of a kind shown here, even if no effect player or mapper is there
// to draw it. A skipped hit, a missing actor or another gimmick gives false; bricks have their own
// effect in ApplyGimmickChange.
bool DirectBase::PlayHitEffect(const BlockSnapshot& snapshot) const {
    if (snapshot.SkipHit || GetActor(snapshot.BlockId) == nullptr) {
        return false;
    }
    switch (snapshot.GimmickType) {
        case GimmickType::Normal:
        case GimmickType::G_VezidErere:
        case GimmickType::G_RoundWall:
            break;
        case GimmickType::G_PresentBox:
            PlaySound(IngameSoundType::Gimmick_PresentBoxHit);
            break;
        default:
            return false;
    }
    if (context_.effects != nullptr && context_.mapper != nullptr) {
        context_.effects->PlayBlockDestroyed(
            snapshot.BlockType,
            context_.mapper->CellToWorldByGimmick(snapshot.GimmickType,
                                                  static_cast<float>(snapshot.Position.X),
                                                  static_cast<float>(snapshot.Position.Y)),
            0.1f);
    }
    return true;
}

float DirectBase::GetMakeSpecialStartTime() const {
    float latest = 0.0f;
    for (const auto& snapshot : timedChanges_) {
        if (snapshot) {
            latest = std::max(latest, snapshot->Delay);
        }
    }
    return latest + BoardViewTuning().m_MakeSpecialBlockStartDelayTime;
}

void DirectBase::StartMakeSpecialBlockAction(const BlockSnapshot& snapshot, const BlockCreateSpec& made,
                                             float startTime, float moveTime, bool makesBlock) {
    IngameBlockActor* actor = GetActor(snapshot.BlockId);
    if (actor == nullptr) {
        return;
    }
    auto* param =
        actor->GetActionParam<BlockActionParam_MakeSpecialBlock>(BlockActionStateType::MakeSpecialBlock);
    if (param == nullptr) {
        return;
    }
    param->pool = context_.blockPool;
    param->createSpec = made;
    // Start times count from the beginning of the schedule, but a timed change gets here when its
    // own delay has passed. For a start at 0.6 and a snapshot delay of 0.3, the action has 0.3
    // left to wait.
    param->delay = startTime - snapshot.Delay;
    param->moveTime = moveTime;
    param->makesBlock = makesBlock;
    // The unnamed int stands where SetBlockData takes the level a second time; it is dropped
    // because LevelCountUp supplies the level reached on each pass.
    param->onMade = [this](std::uint32_t blockId, BlockType type, GimmickType gimmick, PropType prop,
                           int gimmickHp, int propHp, int level, int value02, int value03, int, int shown02,
                           int shown03) {
        StartLevelCountUp(blockId, type, gimmick, prop, gimmickHp, propHp, level, value02, value03, shown02,
                          shown03);
    };
    actor->ChangeAction(BlockActionStateType::MakeSpecialBlock, param, true);
}

void DirectBase::StartLevelCountUp(std::uint32_t blockId, BlockType type, GimmickType gimmick, PropType prop,
                                   int gimmickHp, int propHp, int level, int value02, int value03,
                                   int shown02, int shown03) {
    if (context_.routineHost == nullptr) {
        // Without a host the block takes its final level at once.
        if (IngameBlockActor* actor = GetActor(blockId)) {
            actor->SetBlockData(type, gimmick, prop, gimmickHp, propHp, level, value02, value03, level,
                                shown02, shown03);
        }
        return;
    }
    context_.routineHost->StartRoutine(LevelCountUp(blockId, type, gimmick, prop, gimmickHp, propHp, level,
                                                    value02, value03, shown02, shown03));
}

// Raises the block one level per pass: from 2 to 4 it shows 3, waits, then shows 4. After the
// first wait this object may be serving another record, so the body must use its copies and
// arguments and read no member.
engine::Routine DirectBase::LevelCountUp(std::uint32_t blockId, BlockType type, GimmickType gimmick,
                                         PropType prop, int gimmickHp, int propHp, int level, int value02,
                                         int value03, int shown02, int shown03) {
    // The services are copied: the direct may be pooled and replay another record meanwhile.
    RenderBlockPool* pool = context_.blockPool;
    IngameSessionInfo* session = context_.session;
    IIngameSoundSystem* sound = context_.sound;
    IDirectEffectPlayer* effects = context_.effects;
    IngameBlockActor* actor = pool != nullptr ? pool->GetActor(blockId) : nullptr;
    if (actor == nullptr) {
        co_return;
    }
    // Counted only after the actor was found, so the early exit above leaves the session's count
    // balanced with the decrement at the end.
    if (session != nullptr) {
        session->IncRunningDirectCount();
    }
    actor->levelChanging = true;
    for (int changeCount = 0;; ++changeCount) {
        // The step never goes past the goal. A block already at or above it still gets one pass,
        // with the goal as target, so its data is set and the animation plays once.
        const int target = std::min(level, actor->currValue01 + 1);
        if (target > kHighChipLevel && sound != nullptr) {
            sound->Play(IngameSoundType::Common_MakeHighChip);
        }
        // The next pass reads currValue01 again, so the count moves on only if this call has
        // stored the target there.
        actor->SetBlockData(type, gimmick, prop, gimmickHp, propHp, target, value02, value03, target, shown02,
                            shown03);
        actor->PlayAnimationAll(BlockAnimationType::MakeSpecialBlock, 1.0f, true);
        // The first pass has just the animation; the building effect joins from the second level
        // gained.
        if (changeCount > 0 && effects != nullptr) {
            effects->PlayBlockMakeBuilding(actor->type, actor->GetViewWorldPosition(), 0.1f);
        }
        co_await engine::WaitSeconds{BoardViewTuning().m_MakeSpecialBlockNextMakeTime};
        co_await engine::WaitEndOfFrame{};
        if (target >= level) {
            break;
        }
    }
    actor->levelChanging = false;
    if (session != nullptr) {
        session->DecRunningDirectCount();
    }
}

// Orders the two blocks along the axis on which they differ and plays the effect at the second
// one's cell. For first at X = 3 and second at X = 4 the merge is horizontal, the direction flag
// is true and first is the lower side; with first at X = 5 the flag is false and second is the
// lower side.
void DirectBase::PlayMergeCompleteEffect(const BlockSnapshot& first, const BlockSnapshot& second) const {
    if (context_.effects == nullptr) {
        return;
    }
    const bool horizontal = first.Position.X != second.Position.X;
    const int firstCoord = horizontal ? first.Position.X : first.Position.Y;
    const int secondCoord = horizontal ? second.Position.X : second.Position.Y;
    const BlockSnapshot& lower = firstCoord <= secondCoord ? first : second;
    const BlockSnapshot& higher = firstCoord <= secondCoord ? second : first;
    context_.effects->PlayBlockMergeComplete(CellWorld(second.Position), horizontal, firstCoord < secondCoord,
                                             lower.GetVezidErereBlockType(), lower.GimmickType,
                                             higher.GetVezidErereBlockType(), higher.GimmickType);
}

}  // namespace kx
