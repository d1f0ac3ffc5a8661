#pragma once

#include <cstdint>

namespace kx {

class KXStageData;

// CRC-32 of a stage's block rows (10 bytes each, None and Empty rows included), so that a resume record is
// refused once the layout it was played on has changed. 0 for no stage and for a stage without block rows.
class StageLayoutCrc {
public:
    static std::uint32_t Compute(const KXStageData* stage);
};

}  // namespace kx
