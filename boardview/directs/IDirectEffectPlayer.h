#pragma once

#include "engine/Math.h"
#include "foundation/kinds/BlockKinds.h"

namespace kx {

// The effects the board directs start; the in-game effect manager implements it. Positions are world
// positions of the cells or block views the effect plays over.
class IDirectEffectPlayer {
public:
    virtual ~IDirectEffectPlayer() = default;
    virtual void PlayBlockSwapMove(engine::Vec3 from, engine::Vec3 to, float duration) = 0;
    // The win message with its sound.
    virtual void PlayGameWinAnim() = 0;

    virtual void PlayBlockDestroyed(BlockType block, engine::Vec3 position, float delay) = 0;
    virtual void PlayBlockMatchEffect(engine::Vec3 position) = 0;
    // sideBySide: the two merged blocks lie in one row; firstOnTop: the first has the lower coordinate.
    virtual void PlayBlockMergeComplete(engine::Vec3 position, bool sideBySide, bool firstOnTop,
                                        BlockType firstBlock, GimmickType firstGimmick, BlockType secondBlock,
                                        GimmickType secondGimmick) = 0;
    virtual void PlayBlockMakeSpecialBlockCell(engine::Vec3 position) = 0;
    virtual void PlayIceBrickDecreaseHP(engine::Vec3 position) = 0;
    virtual void PlayBubbleDecreaserHP(int remaining, engine::Vec3 position) = 0;
    virtual void PlayGimmickBrickHit(int remaining, engine::Vec3 position) = 0;
    // The shuffle effect with its sound, over the centre of the shuffled rectangle.
    virtual void PlayShuffle(engine::Vec3 position) = 0;
    // One step of a merge block's level count-up.
    virtual void PlayBlockMakeBuilding(BlockType block, engine::Vec3 position, float delay) = 0;
};

}  // namespace kx
