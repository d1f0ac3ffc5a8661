#pragma once

#include <cstdint>

#include "ingame/states/IngameStateBase.h"

namespace kx {

// Plays the stage-start presentation, then hands over to the first turn.
class IngameStateStartGame final : public IngameStateBase {
public:
    enum class SubStep : std::int32_t { StartDirect = 0, EndDirect = 1 };

protected:
    bool OnInit() override { return true; }
    void OnRelease() override {}
    bool OnEnter(const IngameStateParam* param) override;
    void OnExit() override {}
    void OnStep() override;

private:
    void StartDirect();
    void GiveTutorialStartRewards();

    SubStep subStep_ = SubStep::StartDirect;
};

}  // namespace kx
