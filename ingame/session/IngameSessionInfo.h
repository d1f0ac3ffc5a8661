#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/rules/IBoardRulesSession.h"
#include "ingame/player/IngameSkillSlot.h"
#include "ingame/session/IngameSessionSettings.h"
#include "ingame/session/RoundMissionSet.h"
#include "ingame/session/SpawnMatchRule.h"
#include "ingame/setup/StageKind.h"
#include "tables/records/TableEnums.h"

namespace kx {

class IRandomSource;
class ISkillUseCheck;
class KXRoundMissionData;

// The state of the stage being played that is not the board: level, kind, rounds and missions, the turn's
// chain and drop counters, box skills, finish-time reward material and presentation steps in flight.
class IngameSessionInfo final : public IBoardRulesSession {
public:
    IngameSessionInfo();

    std::int32_t FieldLevel = 0;
    std::uint32_t StageUID = 0;
    StageDifficulty Difficulty = StageDifficulty::Normal;
    kx::StageKind StageKind = kx::StageKind::Normal;
    float FinishTimeMatchRate = 0.0f;
    float FinishTimeMatchRateFactor = 0.0f;
    bool IsFinishTimeSkipped = false;
    bool IsBlockSelectMode = false;
    std::int32_t RewardMaterial = 0;
    std::int32_t DropStep = 0;
    std::int32_t ChainStep = 0;
    std::int32_t TurnUseCount = 0;
    std::vector<std::uint32_t> OfferedSkills;
    std::vector<std::int32_t> SkillHideCounters;
    std::vector<std::uint32_t> SkillIds;
    std::int32_t FlyingDirectCount = 0;
    std::int32_t RunningDirectCount = 0;
    std::int32_t RoundNumber = 1;
    std::int64_t Score = 0;
    std::int32_t BoxSkillUseCount = 0;
    bool SaveEnabled = true;
    std::vector<RoundMissionSet> Rounds;
    // Kept across Reset; the logic controller fills it from the tables.
    IngameSessionSettings Settings;

    void Reset();
    void Setup(std::int32_t fieldLevel, StageDifficulty difficulty, kx::StageKind stageKind,
               const std::vector<std::uint32_t>& skillIds);
    void SetStageTuning(std::uint32_t stageUID, float finishTimeMatchRate, float finishTimeMatchRateFactor);
    // The two lists are referred to, not copied: they must outlive the stage (the stage setup holds them).
    void AddRound(std::int32_t startY, std::int32_t height, const std::vector<StageBlockEntry>* spawnEntries,
                  const std::vector<StageCellLayerEntry>* supplyCells,
                  const std::vector<std::unique_ptr<KXRoundMissionData>>* missionRows);

    // Inline: the rules look up the round's missions for every block they collect.
    RoundMissionSet* GetCurrentRoundMissions() { return GetRoundMissions(0); }
    const RoundMissionSet* GetCurrentRoundMissions() const {
        return const_cast<IngameSessionInfo*>(this)->GetRoundMissions(0);
    }
    RoundMissionSet* GetRoundMissions(std::int32_t offset) {
        const std::int64_t index = static_cast<std::int64_t>(RoundNumber) + offset - 1;
        return index >= 0 && index < static_cast<std::int64_t>(Rounds.size())
                   ? &Rounds[static_cast<std::size_t>(index)]
                   : nullptr;
    }
    void AdvanceRound();
    bool IsFirstRound() const { return RoundNumber == 1; }
    bool IsLastRound() const { return RoundNumber >= static_cast<std::int32_t>(Rounds.size()); }
    bool IsMiddleRound() const { return !IsFirstRound() && !IsLastRound(); }
    bool IsMultiRound() const { return Rounds.size() > 1; }
    bool IsCurrentRoundComplete() const;

    void IncChainStep() override { ++ChainStep; }
    void ResetChainStep() { ChainStep = 0; }
    void IncDropStep() { ++DropStep; }
    void ResetDropStep() { DropStep = 0; }
    void IncTurnUseCount() { ++TurnUseCount; }
    void IncFlyingDirectCount() { ++FlyingDirectCount; }
    void DecFlyingDirectCount();
    void IncRunningDirectCount() { ++RunningDirectCount; }
    void DecRunningDirectCount();
    void ResetDirectCounters();
    bool HasPendingDirects() const { return FlyingDirectCount >= 1 || RunningDirectCount > 0; }
    void IncBoxSkillUseCount() { ++BoxSkillUseCount; }
    void AddScore(std::int64_t points) override { Score += points; }
    bool TryAddRewardMaterial(std::int32_t amount) override;
    // The finish-time phase, the bonus phase that ends a cleared stage.
    bool IsFinishTime() const override { return isFinishTime_; }
    void SetFinishTime(bool flag) { isFinishTime_ = flag; }

    // 0 for a level the settings list has no entry for.
    std::int64_t GetBlockPoint(std::int32_t level) const override;
    float GetSpawnMatchChance(SpawnMatchRule rule) const;
    std::int32_t GetBoxPriceCount() const {
        return static_cast<std::int32_t>(Settings.UseSkillBuyPriceList.size());
    }
    std::int32_t GetNextBoxPrice() const;
    std::int32_t GetResultRewardMaterial(bool cleared) const;
    std::int32_t GetClearBuildingBonus() const;

    // Draws from the stage's generator while more skills qualify than a box shows.
    const std::vector<std::uint32_t>& RefreshOfferedSkills(IRandomSource& random,
                                                           ISkillUseCheck& skillManager);
    void HideSkillAfterUse(std::uint32_t skillId);

    // The board rules' view of the current round.
    std::int32_t FindMissionIndex(BlockType blockType, GimmickType gimmickType, PropType propType,
                                  std::int32_t level) const override;
    bool IsMissionComplete(std::int32_t index) const override;
    bool TryIncMissionCount(std::int32_t index) override;
    std::int32_t GetMissionMergeLevel(std::int32_t index) const override;
    std::int64_t GetScore() const override { return Score; }
    float GetSpawnMatchChance() const override {
        return GetSpawnMatchChance(SpawnMatchRule::ExistMatchingBlockInNewBlock);
    }
    std::int32_t GetFieldLevel() const override { return FieldLevel; }

private:
    void BuildOfferedSkills(ISkillUseCheck& skillManager);
    std::int32_t GetBuildingReward(std::int32_t grade) const;
    std::int32_t ApplyHardFactor(std::int32_t value) const;

    bool isFinishTime_ = false;
    IngameSkillSlot scratchSkill_;
    // Emptied mission lists of an earlier stage's rounds, taken again by AddRound.
    std::vector<std::vector<MissionEntry>> spareMissionLists_;
};

}  // namespace kx
