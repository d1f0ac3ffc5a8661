/*
 * Fills the session half and the board rules half of a stage's settings from the published tables.
 * Each half is built from defaults and then replaces the old values, while the settings object
 * itself stays where it is. FromTables does the same for new settings.
 */
#include "ingame/setup/IngameStageSettings.h"

#include <utility>

#include "foundation/singleton/SingletonHelper.h"
#include "tables/records/ContentsRecords.h"
#include "tables/settings/KXGamePropertyData.h"

namespace kx {

IngameStageSettings IngameStageSettings::FromTables() {
    IngameStageSettings settings;
    ReadTables(settings);
    return settings;
}

void IngameStageSettings::ReadTables(IngameStageSettings& settings) {
    // The session half reads the singletons for itself and shares nothing with the rules below.
    IngameSessionSettings::ReadTables(settings.Session);
    // New rules that take over the kept list's memory, so that what is not published reads as new.
    BoardRulesSettings rules;
    // The list is the one member whose old memory is worth keeping; the other rules start from
    // their defaults.
    rules.EndBuildingRewardList.swap(settings.Rules.EndBuildingRewardList);
    rules.EndBuildingRewardList.clear();
    // The two sources are tested separately: with only one of them published, its values are still
    // read and the rest stay at their defaults.
    if (const KXGamePropertyData* game = SingletonHelper<KXGamePropertyData>::Instance()) {
        rules.MaxShuffleLoopCount = game->m_MaxShuffleLoopCount;
        rules.MaxShuffleLoopCountForSettingBoard = game->m_MaxShuffleLoopCountForSettingBoard;
        rules.MaxRefulldownCheckCount = game->m_MaxRefulldownCheckCount;
        rules.MakeSpecialBlockStartDelayTime = game->m_MakeSpecialBlockStartDelayTime;
        rules.MakeSpecialBlockMoveTime = game->m_MakeSpecialBlockMoveTime;
        rules.MakeSpecialBlockNextMakeTime = game->m_MakeSpecialBlockNextMakeTime;
        rules.GimmickChangeBlockTypeDuration = game->m_GimmickChangeBlockTypeDuration;
        rules.FinishTimeDirectTimeIntervalPerBlock = game->m_FinishTimeDirectTimeIntervalPerBlock;
    }
    if (const KXContentsCommonCategory* contents = SingletonHelper<KXContentsCommonCategory>::Instance()) {
        rules.EndBuildingRewardList = contents->IngameEndBuildingRewardList;
    }
    // Assigned in place: gravity and the resolver keep pointing at these rules.
    settings.Rules = std::move(rules);
}

}  // namespace kx
