#include "ingame/setup/IngameStageSettings.h"

#include "foundation/singleton/SingletonHelper.h"
#include "tables/records/ContentsRecords.h"
#include "tables/settings/KXGamePropertyData.h"

namespace kx {

IngameStageSettings IngameStageSettings::FromTables() {
    IngameStageSettings settings;
    settings.Session = IngameSessionSettings::FromTables();
    BoardRulesSettings& rules = settings.Rules;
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
    return settings;
}

}  // namespace kx
