/*
 * Carries the input of each block action from the code that starts it to the state that runs it.
 * The state takes a pointer to the common base, and each action has its own derived record.
 * BlockActionStateCache keeps one record per type and reuses it, so a field left unset still holds
 * the value of the previous action.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "board/BlockCreateSpec.h"
#include "board/FallPathSegment.h"
#include "board/kinds/CellLayoutKinds.h"
#include "foundation/kinds/BlockKinds.h"

namespace kx {

class BoardModel;
class IUIBoard;
class RenderBlockPool;

// Parameter records of the block actions. Callers fill every field before ChangeAction; cells are board
// cells as floats (column, row; row 0 on top).
struct BlockActionParam {
    // Needed because the cache owns and deletes the records through pointers to this base.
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

// Has no input, but gives the action a record of its own like the others.
struct BlockActionParam_PossibleSwap : BlockActionParam {};

// The segments are the direct's path list, read while the action runs.
struct BlockActionParam_FullStepDown : BlockActionParam {
    // Borrowed, not owned: the list must stay alive and unchanged until the action ends.
    const std::vector<FallPathSegment>* segments = nullptr;
    bool wasVisible = false;
    const BoardModel* board = nullptr;
    IUIBoard* uiBoard = nullptr;
    bool animate = false;
    float timeScale = 1.0f;

    // Writes all six fields, so nothing from an earlier fall is left in the reused record.
    void Set(const std::vector<FallPathSegment>* segmentList, bool visible, const BoardModel* boardModel,
             IUIBoard* view, bool animated, float scale) {
        segments = segmentList;
        wasVisible = visible;
        board = boardModel;
        uiBoard = view;
        animate = animated;
        timeScale = scale;
    }
};

struct BlockActionParam_MovingwalkMove : BlockActionParam {
    // Borrowed in the same way as the list of a fall.
    const std::vector<FallPathSegment>* segments = nullptr;
    MovingWalkFarType entrySide = MovingWalkFarType::None;
    MovingWalkFarType exitSide = MovingWalkFarType::None;

    void Set(const std::vector<FallPathSegment>* segmentList, MovingWalkFarType entry,
             MovingWalkFarType exit) {
        segments = segmentList;
        entrySide = entry;
        exitSide = exit;
    }
};

struct BlockActionParam_Shuffle : BlockActionParam {
    float fromX = 0.0f, fromY = 0.0f, destX = 0.0f, destY = 0.0f;
    float centreX = 0.0f, centreY = 0.0f;
    float moveToCentreTime = 0.0f;
    float moveToDestTime = 0.0f;
    float destDelay = 0.0f;
    int order = 0;

    // The first nine arguments are all floats, so the compiler does not notice two in the wrong
    // order: start, destination, centre, the two move times, then the delay.
    void Set(float fx, float fy, float dx, float dy, float cx, float cy, float toCentre, float toDest,
             float delayToDest, int drawOrder) {
        fromX = fx;
        fromY = fy;
        destX = dx;
        destY = dy;
        centreX = cx;
        centreY = cy;
        moveToCentreTime = toCentre;
        moveToDestTime = toDest;
        destDelay = delayToDest;
        order = drawOrder;
    }
};

// Block id, block type, gimmick type, prop type, gimmick hp, prop hp, three values, three shown values.
using MakeSpecialBlockCallback = std::function<void(std::uint32_t, BlockType, GimmickType, PropType, int, int,
                                                    int, int, int, int, int, int)>;

struct BlockActionParam_MakeSpecialBlock : BlockActionParam {
    RenderBlockPool* pool = nullptr;
    BlockCreateSpec createSpec;
    float delay = 0.0f;
    float moveTime = 0.0f;
    bool makesBlock = false;
    // Stays in the record until it is overwritten, so whatever the callback captured lives on
    // after the action has ended.
    MakeSpecialBlockCallback onMade;
};

struct BlockActionParam_GimmickHit : BlockActionParam {
    int hitIndex = 0;
};

struct BlockActionParam_GimmickChangeValue : BlockActionParam {};

}  // namespace kx
