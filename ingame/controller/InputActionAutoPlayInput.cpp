/*
 * Turns the automatic player's swap into a pending SwapBlock action on the borrowed action list,
 * which dispatches it later.
 */
#include "ingame/controller/InputActionAutoPlayInput.h"

#include "ingame/input/IngameInputActionList.h"

namespace kx {

void InputActionAutoPlayInput::QueueSwapBlock(std::uint32_t fromBlockId, std::uint32_t toBlockId) {
    actions_.Add(IngameInputAction::Create(SelectMode::SwapBlock, fromBlockId, toBlockId, 0));
}

}  // namespace kx
