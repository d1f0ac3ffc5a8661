#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "tables/records/StageRecords.h"

namespace kx {

class KXStageData;

// CRC-32 of a stage's block rows (10 bytes each, None and Empty rows included), so that a resume record is
// refused once the layout it was played on has changed. 0 for no stage and for a stage without block rows.
class StageLayoutCrc {
public:
    static constexpr std::size_t kBytesPerBlock = 10;

    static std::uint32_t Compute(const KXStageData* stage);
    // The bytes one block row gives the CRC, written at `out`; for a caller that walks the rows anyway.
    // Inline: the stage set-up writes a board's worth of rows at every stage start. Stage data keeps every
    // hashed value in 0..255, so one byte each is the whole value.
    static void WriteRowBytes(const KXBlockInfo& row, std::uint8_t* out) {
        out[0] = static_cast<std::uint8_t>(row.BlockType);
        out[1] = static_cast<std::uint8_t>(row.BlockTypeExt);
        out[2] = static_cast<std::uint8_t>(row.BlockPropType);
        out[3] = static_cast<std::uint8_t>(row.HP);
        out[4] = static_cast<std::uint8_t>(row.PropHP);
        out[5] = static_cast<std::uint8_t>(row.Value01);
        out[6] = static_cast<std::uint8_t>(row.Value02);
        out[7] = static_cast<std::uint8_t>(row.Value03);
        out[8] = static_cast<std::uint8_t>(row.X);
        out[9] = static_cast<std::uint8_t>(row.Y);
    }
    // The CRC of the rows' bytes as WriteRowBytes writes them, in list order.
    static std::uint32_t OfRowBytes(std::span<const std::uint8_t> bytes);
};

}  // namespace kx
