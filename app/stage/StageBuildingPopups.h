#pragma once

#include "boardview/render/IBuildingPopups.h"

namespace kx {

// The building popups a stage opens from its board: the balloon over a tapped merge block and the list
// of every building, shown up to the player's best building or the board's highest merge level.
class StageBuildingPopups final : public IBuildingPopups {
public:
    int GetBestBuildingLevel() const override;
    int GetBuildingLevelOfMergeLevel(int mergeLevel) const override;
    bool ShowBuildingBalloon(int grade, int shownLevel, engine::Vec3 blockTop) override;
    void OpenBuildingAllInfo(int shownLevel) override;
};

}  // namespace kx
