#include "ingame/resume/StageLayoutCrc.h"

#include <array>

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
    for (const auto& row : stage->LayerData->BlockList) {
        if (row == nullptr) {
            continue;
        }
        const std::array<std::uint8_t, 10> bytes{
            AsByte(row->BlockType), AsByte(row->BlockTypeExt), AsByte(row->BlockPropType),
            AsByte(row->HP),        AsByte(row->PropHP),       AsByte(row->Value01),
            AsByte(row->Value02),   AsByte(row->Value03),      AsByte(row->X),
            AsByte(row->Y)};
        crc.Append(bytes);
    }
    return crc.GetValue();
}

}  // namespace kx
