/*
 * Checks the loaded tables for references that lead nowhere and for content that must exist but
 * does not. Run starts with an empty list, lets the table checks add to it in turn and puts the
 * translation findings at the end. Most checks wrap a lookup such as HasStage in a function and
 * hand it to Require with an id; Require calls Report on a failure, and Report adds the file and
 * line. The checks read the tables and change nothing in them, so one run shows the problems of
 * many tables together.
 */
#include "tables/tool/ContentCheck.h"

#include <set>

#include "foundation/sound/IngameSoundIdTable.h"
#include "foundation/sound/clips/GameClips.h"
#include "tables/TagDataLoader.h"
#include "tables/TagStringTable.h"
#include "tables/records/AchievementRecords.h"
#include "tables/records/ContentsRecords.h"
#include "tables/records/EventRecords.h"
#include "tables/records/FieldRecords.h"
#include "tables/records/ItemRecords.h"
#include "tables/records/LoadingRecords.h"
#include "tables/records/RewardDropRecords.h"
#include "tables/records/ShopRecords.h"
#include "tables/records/SkillRecords.h"
#include "tables/records/SoundRecords.h"
#include "tables/records/StageCategory.h"
#include "tables/records/TableEnums.h"
#include "tables/records/TutorialRecords.h"
#include "tables/tool/TranslationCheck.h"

namespace kx {

namespace {

// Turns "ItemCategory" into "TagRoot_ItemCategory.txt". The result is shown in the problem and is
// also the key for the line lookup, so it must match the real file name.
std::string FileOf(const std::string& category) {
    return "TagRoot_" + category + ".txt";
}

// Gives null when the loader returns null or when the category stored under the name is of another
// type, so callers test the result before use.
template <typename T>
const T* Category(const TagDataLoader& loader, const std::string& name) {
    return dynamic_cast<const T*>(loader.GetCategory(name));
}

// The kinds of step that nothing in the game reports: such a step stays until the player finds the skip
// button, and a stage that waits for its tutorial never ends.
bool EndsOnlyBySkip(TutorialActionType kind) {
    // A kind that is not listed counts as one the game reports. When a new kind is added to the
    // enum and nothing reports it, it has to be listed here or its steps pass unnoticed.
    switch (kind) {
        case TutorialActionType::SelectSkill:
        case TutorialActionType::ShowBlockInfo:
        case TutorialActionType::EndTurn:
        case TutorialActionType::OnemoreTime:
        case TutorialActionType::DontComplete:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::vector<ContentProblem> ContentCheck::Run() {
    // Without this, a second Run on the same object would return the findings of the first one
    // again.
    problems_.clear();
    CheckStagesAndField();
    CheckItemsAndSkills();
    CheckRewardDrops();
    CheckShopsAndRewards();
    CheckTutorials();
    CheckLoadingAndSounds();
    // Without a string table the translation check is skipped, but the gap still shows: HasText is
    // then false for each id, so the text references tested above are reported.
    if (const TagStringTable* texts = loader_.GetStringTable()) {
        for (ContentProblem& problem : TranslationCheck::Run(*texts, lines_)) {
            problems_.push_back(std::move(problem));
        }
    }
    // Returns a copy, so the caller's list is not affected by a later Run.
    return problems_;
}

// `value` is the text to look for in the table file, next to the member name. A number is passed
// as its digits, and a string with its quotes, as the sound clip check does.
void ContentCheck::Report(const std::string& category, const std::string& member, const std::string& value,
                          const std::string& text) {
    const std::string file = FileOf(category);
    problems_.push_back({file, lines_.Find(file, member, value), text});
}

void ContentCheck::Require(const std::string& category, const std::string& member, std::uint32_t id,
                           const Exists& exists, const std::string& what, bool zeroAllowed) {
    // A zero id passes at once where zero is allowed. Where it is not, it is looked up like any
    // other id, so a StageMapUID of 0 with no such stage gives "StageMapUID 0 names no stage".
    if ((id == 0 && zeroAllowed) || exists(id)) {
        return;
    }
    Report(category, member, std::to_string(id), member + " " + std::to_string(id) + " names no " + what);
}

bool ContentCheck::HasText(std::uint32_t id) const {
    const TagStringTable* texts = loader_.GetStringTable();
    // An entry that is present but empty counts as missing, the same as an unknown id, because the
    // player would see no text either way.
    if (texts == nullptr || !texts->Contains(id)) {
        return false;
    }
    const auto text = texts->GetText(id);
    return text.has_value() && !text->empty();
}

// Like the lookups below, it answers false when the whole category is absent. References into that
// table are then reported as broken instead of being passed over.
bool ContentCheck::HasStage(std::uint32_t id) const {
    const auto* stages = Category<KXStageCategory>(loader_, "StageCategory");
    return stages != nullptr && stages->Datas.Find(id) != nullptr;
}

bool ContentCheck::HasItem(std::uint32_t id) const {
    const auto* items = Category<KXItemCategory>(loader_, "ItemCategory");
    return items != nullptr && items->GetItemByUID(id) != nullptr;
}

bool ContentCheck::HasSkill(std::uint32_t id) const {
    const auto* skills = Category<KXSkillCategory>(loader_, "SkillCategory");
    return skills != nullptr && skills->GetDataByUID(id) != nullptr;
}

bool ContentCheck::HasDrop(std::uint32_t id) const {
    const auto* drops = Category<KXRewardDropCategory>(loader_, "RewardDropCategory");
    return drops != nullptr && drops->GetByID(id) != nullptr;
}

// Covers the stage references of the field and of the skills. The skills' own texts are checked
// here too, since this is the place that walks the skill rows.
void ContentCheck::CheckStagesAndField() {
    // The function objects capture this and live no longer than the call, so the captured pointer
    // stays valid while they are used.
    const Exists stage = [this](std::uint32_t id) { return HasStage(id); };
    const Exists text = [this](std::uint32_t id) { return HasText(id); };
    if (const auto* fields = Category<KXFieldCategory>(loader_, "FieldCategory")) {
        for (const auto& list : fields->Datas) {
            for (const auto& row : list->FieldList) {
                // Zero is refused, because a field entry has to lead to a stage.
                Require("FieldCategory", "StageMapUID", row->StageMapUID, stage, "stage", false);
                Require("FieldCategory", "NameUID", row->NameUID, text, "text");
            }
        }
    }
    if (const auto* skills = Category<KXSkillCategory>(loader_, "SkillCategory")) {
        for (const auto& [uid, skill] : skills->Datas) {
            Require("SkillCategory", "ExplainStageMapUID", skill->ExplainStageMapUID, stage, "stage");
            Require("SkillCategory", "NameUID", skill->NameUID, text, "text");
            Require("SkillCategory", "DescriptionUID", skill->DescriptionUID, text, "text");
        }
    }
}

// Does two jobs in one pass: it tests the references of the items and notes which building grades
// occur. The grades can be judged just after the last item has been seen.
void ContentCheck::CheckItemsAndSkills() {
    const auto* items = Category<KXItemCategory>(loader_, "ItemCategory");
    if (items == nullptr) {
        return;
    }
    const Exists text = [this](std::uint32_t id) { return HasText(id); };
    const Exists skill = [this](std::uint32_t id) { return HasSkill(id); };
    std::set<BuildingGradeType> grades;
    for (const auto& [uid, item] : items->Datas) {
        Require("ItemCategory", "NameUID", item->NameUID, text, "text");
        Require("ItemCategory", "DescriptionUID", item->DescriptionUID, text, "text");
        // The casts below are not checked at run time. They rely on itemType matching the actual
        // class of the row, so a new item type needs its own branch with the right class.
        if (item->itemType == ItemType::Consume) {
            Require("ItemCategory", "SkillRefUID", static_cast<const KXItemData_Consume&>(*item).SkillRefUID,
                    skill, "skill", false);
        } else if (item->itemType == ItemType::Building) {
            grades.insert(static_cast<const KXItemData_Building&>(*item).BuildingGradeType);
        }
    }
    // Runs from grade 0 to MaxCount - 1; MaxCount is the end mark and not a grade. With a MaxCount
    // of 4, grades 0 to 3 would each need at least one building.
    for (int grade = 0; grade < static_cast<int>(BuildingGradeType::MaxCount); ++grade) {
        if (grades.count(static_cast<BuildingGradeType>(grade)) == 0) {
            const std::string* name = EnumTag<BuildingGradeType>().EnumNameOf(grade);
            problems_.push_back(
                {FileOf("ItemCategory"), 1,
                 "no building of grade " + (name != nullptr ? *name : std::to_string(grade))});
        }
    }
}

void ContentCheck::CheckRewardDrops() {
    const auto* drops = Category<KXRewardDropCategory>(loader_, "RewardDropCategory");
    if (drops == nullptr) {
        return;
    }
    const Exists item = [this](std::uint32_t id) { return HasItem(id); };
    const Exists text = [this](std::uint32_t id) { return HasText(id); };
    for (const auto& [uid, drop] : drops->Datas) {
        Require("RewardDropCategory", "DisplayNameUID", drop->DisplayNameUID, text, "text");
        // The concrete class decides whether there are groups to walk. For a drop of another class
        // the cast gives null, and its display name is all that is tested.
        if (const auto* assign = dynamic_cast<const KXRewardDropAssign*>(drop.get())) {
            for (const auto& group : assign->Datas) {
                for (const auto& entry : group->Datas) {
                    Require("RewardDropCategory", "ItemRefUID", entry->ItemRefUID, item, "item", false);
                }
            }
        }
    }
}

// The reward ids in these tables name reward drops, not items. The chain goes on from drop to item
// in CheckRewardDrops, so a reward is fully checked by the two methods together.
void ContentCheck::CheckShopsAndRewards() {
    const Exists drop = [this](std::uint32_t id) { return HasDrop(id); };
    const Exists text = [this](std::uint32_t id) { return HasText(id); };
    if (const auto* shops = Category<KXShopCategory>(loader_, "ShopCategory")) {
        for (const auto& [uid, shop] : shops->Datas) {
            for (const auto& item : shop->ShopItemDatas) {
                Require("ShopCategory", "RewardID", item->RewardID, drop, "reward drop", false);
                Require("ShopCategory", "NameUID", item->NameUID, text, "text");
            }
        }
    }
    if (const auto* daily = Category<KXDailyRewardCategory>(loader_, "DailyRewardCategory")) {
        for (const auto& row : daily->RewardList) {
            Require("DailyRewardCategory", "RewardID", row->RewardID, drop, "reward drop", false);
        }
    }
    if (const auto* achievements = Category<KXAchievementCategory>(loader_, "AchievementCategory")) {
        for (const auto& [uid, achievement] : achievements->Datas) {
            Require("AchievementCategory", "DescriptionUID", achievement->DescriptionUID, text, "text");
            for (const auto& step : achievement->AchievementItemDatas) {
                Require("AchievementCategory", "RewardID", step->RewardID, drop, "reward drop", false);
            }
        }
    }
    if (const auto* contents = Category<KXContentsCommonCategory>(loader_, "ContentsCommonCategory")) {
        // Looked up among the reward drops, although the member name speaks of an item.
        Require("ContentsCommonCategory", "BuildingBoostRewardItemID", contents->BuildingBoostRewardItemID,
                drop, "reward drop");
        for (std::uint32_t id : contents->AdsBuildingShopRewardUIDList) {
            Require("ContentsCommonCategory", "AdsBuildingShopRewardUIDList", id, drop, "reward drop", false);
        }
    }
    if (const auto* roulette = Category<KXRouletteCategory>(loader_, "RouletteCategory")) {
        for (const auto& slot : roulette->SlotDataList) {
            Require("RouletteCategory", "RewardID", slot->RewardID, drop, "reward drop");
            Require("RouletteCategory", "ChangeRewardID", slot->ChangeRewardID, drop, "reward drop");
        }
    }
    if (const auto* quests = Category<KXQuestCategory>(loader_, "QuestCategory")) {
        for (const auto& quest : quests->QuestList) {
            Require("QuestCategory", "RewardID", quest->RewardID, drop, "reward drop");
        }
    }
    if (const auto* chests = Category<KXChestCategory>(loader_, "ChestCategory")) {
        for (const auto& chest : chests->StarChestList) {
            // The list holds bare ids, so a chest with three bad entries gives three problems.
            for (std::uint32_t id : chest->RewardList) {
                Require("ChestCategory", "RewardList", id, drop, "reward drop", false);
            }
        }
    }
}

void ContentCheck::CheckTutorials() {
    const auto* tutorials = Category<KXTutorialCategory>(loader_, "TutorialCategory");
    if (tutorials == nullptr) {
        return;
    }
    const Exists stage = [this](std::uint32_t id) { return HasStage(id); };
    const Exists item = [this](std::uint32_t id) { return HasItem(id); };
    const Exists text = [this](std::uint32_t id) { return HasText(id); };
    for (const auto& tutorial : tutorials->Datas) {
        const KXTutorialStartConditionData* condition = tutorial->StartConditionData.get();
        // Value1 is a stage UID for this one type. For other types its meaning differs, so testing
        // it as a stage would raise false problems.
        if (condition != nullptr &&
            condition->TutorialStartConditionType == TutorialStartConditionType::IngameStageStart) {
            Require("TutorialCategory", "Value1", condition->Value1, stage, "stage", false);
        }
        for (const auto& reward : tutorial->StartRewardDataList) {
            Require("TutorialCategory", "Value1", reward->Value1, item, "item", false);
        }
        // The build writes each tutorial's steps to a step file of its own; an empty one ends the tutorial at
        // once.
        if (tutorial->SequenceDataList.empty()) {
            // The check goes on after this report; the loop over the steps then has nothing to
            // visit.
            Report("TutorialCategory", "UID", std::to_string(tutorial->UID),
                   "tutorial " + std::to_string(tutorial->UID) + " has no steps for its step file");
        }
        for (const auto& step : tutorial->SequenceDataList) {
            // The operator row is optional, so a step without one has no dialog to test.
            if (step->OperatorData != nullptr) {
                Require("TutorialCategory", "DialogUID", step->OperatorData->DialogUID, text, "text");
            }
            if (EndsOnlyBySkip(step->CompleteType)) {
                const std::string* name =
                    EnumTag<TutorialActionType>().EnumNameOf(static_cast<std::int32_t>(step->CompleteType));
                // The name serves both as the search text for the line and as part of the message.
                // A value without a name becomes "?", so the problem is still reported.
                const std::string kind = name != nullptr ? *name : "?";
                Report("TutorialCategory", "CompleteType", kind,
                       "tutorial step \"" + step->Name + "\" waits for " + kind +
                           ", which the game never reports: a player can only leave it by its skip button");
            }
        }
    }
}

void ContentCheck::CheckLoadingAndSounds() {
    const Exists stage = [this](std::uint32_t id) { return HasStage(id); };
    const Exists text = [this](std::uint32_t id) { return HasText(id); };
    if (const auto* loading = Category<KXLoadingCategory>(loader_, "LoadingCategory")) {
        for (const auto& [type, group] : loading->Datas) {
            for (const auto& screen : group->LoadingDataList) {
                Require("LoadingCategory", "LoadingDescriptionUID", screen->LoadingDescriptionUID, text,
                        "text");
                Require("LoadingCategory", "TargetStageID", screen->TargetStageID, stage, "stage");
            }
        }
        for (const auto& tip : loading->DefaultDescriptionList) {
            Require("LoadingCategory", "LoadingDescriptionUID", tip->LoadingDescriptionUID, text, "text");
        }
    }
    // Fetched outside an if on purpose: a missing category must not end the method here, since the
    // ids the game plays still have to be reported.
    const auto* sounds = Category<KXSoundCategory>(loader_, "SoundCategory");
    // Two sound kinds share one row; each missing row is named once.
    std::set<std::uint32_t> played = {IngameSoundIdTable::FieldBgmSoundId,
                                      IngameSoundIdTable::IngameBgmSoundId,
                                      IngameSoundIdTable::DummyBgmSoundId};
    // Starts at 1, so the type with value 0 is not asked for a sound, and stops before the end
    // mark MaxCount.
    for (int type = 1; type < static_cast<int>(IngameSoundType::MaxCount); ++type) {
        played.insert(IngameSoundIdTable::GetSoundId(static_cast<IngameSoundType>(type)));
    }
    for (std::uint32_t id : played) {
        // The null test comes first, so no lookup is made on a missing category. In that case each
        // id in the set is reported as a missing row.
        if (sounds == nullptr || sounds->GetDataByUID(id) == nullptr) {
            problems_.push_back({FileOf("SoundCategory"), 1,
                                 "no sound row " + std::to_string(id) + ", which the game plays"});
        }
    }
    // The rest walks the rows themselves and needs the category; its absence has already been
    // reported through the ids above.
    if (sounds == nullptr) {
        return;
    }
    // No clip is recorded: a row plays only what the clip maker makes.
    for (const auto& [uid, row] : sounds->Datas) {
        // Tests the rows of the whole table, including those whose id is not in the set above.
        if (!clips::GameClips::Makes(row->SoundClip)) {
            Report("SoundCategory", "SoundClip", "\"" + row->SoundClip + "\"",
                   "sound row " + std::to_string(uid) + " names the clip \"" + row->SoundClip +
                       "\", which no recipe of the clip maker makes");
        }
    }
}

}  // namespace kx
