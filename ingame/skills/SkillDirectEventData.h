#pragma once

#include <memory>

#include "board/BlockSnapshot.h"
#include "board/directs/DirectData.h"
#include "engine/Math.h"
#include "ingame/player/IngameSkillSlot.h"
#include "ingame/skills/SkillUseContext.h"

namespace kx {

class KXSkillDirectData;

// A direct that carries one skill use. The skill slot is copied so the direct outlives a reused slot.
class IngameDirectEventData : public DirectData {
public:
    bool Flag = false;
    IngameSkillSlot SkillSlot;
    SkillUseContext UseContext = SkillUseContext::UseSkill;

    void Reset() override;

protected:
    explicit IngameDirectEventData(DirectKind kind) : DirectData(kind) {}
};

// A skill use played from its presentation script; Position is where the used icon is.
class SkillDirectEventData : public IngameDirectEventData {
public:
    const KXSkillDirectData* DirectData = nullptr;
    std::unique_ptr<BlockSnapshot> Block1;
    std::unique_ptr<BlockSnapshot> Block2;
    std::unique_ptr<BlockSnapshot> Block3;
    engine::Vec3 Position;

    void Set(const IngameSkillSlot& skillSlot, SkillUseContext context, const KXSkillDirectData* script,
             std::unique_ptr<BlockSnapshot> block1, std::unique_ptr<BlockSnapshot> block2,
             engine::Vec3 position);
    void Reset() override;
    void ReleaseSnapshots() override;

protected:
    using IngameDirectEventData::IngameDirectEventData;
};

class SkillBlockDestroyDirectData final : public SkillDirectEventData {
public:
    static constexpr DirectKind KindValue = DirectKind::SkillBlockDestroy;
    SkillBlockDestroyDirectData() : SkillDirectEventData(KindValue) {}
};

class SkillBlockTypeChangeDirectData final : public SkillDirectEventData {
public:
    static constexpr DirectKind KindValue = DirectKind::SkillBlockTypeChange;
    SkillBlockTypeChangeDirectData() : SkillDirectEventData(KindValue) {}
};

// Hands the two record classes to the direct factory; safe to call more than once.
void RegisterSkillDirectRecords();

}  // namespace kx
