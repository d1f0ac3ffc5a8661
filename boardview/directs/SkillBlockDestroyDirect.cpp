/*
 * Hits and applies the first target's snapshot before the base finish releases it.
 */
#include "boardview/directs/SkillBlockDestroyDirect.h"

namespace kx {

void SkillBlockDestroyDirect::OnFinish() {
    if (const BlockSnapshot* block = Block1()) {
        PlayHitEffect(*block);
        ApplySnapshot(*block);
    }
    SkillSequenceDirect::OnFinish();
}

}  // namespace kx
