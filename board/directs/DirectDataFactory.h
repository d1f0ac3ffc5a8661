#pragma once

#include <functional>
#include <memory>

#include "board/directs/DirectData.h"

namespace kx {

// Makes the record class of a kind. The skill kinds' records belong to the in-game layer, which registers
// their makers; None, GimmickPowerPlantHit and values outside the kinds give none.
class DirectDataFactory {
public:
    using Maker = std::function<std::unique_ptr<DirectData>()>;

    static std::unique_ptr<DirectData> Create(DirectKind kind);
    // Only SkillBlockDestroy and SkillBlockTypeChange take a maker; false for any other kind.
    static bool RegisterMaker(DirectKind kind, Maker maker);
};

}  // namespace kx
