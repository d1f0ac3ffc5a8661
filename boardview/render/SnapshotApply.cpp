/*
 * Hands the snapshot's fields to the actor in one SetBlockData call; the arguments are positional,
 * so the logic values must stay ahead of their shown copies.
 */
#include "boardview/render/SnapshotApply.h"

#include "board/BlockSnapshot.h"
#include "boardview/actors/IngameBlockActor.h"

namespace kx {

void ApplySnapshotToActor(IngameBlockActor& actor, const BlockSnapshot& snapshot) {
    actor.SetBlockData(snapshot.BlockType, snapshot.GimmickType, snapshot.PropType, snapshot.GimmickHp,
                       snapshot.PropHp, snapshot.Level, snapshot.Value2, snapshot.Value3, snapshot.ShownLevel,
                       snapshot.ShownValue2, snapshot.ShownValue3);
}

}  // namespace kx
