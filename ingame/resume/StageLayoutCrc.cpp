#include "ingame/resume/StageLayoutCrc.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "foundation/util/Crc32.h"
#include "tables/records/StageRecords.h"

namespace kx {

std::uint32_t StageLayoutCrc::Compute(const KXStageData* stage) {
    if (stage == nullptr || stage->LayerData == nullptr || stage->LayerData->BlockList.empty()) {
        return 0;
    }
    thread_local std::vector<std::uint8_t> bytes;
    const auto& rows = stage->LayerData->BlockList;
    bytes.resize(rows.size() * kBytesPerBlock);
    std::size_t filled = 0;
    for (const auto& row : rows) {
        if (row != nullptr) {
            WriteRowBytes(*row, bytes.data() + filled);
            filled += kBytesPerBlock;
        }
    }
    return OfRowBytes(std::span<const std::uint8_t>(bytes.data(), filled));
}

std::uint32_t StageLayoutCrc::OfRowBytes(std::span<const std::uint8_t> bytes) {
    // The bytes of the last layout hashed and its CRC. A stage is entered again and again with the same
    // rows, and comparing the bytes costs a fraction of hashing them; the bytes themselves are the key, so
    // a row changed in place is hashed anew.
    struct KeptLayout {
        std::vector<std::uint8_t> Bytes;
        std::uint32_t Crc = 0;
    };
    thread_local KeptLayout kept;
    if (!std::equal(bytes.begin(), bytes.end(), kept.Bytes.begin(), kept.Bytes.end())) {
        Crc32::Accumulator crc;
        crc.Append(bytes);
        kept.Bytes.assign(bytes.begin(), bytes.end());
        kept.Crc = crc.GetValue();
    }
    return kept.Crc;
}

}  // namespace kx
