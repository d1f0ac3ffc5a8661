#include "ingame/session/MissionEntry.h"

namespace kx {

void MissionEntry::Setup(std::int32_t target, VezidErereBlockType mergeLevel, kx::BlockType blockType,
                         kx::GimmickType gimmickType, kx::PropType propType) {
    CurrentCount = 0;
    TargetCount = target;
    MergeLevel = mergeLevel;
    BlockType = blockType;
    PropType = propType;
    GimmickType = gimmickType == kx::GimmickType::None ? kx::GimmickType::Normal : gimmickType;
    // Bricks, power plants and towers are collected as gimmicks whatever colour the row names.
    if (ToInt(GimmickType) >= ToInt(kx::GimmickType::G_Brick)) {
        BlockType = kx::BlockType::Gimmick;
    }
}

bool MissionEntry::TryIncCount() {
    if (IsComplete()) {
        return false;
    }
    ++CurrentCount;
    return true;
}

}  // namespace kx
