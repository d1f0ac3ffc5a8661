#pragma once

#include <array>
#include <memory>

#include "boardview/actions/BlockActionParam.h"
#include "boardview/actions/BlockActionState.h"

namespace kx {

// One state object and one parameter record per action type, made once per actor so that starting an
// action allocates nothing. Types without a state made here answer none.
class BlockActionStateCache {
public:
    bool CreateStates();
    bool InitStates(IngameBlockActor* actor, BoardCoordMapper* mapper, IIngameSoundSystem* soundSystem,
                    IIngameEffectManager* effectManager);
    BlockActionState* GetState(BlockActionStateType type) const;
    BlockActionParam* GetParam(BlockActionStateType type) const;
    void Clear();

private:
    static constexpr std::size_t kCapacity = 16;
    std::array<std::unique_ptr<BlockActionState>, kCapacity> states_;
    std::array<std::unique_ptr<BlockActionParam>, kCapacity> params_;
};

}  // namespace kx
