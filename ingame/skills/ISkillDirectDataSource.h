#pragma once

#include <cstdint>

#include "tables/records/TableEnums.h"

namespace kx {

class KXSkillDirectData;

// A skill's presentation script and how long it plays, in seconds.
struct SkillDirectLookup {
    const KXSkillDirectData* Data = nullptr;
    float TotalTime = 0.0f;
};

// The skill presentation data, published through SingletonHelper once it is loaded. Without it every skill
// plays without a script and its board changes show at once.
class ISkillDirectDataSource {
public:
    virtual ~ISkillDirectDataSource() = default;
    // No script gives none and time 0.
    virtual SkillDirectLookup LookUpSkillDirect(SkillEffectType effectType,
                                                std::int32_t directType) const = 0;
};

}  // namespace kx
