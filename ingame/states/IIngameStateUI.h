#pragma once

#include <cstdint>

namespace kx {

// The in-game screen and popups as far as the turn states touch them.
class IIngameStateUI {
public:
    virtual ~IIngameStateUI() = default;
    // Hides or shows everything on the in-game screen but its backgrounds.
    virtual void SetNotBGGroupHide(bool hide) = 0;
    // Closes the building balloon, pause and skill explain popups without response.
    virtual void CloseStageEndPopups() = 0;
    // The counts shown on the local player's item icon.
    virtual void SetItemCountByID(std::uint32_t itemUID, std::int32_t totalCount, std::int32_t freeCount) = 0;
    virtual void UpdateItemButtonActiveAll() = 0;
};

}  // namespace kx
