#pragma once

#include <memory>
#include <vector>

#include "board/BlockSnapshot.h"

namespace kx {

class RenderBlockPool;

// The glide scheme shared by the shuffle and the block exchange: the snapshots are put in a random order
// (the engine's general generator, never the stage's), then every block glides from its actor's cell to the
// snapshot's cell with a stagger by its place in that order. Stops at the first snapshot without an actor.
struct ScatterTiming {
    float moveToCentreTime = 0.0f;
    float moveToDestTime = 0.0f;
    float destDelay = 0.0f;
};

void ScatterBlocksToCells(std::vector<std::unique_ptr<BlockSnapshot>>& snapshots, RenderBlockPool& pool,
                          float centreX, float centreY, const ScatterTiming& timing);

}  // namespace kx
