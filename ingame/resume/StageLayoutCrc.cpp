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
        // Written in place, byte by byte: gathering them in a list first cost as much again.
        std::uint8_t* out = bytes.data() + filled;
        out[0] = AsByte(row->BlockType);
        out[1] = AsByte(row->BlockTypeExt);
        out[2] = AsByte(row->BlockPropType);
        out[3] = AsByte(row->HP);
        out[4] = AsByte(row->PropHP);
        out[5] = AsByte(row->Value01);
        out[6] = AsByte(row->Value02);
        out[7] = AsByte(row->Value03);
        out[8] = AsByte(row->X);
        out[9] = AsByte(row->Y);
        filled += kBytesPerBlock;
    }
    crc.Append(std::span<const std::uint8_t>(bytes.data(), filled));
    return crc.GetValue();
}

}  // namespace kx
