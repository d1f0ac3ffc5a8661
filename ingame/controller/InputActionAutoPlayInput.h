#pragma once

#include "board/ai/IAutoPlayInput.h"

namespace kx {

class IngameInputActionList;

// Queues the automatic player's swap as a swap input action, so the input state treats it as a touch.
class InputActionAutoPlayInput final : public IAutoPlayInput {
public:
    explicit InputActionAutoPlayInput(IngameInputActionList& actions) : actions_(actions) {}
    void QueueSwapBlock(std::uint32_t fromBlockId, std::uint32_t toBlockId) override;

private:
    IngameInputActionList& actions_;
};

}  // namespace kx
