/*
 * Holds the running state of one stage: rounds and their missions, direct counters, rewards and
 * the skills a box offers. Reset clears the previous stage, after which Setup, SetStageTuning and
 * AddRound fill in the new one. Mission queries go through the current round and answer with a
 * neutral value when there is none. Offered skills are drawn from SkillIds, with SkillHideCounters
 * holding back recently used ones; the two lists must stay equal in length, as they are read by
 * the same index.
 */
#include "ingame/session/IngameSessionInfo.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "board/IRandomSource.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingame/player/IIngamePlayerState.h"
#include "ingame/session/ISkillUseCheck.h"
#include "tables/records/StageRecords.h"

namespace kx {

namespace {
constexpr std::size_t kHideCounterCapacity = 8;

// Nearest integer, halves to even (the default rounding mode).
std::int32_t RoundHalfEven(float value) {
    return static_cast<std::int32_t>(std::nearbyint(value));
}

// The 64-bit index lets callers do arithmetic on a 32-bit value first without overflow; an index
// outside the list gives the fallback.
template <class T>
T EntryOr(const std::vector<T>& list, std::int64_t index, T fallback) {
    return index >= 0 && index < static_cast<std::int64_t>(list.size())
               ? list[static_cast<std::size_t>(index)]
               : fallback;
}
}  // namespace

IngameSessionInfo::IngameSessionInfo() {
    SkillHideCounters.reserve(kHideCounterCapacity);
}

// FieldLevel, the stage tuning and Settings are not touched, so they keep the last stage's values
// until they are set again.
void IngameSessionInfo::Reset() {
    Score = 0;
    Difficulty = StageDifficulty::Normal;
    StageKind = kx::StageKind::Normal;
    // The rounds' mission lists are kept, emptied, for the next stage's rounds.
    for (RoundMissionSet& round : Rounds) {
        // Clearing before the move keeps the list's allocated memory, which AddRound then hands to
        // a new round.
        round.Missions.clear();
        spareMissionLists_.push_back(std::move(round.Missions));
    }
    Rounds.clear();
    IsBlockSelectMode = false;
    isFinishTime_ = false;
    IsFinishTimeSkipped = false;
    RewardMaterial = 0;
    RoundNumber = 1;
    SkillIds.clear();
    SkillHideCounters.clear();
    OfferedSkills.clear();
    ResetDirectCounters();
    DropStep = 0;
    ChainStep = 0;
    BoxSkillUseCount = 0;
    TurnUseCount = 0;
    SaveEnabled = true;
}

void IngameSessionInfo::Setup(std::int32_t fieldLevel, StageDifficulty difficulty, kx::StageKind stageKind,
                              const std::vector<std::uint32_t>& skillIds) {
    FieldLevel = fieldLevel;
    Difficulty = difficulty;
    StageKind = stageKind;
    SkillIds = skillIds;
    // One zero counter per skill, so nothing is hidden at the start of a stage.
    SkillHideCounters.assign(SkillIds.size(), 0);
}

void IngameSessionInfo::SetStageTuning(std::uint32_t stageUID, float finishTimeMatchRate,
                                       float finishTimeMatchRateFactor) {
    StageUID = stageUID;
    FinishTimeMatchRate = finishTimeMatchRate;
    FinishTimeMatchRateFactor = finishTimeMatchRateFactor;
}

void IngameSessionInfo::AddRound(std::int32_t startY, std::int32_t height,
                                 const std::vector<StageBlockEntry>* spawnEntries,
                                 const std::vector<StageCellLayerEntry>* supplyCells,
                                 const std::vector<std::unique_ptr<KXRoundMissionData>>* missionRows) {
    // The reference stays valid because nothing below adds to Rounds.
    RoundMissionSet& round = Rounds.emplace_back();
    if (!spareMissionLists_.empty()) {
        round.Missions = std::move(spareMissionLists_.back());
        spareMissionLists_.pop_back();
    }
    round.StartY = startY;
    round.Height = height;
    // Only the pointers are stored, so the spawn and supply lists must outlive the round.
    round.SpawnEntries = spawnEntries;
    round.SupplyCells = supplyCells;
    if (missionRows == nullptr) {
        return;
    }
    for (const auto& row : *missionRows) {
        if (row == nullptr) {
            // Skipped rows take no place, so mission indices count only the rows that exist.
            continue;
        }
        round.Missions.emplace_back().Setup(row->Count + row->AddCount, row->MatchBlockType, row->BlockType,
                                            row->BlockTypeExt, row->BlockPropType);
    }
}

// Steps forward first and steps back if GetCurrentRoundMissions finds no round for the new number,
// so the last round stays current.
void IngameSessionInfo::AdvanceRound() {
    ++RoundNumber;
    if (GetCurrentRoundMissions() == nullptr) {
        --RoundNumber;
    }
}

bool IngameSessionInfo::IsCurrentRoundComplete() const {
    const RoundMissionSet* round = GetCurrentRoundMissions();
    // Without a current round this is false, so a stage with no rounds never counts as complete
    // here.
    return round != nullptr && round->AllComplete();
}

// Stops at zero, so a direct that ends after ResetDirectCounters cannot push the count negative.
void IngameSessionInfo::DecFlyingDirectCount() {
    if (FlyingDirectCount > 0) {
        --FlyingDirectCount;
    }
}

void IngameSessionInfo::DecRunningDirectCount() {
    if (RunningDirectCount > 0) {
        --RunningDirectCount;
    }
}

void IngameSessionInfo::ResetDirectCounters() {
    FlyingDirectCount = 0;
    RunningDirectCount = 0;
}

// Outside finish time nothing is added and false tells the caller so.
bool IngameSessionInfo::TryAddRewardMaterial(std::int32_t amount) {
    if (!isFinishTime_) {
        return false;
    }
    RewardMaterial += amount;
    return true;
}

std::int64_t IngameSessionInfo::GetBlockPoint(std::int32_t level) const {
    return EntryOr(Settings.BlockPointList, level, 0);
}

// Zero outside finish time. Within it, a rate of 0.2, a factor of 0.1 and a ChainStep of 3 give
// 0.2 + 0.3 = 0.5 for ExistMatchingBlockInNewBlock and 0.3 for other rules, which get no base.
float IngameSessionInfo::GetSpawnMatchChance(SpawnMatchRule rule) const {
    float base = 0.0f;
    float perStep = 0.0f;
    if (isFinishTime_) {
        perStep = FinishTimeMatchRateFactor;
        if (rule == SpawnMatchRule::ExistMatchingBlockInNewBlock) {
            base = FinishTimeMatchRate;
        }
    }
    return base + perStep * static_cast<float>(ChainStep);
}

// The number of boxes used so far picks the price: the first box reads entry 0, and with three
// entries the fourth box costs 0.
std::int32_t IngameSessionInfo::GetNextBoxPrice() const {
    return EntryOr(Settings.UseSkillBuyPriceList, BoxSkillUseCount, 0);
}

// Entries are shifted by one, so grade -1 reads entry 0 and grade 0 reads entry 1. The cast comes
// before the addition so that the largest grade cannot overflow. Grades outside the list earn the
// failure reward.
std::int32_t IngameSessionInfo::GetBuildingReward(std::int32_t grade) const {
    return EntryOr(Settings.ClearBuildingRewardList, static_cast<std::int64_t>(grade) + 1,
                   Settings.FailedRewardMaterial);
}

// A half rounds to the even neighbour: factor 1.5 turns 5 into 7.5 and then 8, but 3 into 4.5 and
// then 4. Negative results become 0.
std::int32_t IngameSessionInfo::ApplyHardFactor(std::int32_t value) const {
    return std::max(0, RoundHalfEven(Settings.ClearRewardMaterialHardModeFactor * static_cast<float>(value)));
}

std::int32_t IngameSessionInfo::GetResultRewardMaterial(bool cleared) const {
    if (!cleared) {
        return Settings.FailedRewardMaterial;
    }
    const IIngamePlayerState* player = SingletonHelper<IIngamePlayerState>::Instance();
    // With no player state registered, grade 0 is assumed.
    const std::int32_t value =
        GetBuildingReward(player != nullptr ? player->GetAchievedBestBuildingGrade() : 0);
    return Difficulty == StageDifficulty::Hard ? ApplyHardFactor(value) : value;
}

// What the best building earns beyond grade 0. With rewards {10, 20, 50} and best grade 1 the
// bonus is 50 - 20 = 30, and a hard factor of 1.5 makes it 45. The factor is applied to the
// difference, not to the two rewards separately.
std::int32_t IngameSessionInfo::GetClearBuildingBonus() const {
    const IIngamePlayerState* player = SingletonHelper<IIngamePlayerState>::Instance();
    const std::int32_t best =
        GetBuildingReward(player != nullptr ? player->GetAchievedBestBuildingGrade() : 0);
    const std::int32_t bonus = std::max(0, best - GetBuildingReward(0));
    return bonus > 0 && Difficulty == StageDifficulty::Hard ? ApplyHardFactor(bonus) : bonus;
}

void IngameSessionInfo::BuildOfferedSkills(ISkillUseCheck& skillManager) {
    OfferedSkills.clear();
    for (std::size_t i = 0; i < SkillIds.size(); ++i) {
        if (SkillHideCounters[i] >= 1) {
            continue;
        }
        // Init leaves the old skill and valid flag in place when it fails, so without this Release
        // an unknown skill would be tested as the one before it.
        scratchSkill_.Release();
        scratchSkill_.Init(SkillIds[i], SkillIds[i]);
        // An unknown skill is passed as null, leaving the answer to the skill manager.
        if (skillManager.CanUse(scratchSkill_.IsValid ? &scratchSkill_ : nullptr, 0, 0)) {
            OfferedSkills.push_back(SkillIds[i]);
        }
    }
}

// Builds the offer in SkillIds order, then thins it to the show count. The returned reference is
// to OfferedSkills itself, so the next refresh or Reset changes it.
const std::vector<std::uint32_t>& IngameSessionInfo::RefreshOfferedSkills(IRandomSource& random,
                                                                          ISkillUseCheck& skillManager) {
    const auto showCount = static_cast<std::size_t>(std::max(0, Settings.SkillSelectShowCount));
    BuildOfferedSkills(skillManager);
    // Too few skills are left, so all hiding is lifted and the list built again; it can still come
    // out short when the skill manager refuses skills.
    if (OfferedSkills.size() < showCount) {
        SkillHideCounters.assign(SkillIds.size(), 0);
        BuildOfferedSkills(skillManager);
    }
    while (OfferedSkills.size() > showCount) {
        // Every removal takes one draw from random, so 5 usable skills with 3 to show cost two
        // draws. The upper bound has to be exclusive, or the erase could hit end().
        const std::int32_t index = random.Range(0, static_cast<std::int32_t>(OfferedSkills.size()));
        OfferedSkills.erase(OfferedSkills.begin() + index);
    }
    // Counting down after the selection makes a counter of 2 hide its skill for exactly two
    // refreshes: it is skipped at 2, skipped at 1 and available again at 0, unless the hiding is
    // lifted earlier.
    for (std::int32_t& counter : SkillHideCounters) {
        if (counter > 0) {
            --counter;
        }
    }
    return OfferedSkills;
}

// Only the first matching entry is marked, and an id not in SkillIds changes nothing. The setting
// is the number of refreshes the skill sits out.
void IngameSessionInfo::HideSkillAfterUse(std::uint32_t skillId) {
    for (std::size_t i = 0; i < SkillIds.size(); ++i) {
        if (SkillIds[i] == skillId) {
            SkillHideCounters[i] = Settings.NotShowPrevUseSkillCount;
            return;
        }
    }
}

// The level is passed on as the block type that missions store as their merge level; -1 means that
// there is no current round.
std::int32_t IngameSessionInfo::FindMissionIndex(BlockType blockType, GimmickType gimmickType,
                                                 PropType propType, std::int32_t level) const {
    const RoundMissionSet* round = GetCurrentRoundMissions();
    return round != nullptr ? round->FindMissionIndex(blockType, gimmickType, propType,
                                                      static_cast<VezidErereBlockType>(level))
                            : -1;
}

bool IngameSessionInfo::IsMissionComplete(std::int32_t index) const {
    const RoundMissionSet* round = GetCurrentRoundMissions();
    const MissionEntry* mission = round != nullptr ? round->GetMission(index) : nullptr;
    return mission != nullptr && mission->IsComplete();
}

// False both when the mission does not exist and when the entry itself refuses the increment, so
// callers cannot tell the two apart.
bool IngameSessionInfo::TryIncMissionCount(std::int32_t index) {
    RoundMissionSet* round = GetCurrentRoundMissions();
    MissionEntry* mission = round != nullptr ? round->GetMission(index) : nullptr;
    return mission != nullptr && mission->TryIncCount();
}

// A missing mission also gives 0, so 0 alone does not prove that the index is valid.
std::int32_t IngameSessionInfo::GetMissionMergeLevel(std::int32_t index) const {
    const RoundMissionSet* round = GetCurrentRoundMissions();
    const MissionEntry* mission = round != nullptr ? round->GetMission(index) : nullptr;
    return mission != nullptr ? static_cast<std::int32_t>(mission->MergeLevel) : 0;
}

}  // namespace kx
