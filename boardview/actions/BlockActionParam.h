#pragma once

#include <cstdint>
#include <functional>

#include "board/BlockCreateSpec.h"
#include "foundation/kinds/BlockKinds.h"

namespace kx {

class RenderBlockPool;

// Parameter records of the block actions. Callers fill every field before ChangeAction; cells are board
// cells as floats (column, row; row 0 on top).
struct BlockActionParam {
    virtual ~BlockActionParam() = default;
};

struct BlockActionParam_Idle : BlockActionParam {
    float delay = 0.0f;
    bool immediate = false;
};

struct BlockActionParam_SwapSuccess : BlockActionParam {
    float fromX = 0.0f, fromY = 0.0f, toX = 0.0f, toY = 0.0f;
    float delay = 0.0f;
    float duration = 0.0f;
    bool raiseDepth = false;
};

struct BlockActionParam_SwapFailed : BlockActionParam {
    float fromX = 0.0f, fromY = 0.0f, toX = 0.0f, toY = 0.0f;
    float duration = 0.0f;
    bool raiseDepth = false;
};

struct BlockActionParam_PossibleSwap : BlockActionParam {};

// Block id, block type, gimmick type, prop type, gimmick hp, prop hp, three values, three shown values.
using MakeSpecialBlockCallback = std::function<void(std::uint32_t, BlockType, GimmickType, PropType, int, int,
                                                    int, int, int, int, int, int)>;

struct BlockActionParam_MakeSpecialBlock : BlockActionParam {
    RenderBlockPool* pool = nullptr;
    BlockCreateSpec createSpec;
    float delay = 0.0f;
    float moveTime = 0.0f;
    bool makesBlock = false;
    MakeSpecialBlockCallback onMade;
};

struct BlockActionParam_GimmickHit : BlockActionParam {
    int hitIndex = 0;
};

struct BlockActionParam_GimmickChangeValue : BlockActionParam {};

}  // namespace kx
