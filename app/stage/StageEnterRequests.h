#pragma once

#include "ingame/controller/IStageEnterRequests.h"

namespace kx {

// A restart's stage-enter requests sent to the game server; the answer carries the level it entered.
class StageEnterRequests final : public IStageEnterRequests {
public:
    void EnterNormalStage(std::int32_t fieldLevel, Callback callback) override;
    void EnterNormalRandomStage(std::int32_t fieldLevel, Callback callback) override;
};

}  // namespace kx
