#pragma once

#include <cstdint>

#include "engine/Math.h"

namespace kx {

// The building popups that open from the board (a merge block stands for a building level) and the player's
// progress they show. Popups and the player's data live in later layers, which implement this.
class IBuildingPopups {
public:
    virtual ~IBuildingPopups() = default;

    // The player's best building level so far.
    virtual int GetBestBuildingLevel() const = 0;
    // The building level that a merge level on the board stands for.
    virtual int GetBuildingLevelOfMergeLevel(int mergeLevel) const = 0;
    // The balloon of the building of that grade over the block; false when there is no such building.
    virtual bool ShowBuildingBalloon(int grade, int shownLevel, engine::Vec3 blockTop) = 0;
    // The list of every building, opened at the shown level; it closes by itself.
    virtual void OpenBuildingAllInfo(int shownLevel) = 0;
};

}  // namespace kx
