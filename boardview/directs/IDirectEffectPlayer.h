#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "foundation/kinds/BlockKinds.h"

namespace kx {

class IngameSessionInfo;
struct StageBlockKinds;

// The effects the board directs start; the in-game effect manager implements it. Positions are world
// positions of the cells or block views the effect plays over.
class IDirectEffectPlayer {
public:
    virtual ~IDirectEffectPlayer() = default;
    // A stage's set-up: idle effects enough for what this board can play at once, so that the stage's
    // frames make none.
    virtual void PrepareForBoard(const StageBlockKinds& board) = 0;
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

    // Notices, gimmick firings and flights to the in-game screen; a player that shows none of them (a
    // test, a demo board) leaves them empty. The flights answer the seconds until they arrive.
    virtual void PlayComboPlus(engine::Vec3 position, int comboCount) {}
    virtual void PlayImpossibleSwapBlockWarning(engine::Vec3 position) {}
    virtual void PlayImpossibleSelectBlockWarning(engine::Vec3 position) {}
    virtual void PlayIngameMakeBuilding(engine::Vec3 position, int buildingLevel) {}
    virtual void PlaySpiderWebMoveTarget(std::uint32_t buildingId, engine::Vec3 from, engine::Vec3 to,
                                         float duration) {}
    virtual void PlayGimmickHeartRingBoxHit(engine::Vec3 position) {}
    virtual void PlayGimmickHeartRingBoxMoveTarget(engine::Vec3 from, engine::Vec3 to, float duration) {}
    virtual void PlayGimmickHeartRingBoxTargetChange(engine::Vec3 position) {}
    // The stage-start banner with its sound; answers the banner's length.
    virtual float PlayStageStartDirect(const IngameSessionInfo& session,
                                       const std::vector<engine::Vec3>& missionIconPositions, int tutorial) {
        return 0;
    }
    virtual void PlayIngameMissionMoveStart(engine::Vec3 position) {}
    virtual float PlayIngameMissionMoveTarget(BlockType block, GimmickType gimmick, PropType prop,
                                              int mergeLevel, engine::Vec3 from, engine::Vec3 to,
                                              std::function<void()> onArrive) {
        return 0;
    }
    virtual float PlayIngameMakeReward(engine::Vec3 from, engine::Vec3 to) { return 0; }
};

}  // namespace kx
