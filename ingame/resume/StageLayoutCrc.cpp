#include "ingame/resume/StageLayoutCrc.h"

#include <array>
#include <cstddef>
#include <span>

#include "foundation/util/Crc32.h"
#include "tables/records/StageRecords.h"

namespace kx {

namespace {
// Stage data keeps every hashed value in 0..255, so one byte each is the whole value.
std::uint8_t AsByte(std::int32_t value) {
    return static_cast<std::uint8_t>(value);
}
template <class E>
std::uint8_t AsByte(E kind) {
    return static_cast<std::uint8_t>(static_cast<std::int32_t>(kind));
}
}  // namespace

std::uint32_t StageLayoutCrc::Compute(const KXStageData* stage) {
    if (stage == nullptr || stage->LayerData == nullptr || stage->LayerData->BlockList.empty()) {
        return 0;
    }
    Crc32::Accumulator crc;
    // Ten bytes a block, handed over many blocks at a time: one call per block cost more than the sum.
    constexpr std::size_t kBytesPerBlock = 10;
    std::array<std::uint8_t, kBytesPerBlock * 64> bytes;
    std::size_t filled = 0;
    for (const auto& row : stage->LayerData->BlockList) {
        if (row == nullptr) {
            continue;
        }
        if (filled == bytes.size()) {
            crc.Append(bytes);
            filled = 0;
        }
        for (const std::uint8_t byte :
             {AsByte(row->BlockType), AsByte(row->BlockTypeExt), AsByte(row->BlockPropType), AsByte(row->HP),
              AsByte(row->PropHP), AsByte(row->Value01), AsByte(row->Value02), AsByte(row->Value03),
              AsByte(row->X), AsByte(row->Y)}) {
            bytes[filled++] = byte;
        }
    }
    crc.Append(std::span<const std::uint8_t>(bytes.data(), filled));
    return crc.GetValue();
}

}  // namespace kx
