/*
 * Implements how snapshot records replace and return what they own. Setters give the old snapshots
 * back before taking ownership of new ones, and ReleaseSnapshots empties the record for the pool.
 */
#include "board/directs/SnapshotDirectData.h"

namespace kx {

void DirectGimmickChangePowerplantData::Set(std::unique_ptr<BlockSnapshot> source,
                                            std::unique_ptr<BlockSnapshot> target) {
    // Must come before the moves: assigning over a held unique_ptr would destroy its snapshot
    // instead of returning it.
    ReleaseSnapshots();
    Source = std::move(source);
    Target = std::move(target);
}

void DirectGimmickChangePowerplantData::ReleaseSnapshots() {
    GiveBack(Source);
    GiveBack(Target);
}

DirectGimmickChangeTransmissionTowerData::DirectGimmickChangeTransmissionTowerData() {
    Targets.reserve(detail::kSnapshotListCapacity);
}

// Replaces the tower alone; targets already added stay in the list.
void DirectGimmickChangeTransmissionTowerData::SetTower(std::unique_ptr<BlockSnapshot> tower) {
    GiveBack(Tower);
    Tower = std::move(tower);
}

void DirectGimmickChangeTransmissionTowerData::ReleaseSnapshots() {
    GiveBack(Tower);
    DirectData::GiveBackAll(Targets);
}

void DirectMergeSuccessData::ReleaseSnapshots() {
    GiveBack(First);
    GiveBack(Second);
}

void DirectBlockExchangeData::Set(std::int32_t firstColumn, std::int32_t endColumn, std::int32_t firstRow,
                                  std::int32_t endRow, std::unique_ptr<BlockSnapshot> first,
                                  std::unique_ptr<BlockSnapshot> second) {
    // Returns both old blocks first, so a record filled twice keeps only the second pair.
    ReleaseSnapshots();
    FirstColumn = firstColumn;
    EndColumn = endColumn;
    FirstRow = firstRow;
    EndRow = endRow;
    First = std::move(first);
    Second = std::move(second);
}

void DirectBlockExchangeData::ReleaseSnapshots() {
    GiveBack(First);
    GiveBack(Second);
}

void DirectMoveTargetMissionBlockData::Set(float startDelay, std::unique_ptr<BlockSnapshot> block,
                                           std::int32_t missionIndex, bool missionComplete) {
    // The old block goes back before the new one takes its place; the remaining fields are simply
    // overwritten.
    GiveBack(Block);
    StartDelay = startDelay;
    Block = std::move(block);
    MissionIndex = missionIndex;
    MissionComplete = missionComplete;
}

}  // namespace kx
