/*
 * Defines the records that own block snapshots, held singly, in pairs or in lists. Snapshots come
 * in by unique_ptr, so the caller gives up ownership when it fills a record. DirectDataPool::Put
 * calls ReleaseSnapshots and then Reset, which is why each class that holds snapshots overrides
 * the former to return all of them. Plain fields such as times and flags are not touched by that
 * override and keep their values until the next fill.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/BlockSnapshot.h"
#include "board/directs/DirectData.h"

namespace kx {

using SnapshotList = std::vector<std::unique_ptr<BlockSnapshot>>;

// Records whose payload is block snapshots. The record owns them until its direct takes them or the record
// goes back to its pool, which returns them to the snapshot pool.

namespace detail {
// Initial room rather than a limit: a 129th snapshot is accepted and makes the list grow.
constexpr std::size_t kSnapshotListCapacity = 128;

// Shared base for records that carry any number of blocks. AddBlock appends, so repeated calls
// build up one list until ReleaseSnapshots empties it.
template <DirectKind K>
class SnapshotListData : public DirectDataOf<K> {
public:
    SnapshotListData() { Blocks.reserve(kSnapshotListCapacity); }

    SnapshotList Blocks;

    void AddBlock(std::unique_ptr<BlockSnapshot> snapshot) { Blocks.push_back(std::move(snapshot)); }
    // The DirectData:: qualifier is needed because the base class depends on K, and an unqualified
    // name would not be looked up there.
    void ReleaseSnapshots() override { DirectData::GiveBackAll(Blocks); }
};

// Shared base for records about one block, where Set replaces the block instead of adding to it.
template <DirectKind K>
class OneSnapshotData : public DirectDataOf<K> {
public:
    std::unique_ptr<BlockSnapshot> Block;

    void Set(std::unique_ptr<BlockSnapshot> snapshot) {
        // Returns the block still held; the move alone would destroy it.
        DirectData::GiveBack(Block);
        Block = std::move(snapshot);
    }
    void ReleaseSnapshots() override { DirectData::GiveBack(Block); }
};
}  // namespace detail

class DirectBlockDestroyListData final : public detail::SnapshotListData<DirectKind::BlockDestroyList> {};

class DirectMatchedBlockDestroyListData final
    : public detail::SnapshotListData<DirectKind::MatchedBlockDestroyList> {};

class DirectChangeBlockTypeData final : public detail::OneSnapshotData<DirectKind::ChangeBlockType> {};

class DirectGimmickHitData final : public detail::OneSnapshotData<DirectKind::GimmickHit> {};

class DirectGimmickTransmissionTowerDecValueData final
    : public detail::OneSnapshotData<DirectKind::GimmickTransmissionTowerDecValue> {};

class DirectGimmickChangePowerplantData final : public DirectDataOf<DirectKind::GimmickChangePowerplant> {
public:
    std::unique_ptr<BlockSnapshot> Source;
    std::unique_ptr<BlockSnapshot> Target;  // none when the plant found nothing to raise

    void Set(std::unique_ptr<BlockSnapshot> source, std::unique_ptr<BlockSnapshot> target);
    void ReleaseSnapshots() override;
};

class DirectGimmickChangeTransmissionTowerData final
    : public DirectDataOf<DirectKind::GimmickChangeTransmissionTower> {
public:
    DirectGimmickChangeTransmissionTowerData();

    // Neither SetTower nor AddTarget writes this, so the caller assigns it for every use.
    bool Flag = false;  // a line of three stood on the board after the pass's towers fired
    std::unique_ptr<BlockSnapshot> Tower;
    SnapshotList Targets;

    void SetTower(std::unique_ptr<BlockSnapshot> tower);
    void AddTarget(std::unique_ptr<BlockSnapshot> target) { Targets.push_back(std::move(target)); }
    void ReleaseSnapshots() override;
};

// Has no Set: callers move both snapshots in and assign MergeTime themselves. Assigning over a
// snapshot that is still held destroys it, so fill a record that has been released.
class DirectMergeSuccessData final : public DirectDataOf<DirectKind::MergeSuccess> {
public:
    std::unique_ptr<BlockSnapshot> First;
    std::unique_ptr<BlockSnapshot> Second;
    float MergeTime = 0.0f;

    void ReleaseSnapshots() override;
};

// The rectangle is first column, column after the last, first row, row after the last.
class DirectBlockExchangeData final : public DirectDataOf<DirectKind::BlockExchange> {
public:
    // The end values are exclusive: FirstColumn 2 with EndColumn 5 covers columns 2, 3 and 4, and
    // equal values cover none.
    std::int32_t FirstColumn = 0;
    std::int32_t EndColumn = 0;
    std::int32_t FirstRow = 0;
    std::int32_t EndRow = 0;
    std::unique_ptr<BlockSnapshot> First;
    std::unique_ptr<BlockSnapshot> Second;

    void Set(std::int32_t firstColumn, std::int32_t endColumn, std::int32_t firstRow, std::int32_t endRow,
             std::unique_ptr<BlockSnapshot> first, std::unique_ptr<BlockSnapshot> second);
    void ReleaseSnapshots() override;
};

class DirectMoveTargetMissionBlockData final : public DirectDataOf<DirectKind::MoveTargetMissionBlock> {
public:
    // A field of this class, set apart from the Delay that records such as the shuffle use.
    float StartDelay = 0.0f;
    std::unique_ptr<BlockSnapshot> Block;
    std::int32_t MissionIndex = 0;
    bool MissionComplete = false;

    void Set(float startDelay, std::unique_ptr<BlockSnapshot> block, std::int32_t missionIndex,
             bool missionComplete);
    void ReleaseSnapshots() override { GiveBack(Block); }
};

}  // namespace kx
