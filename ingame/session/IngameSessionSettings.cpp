#include "ingame/session/IngameSessionSettings.h"

#include "foundation/singleton/SingletonHelper.h"
#include "tables/records/ContentsRecords.h"
#include "tables/settings/KXGamePropertyData.h"

namespace kx {

IngameSessionSettings IngameSessionSettings::FromTables() {
    IngameSessionSettings settings;
    if (const KXGamePropertyData* game = SingletonHelper<KXGamePropertyData>::Instance()) {
        settings.BlockPointList = game->m_BlockPointList;
        settings.SkillSelectShowCount = game->m_SkillSelectShowCount;
        settings.NotShowPrevUseSkillCount = game->m_NotShowPrevUseSkillCount;
    }
    if (const KXContentsCommonCategory* contents = SingletonHelper<KXContentsCommonCategory>::Instance()) {
        settings.UseSkillBuyPriceList = contents->IngameUseSkillBuyPriceList;
        settings.ClearBuildingRewardList = contents->IngameClearBuildingRewardList;
        settings.FailedRewardMaterial = contents->IngameFailedRewardMaterial;
        settings.ClearRewardMaterialHardModeFactor = contents->IngameClearRewardMaterial_HardModeFactor;
    }
    return settings;
}

}  // namespace kx
