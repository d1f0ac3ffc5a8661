#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/BlockSnapshot.h"
#include "board/directs/DirectData.h"
#include "boardview/directs/DirectContext.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "foundation/sound/IngameSoundType.h"

namespace kx {

class IngameBlockActor;

// Plays one direct record. The queue binds it once, then Play, Tick every frame until finished, End. Each
// direct class decides when it is finished; the base never finishes on its own.
class DirectBase {
public:
    virtual ~DirectBase() = default;

    bool Bind(DirectKind kind, const DirectContext& context);
    // False for none or when the begin hook refuses; a refused direct is finished and ends at the next tick.
    bool Play(std::unique_ptr<DirectData> record);
    void Tick();
    // Runs the finish hook; the record must already have been taken back.
    void End();
    void Release();

    // Hands the record back to the queue, which pools it before End.
    std::unique_ptr<DirectData> TakeData() { return std::move(data_); }

    DirectKind Kind() const { return kind_; }
    bool IsFinished() const { return finished_; }
    float Elapsed() const { return elapsed_; }

protected:
    virtual bool OnBegin(DirectData& record) = 0;
    virtual void OnStep() = 0;
    virtual void OnFinish() = 0;

    void Finish() { finished_ = true; }
    void SetFinishWhenChangesDone() { finishWhenChangesDone_ = true; }
    void ResetTimers();
    void RewindElapsed(float seconds);
    bool HasTimedChanges() const { return !timedChanges_.empty(); }

    IngameBlockActor* GetActor(std::uint32_t blockId) const;
    void StartSwapAction(IngameBlockActor& actor, int fromX, int fromY, int toX, int toY, float delay,
                         float duration, bool raiseDepth, bool restart);
    void PlaySound(IngameSoundType sound) const;

    // Each snapshot of the list goes to the prop, gimmick or timed changes; prop and gimmick changes apply
    // at once, timed ones when the change timer reaches their delay. The list is emptied: the changes own
    // the snapshots from here on and give them back once applied.
    void ScheduleBlockChanges(std::vector<std::unique_ptr<BlockSnapshot>>& snapshots);
    void ApplySnapshot(const BlockSnapshot& snapshot) const;
    bool PlayHitEffect(const BlockSnapshot& snapshot) const;
    void RemoveWithHitEffect(const BlockSnapshot& snapshot) const;
    void StartMakeSpecialBlockAction(const BlockSnapshot& snapshot, const BlockCreateSpec& made,
                                     float startTime, float moveTime, bool makesBlock);
    // Raises the block's shown merge level one step at a time up to `level` on the routine host; the
    // session's running-direct counter holds the logic until it is done.
    void StartLevelCountUp(std::uint32_t blockId, BlockType type, GimmickType gimmick, PropType prop,
                           int gimmickHp, int propHp, int level, int value02, int value03, int shown02,
                           int shown03);
    void PlayMergeCompleteEffect(const BlockSnapshot& first, const BlockSnapshot& second) const;
    engine::Vec3 CellWorld(BoardPoint cell) const;
    engine::Vec3 CellWorld(float x, float y) const;

    const DirectContext& Context() const { return context_; }

private:
    void ApplyDueBlockChanges();
    void ApplyTimedChange(std::unique_ptr<BlockSnapshot> snapshot);
    void ApplyChange(BlockSnapshot& snapshot);
    void ApplyPropChange(BlockSnapshot& snapshot) const;
    void ApplyGimmickChange(const BlockSnapshot& snapshot);
    float GetMakeSpecialStartTime() const;
    void ClearChanges();
    engine::Routine LevelCountUp(std::uint32_t blockId, BlockType type, GimmickType gimmick, PropType prop,
                                 int gimmickHp, int propHp, int level, int value02, int value03, int shown02,
                                 int shown03);

    DirectKind kind_ = DirectKind::None;
    bool finished_ = false;
    bool finishWhenChangesDone_ = false;
    DirectContext context_;
    float elapsed_ = 0.0f;
    float changeTimer_ = 0.0f;
    std::unique_ptr<DirectData> data_;
    std::vector<std::unique_ptr<BlockSnapshot>> timedChanges_;
    std::vector<std::unique_ptr<BlockSnapshot>> gimmickChanges_;
    std::vector<std::unique_ptr<BlockSnapshot>> propChanges_;
};

}  // namespace kx
