#pragma once

#include <cstdint>

namespace kx {

class BoardModel;
class DirectFullStepDownData;
class DirectMovingWalkData;
class DirectShuffleData;

// The parts of direct records read straight off the board, the same for every render manager.

// A path for every cell up to the window's ends, rows above the window included: blocks fall in from there.
void AddFullStepDownPaths(const BoardModel& board, DirectFullStepDownData& record);
// A path for every cell of the window that has moved along its fall path.
void AddMovingWalkPaths(const BoardModel& board, DirectMovingWalkData& record);
// A snapshot of every selectable block of the window.
void AddShuffleBlocks(const BoardModel& board, DirectShuffleData& record);
// Falls speed up with each step-down already shown in the turn, up to a cap.
float StepDownTimeScaleFor(std::int32_t stepDownCount, float addPerStepDown, float maxAdd);

}  // namespace kx
