#pragma once

namespace kx {

class BlockSnapshot;
class IngameBlockActor;

// The actor takes the snapshot's kinds, hit points and values (logic and shown copies) and redraws.
void ApplySnapshotToActor(IngameBlockActor& actor, const BlockSnapshot& snapshot);

}  // namespace kx
