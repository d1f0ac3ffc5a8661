/*
 * Starts a level count-up for each recorded target, skipping a missing one; it runs before Finish,
 * so the base still holds both snapshots.
 */
#include "boardview/directs/SkillBlockTypeChangeDirect.h"

namespace kx {

void SkillBlockTypeChangeDirect::OnSequenceEnd() {
    for (const BlockSnapshot* block : {Block1(), Block2()}) {
        if (block != nullptr) {
            StartLevelCountUp(block->BlockId, block->BlockType, block->GimmickType, block->PropType,
                              block->GimmickHp, block->PropHp, block->Level, block->Value2, block->Value3,
                              block->ShownValue2, block->ShownValue3);
        }
    }
}

}  // namespace kx
