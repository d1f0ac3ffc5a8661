/*
 * Gathers what a session needs from two published singletons into one settings object. A fresh
 * object is filled and then moved over the caller's, so when a singleton is absent its values end
 * up as defaults and not as those of an earlier read. FromTables runs the same path on new
 * settings.
 */
#include "ingame/session/IngameSessionSettings.h"

#include <utility>

#include "foundation/singleton/SingletonHelper.h"
#include "tables/records/ContentsRecords.h"
#include "tables/settings/KXGamePropertyData.h"

namespace kx {

IngameSessionSettings IngameSessionSettings::FromTables() {
    IngameSessionSettings settings;
    ReadTables(settings);
    return settings;
}

void IngameSessionSettings::ReadTables(IngameSessionSettings& settings) {
    // New settings that take over the kept lists' memory, so that what is not published reads as new.
    IngameSessionSettings read;
    read.BlockPointList.swap(settings.BlockPointList);
    read.UseSkillBuyPriceList.swap(settings.UseSkillBuyPriceList);
    read.ClearBuildingRewardList.swap(settings.ClearBuildingRewardList);
    // The swaps brought the old elements along with the memory. Clearing drops them but keeps the
    // capacity, and leaves the lists empty if nothing is published.
    read.BlockPointList.clear();
    read.UseSkillBuyPriceList.clear();
    read.ClearBuildingRewardList.clear();
    if (const KXGamePropertyData* game = SingletonHelper<KXGamePropertyData>::Instance()) {
        read.BlockPointList = game->m_BlockPointList;
        read.SkillSelectShowCount = game->m_SkillSelectShowCount;
        read.NotShowPrevUseSkillCount = game->m_NotShowPrevUseSkillCount;
    }
    if (const KXContentsCommonCategory* contents = SingletonHelper<KXContentsCommonCategory>::Instance()) {
        read.UseSkillBuyPriceList = contents->IngameUseSkillBuyPriceList;
        read.ClearBuildingRewardList = contents->IngameClearBuildingRewardList;
        read.FailedRewardMaterial = contents->IngameFailedRewardMaterial;
        read.ClearRewardMaterialHardModeFactor = contents->IngameClearRewardMaterial_HardModeFactor;
    }
    // The move hands the list buffers back to the caller's object together with the new values.
    settings = std::move(read);
}

}  // namespace kx
