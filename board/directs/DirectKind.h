/*
 * Numbers the presentation steps and supplies the count and range check built on those numbers.
 * The values double as array slots: DirectDataPool sizes its queues and shelf by the count and
 * casts a kind straight to an index, so the numbering has to stay dense from 0.
 */
#pragma once

#include <cstdint>

namespace kx {

// One kind per presentation step. Values are fixed; the member name IngameMakeBuidling is spelled so.
enum class DirectKind : std::int32_t {
    None = 0,
    StageStartDirect = 1,
    BlockDestroyList = 2,
    MatchedBlockDestroyList = 3,
    ChangeBlockType = 4,
    FullStepDownDirect = 5,
    MovingWalkDirect = 6,
    EmotionForcePlay = 7,
    GameWin = 8,
    SwapSuccess = 9,
    ReserveSwapSuccess = 10,
    ReserveSwap = 11,
    MergeSuccess = 12,
    SwapFailed = 13,
    Shuffle = 14,
    ComboPlus = 15,
    IngameMakeBuidling = 16,
    BlockExchange = 17,
    PossibleMatch = 18,
    MakeSpecialBlock = 19,
    PlaySound = 20,
    GimmickHit = 21,
    MoveTargetMissionBlock = 22,
    UseSkill = 23,
    MoveNextRound = 24,
    SkillBlockDestroy = 25,
    SkillBlockTypeChange = 26,
    GradePointPlus = 27,
    ImpossibleSwapBlockWarning = 28,
    ImpossibleSelectBlockWarning = 29,
    MakeRewardMaterial = 30,
    GimmickChangePowerplant = 31,
    GimmickChangeTransmissionTower = 32,
    GimmickTransmissionTowerDecValue = 33,
    GimmickPowerPlantHit = 34,
    // Must stay one above the highest kind, since the array sizes follow from it.
    MaxCount = 35,
};

inline constexpr std::int32_t kDirectKindCount = static_cast<std::int32_t>(DirectKind::MaxCount);

// With 35 as the count, 0 to 34 pass and -1 or 35 fail; None passes too.
constexpr bool IsDirectKindValue(std::int32_t value) {
    return value >= 0 && value < kDirectKindCount;
}

}  // namespace kx
