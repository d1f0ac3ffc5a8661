#pragma once

#include "boardview/directs/DirectBase.h"

namespace kx {

// The win message; holds the board for the game-win delay.
class GameWinDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override;
    void OnFinish() override {}

private:
    float waitTime = 2.0f;
};

}  // namespace kx
