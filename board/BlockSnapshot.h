#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "board/BlockCreateSpec.h"
#include "board/BoardCell.h"

namespace kx {

// The state of one block frozen at a board event, so that the presentation shows that state whatever the cell
// has become meanwhile. Records come from one process-wide queue; whoever holds one owns it until Release.
class BlockSnapshot {
public:
    BoardPoint Position;
    std::uint32_t BlockId = 0;
    kx::BlockType BlockType = kx::BlockType::None;
    kx::GimmickType GimmickType = kx::GimmickType::None;
    kx::PropType PropType = kx::PropType::None;
    std::int32_t GimmickHp = 0;
    std::int32_t GimmickMaxHp = 0;
    std::int32_t Level = 0;
    std::int32_t Value2 = 0;
    std::int32_t Value3 = 0;
    std::int32_t ShownLevel = 0;
    std::int32_t ShownValue2 = 0;
    std::int32_t ShownValue3 = 0;
    std::int32_t PropHp = 0;
    float Delay = 0.0f;
    bool MakesBlock = false;
    bool PresentBoxTriggered = false;
    bool SkipHit = false;
    std::optional<BlockCreateSpec> CreateSpec;

    static std::unique_ptr<BlockSnapshot> Create(const BoardCell& cell, float delay);
    static std::unique_ptr<BlockSnapshot> Copy(const BlockSnapshot& snapshot);
    // Puts the record back at the end of the queue; false for none.
    static bool Release(std::unique_ptr<BlockSnapshot> snapshot);
    static void ClearPool();
    static std::size_t PoolCount();

    kx::BlockType GetVezidErereBlockType() const;

    void SetPosition(BoardPoint position) { Position = position; }
    void SetGimmickType(kx::GimmickType type) { GimmickType = type; }
    void SetPropType(kx::PropType type) { PropType = type; }
    void SetPropHp(std::int32_t hp) { PropHp = hp; }
    void SetGimmickAndPropHp(std::int32_t gimmickHp, std::int32_t propHp) {
        GimmickHp = gimmickHp;
        PropHp = propHp;
    }
    void SetShownLevel(std::int32_t level) { ShownLevel = level; }
    void SetMakesBlock(bool makesBlock) { MakesBlock = makesBlock; }
    void SetSkipHit(bool skipHit) { SkipHit = skipHit; }
    void SetCreateSpec(std::optional<BlockCreateSpec> createSpec) { CreateSpec = createSpec; }

private:
    static std::unique_ptr<BlockSnapshot> Take();
};

}  // namespace kx
