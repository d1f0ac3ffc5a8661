#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kx {

class KXBlockInfo;
class KXStageData;

// CRC-32 of a stage's block rows (10 bytes each, None and Empty rows included), so that a resume record is
// refused once the layout it was played on has changed. 0 for no stage and for a stage without block rows.
class StageLayoutCrc {
public:
    static constexpr std::size_t kBytesPerBlock = 10;

    static std::uint32_t Compute(const KXStageData* stage);
    // The bytes one block row gives the CRC, written at `out`; for a caller that walks the rows anyway.
    static void WriteRowBytes(const KXBlockInfo& row, std::uint8_t* out);
    // The CRC of the rows' bytes as WriteRowBytes writes them, in list order.
    static std::uint32_t OfRowBytes(std::span<const std::uint8_t> bytes);
};

}  // namespace kx
