/*
 * Writes and queries the state of one cell. Setters keep paired values in step, such as a level
 * and its shown copy, and those that change what a match search reads stamp the cell's row in the
 * board's log. Reset and ResetToBlock share the clearing of what the last block left behind. The
 * queries combine block, gimmick and prop kinds into the answers that board rules need.
 */
#include "board/BoardCell.h"

#include <algorithm>

namespace kx {

namespace {
constexpr std::size_t kFallPathCapacity = 16;
constexpr std::int32_t kMaxHp = 100;
}  // namespace

BoardCell::BoardCell() {
    // ResetStepState clears the path without giving up this room, so later falls reuse it.
    FallPath.reserve(kFallPathCapacity);
}

void BoardCell::SetBlock(kx::BlockType blockType, kx::GimmickType gimmickType, kx::PropType propType,
                         std::int32_t gimmickHp, std::int32_t propHp, std::int32_t level, std::int32_t value2,
                         std::int32_t value3) {
    BlockType = blockType;
    GimmickType = gimmickType;
    PropType = propType;
    SetGimmickHp(gimmickHp);
    SetLevelValues(level, value2, value3);
    SetPropHp(propHp);
    NoteBlockChanged();
}

void BoardCell::SetLevelValues(std::int32_t level, std::int32_t value2, std::int32_t value3) {
    Level = ShownLevel = level;
    Value2 = ShownValue2 = value2;
    Value3 = ShownValue3 = value3;
    NoteBlockChanged();
}

void BoardCell::SetLevel(std::int32_t level) {
    Level = ShownLevel = level;
    NoteBlockChanged();
}

// Touches the display copy alone, so Level stays and no row is stamped.
void BoardCell::SetShownLevel(std::int32_t level) {
    ShownLevel = std::max(level, 0);
}

// Starts a new maximum, capped at 100: hp 150 gives GimmickHp 150 and GimmickMaxHp 100.
// AddGimmickHp and SetGimmickHpClamped leave the maximum as it is.
void BoardCell::SetGimmickHp(std::int32_t hp) {
    GimmickHp = hp;
    GimmickMaxHp = std::min(kMaxHp, hp);
}

void BoardCell::SetGimmickHpClamped(std::int32_t hp) {
    GimmickHp = std::max(hp, 0);
}

void BoardCell::AddGimmickHp(std::int32_t delta) {
    GimmickHp = std::max(GimmickHp + delta, 0);
}

void BoardCell::SetPropHp(std::int32_t hp) {
    PropHp = hp;
    PropMaxHp = std::min(kMaxHp, hp);
}

void BoardCell::AddPropHp(std::int32_t delta) {
    // With 2 left, a delta of -5 gives 0.
    PropHp = std::max(PropHp + delta, 0);
}

void BoardCell::ClearPropHp() {
    PropHp = PropMaxHp = 0;
}

void BoardCell::AgeMadeFlag() {
    if (MadeThisStep) {
        MadeThisStep = false;
        MadeLastStep = 1;
    }
}

void BoardCell::ClearMadeFlags() {
    MadeThisStep = false;
    MadeLastStep = 0;
}

void BoardCell::ClearStateOfTheLastBlock() {
    ResetStepState();
    IsStageBlock = PresentBoxTriggered = MissionCounted = Matched = PropBroken = false;
    SpawnEntry.reset();
}

void BoardCell::Reset() {
    ClearStateOfTheLastBlock();
    GimmickHp = GimmickMaxHp = PropHp = PropMaxHp = 0;
    Level = ShownLevel = Value2 = ShownValue2 = Value3 = ShownValue3 = 0;
    BlockType = kx::BlockType::Empty;
    GimmickType = kx::GimmickType::Normal;
    PropType = kx::PropType::None;
    NoteBlockChanged();
}

// The one stamp at the end covers the whole write, where SetBlock stamps twice. The entry must not
// be this cell's own SpawnEntry, which the first call destroys.
void BoardCell::ResetToBlock(const BlockSpawnEntry& entry) {
    ClearStateOfTheLastBlock();
    BlockType = entry.BlockType;
    GimmickType = entry.GimmickType;
    PropType = entry.PropType;
    SetGimmickHp(entry.GimmickHp);
    Level = ShownLevel = entry.Level;
    Value2 = ShownValue2 = entry.Value2;
    Value3 = ShownValue3 = entry.Value3;
    SetPropHp(entry.PropHp);
    NoteBlockChanged();
}

BoardPoint BoardCell::GetLastFallPoint() const {
    return FallPath.empty() ? BoardPoint::None() : FallPath.back().To;
}

std::int32_t BoardCell::GetArrivalPriority() const {
    // Doubling the turn leaves room for MadeLastStep to break ties and no more: turn 3 gives 6, or
    // 7 with the flag, and turn 4 gives at least 8. A cell that did not fall gets -1, or 0 with
    // the flag.
    const std::int32_t arrival = FallPath.empty() ? -1 : 2 * FallPath.back().Turn;
    return arrival + MadeLastStep;
}

namespace {
// Compares enum numbers, so the order of the GimmickType values matters.
bool AtMostVezidErere(kx::GimmickType type) {
    return ToInt(type) <= ToInt(kx::GimmickType::G_VezidErere);
}
}  // namespace

bool BoardCell::IsMaxLevelBlock() const {
    return !HasBubbleOrIce() && AtMostVezidErere(GimmickType) && Level == kMaxMergeLevel;
}

bool BoardCell::IsVezidErereBlock() const {
    return !HasBubbleOrIce() && GimmickType == kx::GimmickType::G_VezidErere;
}

bool BoardCell::IsWallOrPowerGimmick() const {
    return GimmickType == kx::GimmickType::G_RoundWall || GimmickType == kx::GimmickType::G_Powerplant ||
           GimmickType == kx::GimmickType::G_TransmissionTower;
}

bool BoardCell::IsHpGimmick() const {
    return GimmickType == kx::GimmickType::G_PresentBox || GimmickType == kx::GimmickType::G_Brick ||
           GimmickType == kx::GimmickType::G_Powerplant ||
           GimmickType == kx::GimmickType::G_TransmissionTower;
}

bool BoardCell::CanBeHit() const {
    return OccupiesPosition(BlockType) && !Matched && !IsWallOrPowerGimmick();
}

bool BoardCell::IsSelectable() const {
    // IsPlainBlock already checks that the cell is occupied; IsLeveledBlock does not, hence the
    // extra test.
    return (IsPlainBlock() || (IsLeveledBlock() && OccupiesPosition(BlockType))) && Selectable;
}

}  // namespace kx
