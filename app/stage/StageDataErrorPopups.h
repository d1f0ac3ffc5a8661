#pragma once

#include "ingame/states/IIngameStatePopups.h"

namespace kx {

// The in-game flow's popups, opened through the popup helper.
class StageDataErrorPopups final : public IIngameStatePopups {
public:
    void ShowDataErrorPopup(std::function<void()> onConfirm) override;
};

}  // namespace kx
