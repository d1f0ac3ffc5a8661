#pragma once

#include <cstdint>

#include "tables/records/TableEnums.h"

namespace kx {

class KXTutorialData;

// The tutorial manager's start conditions as the turn states use them.
class IIngameStateTutorial {
public:
    virtual ~IIngameStateTutorial() = default;
    // True when a tutorial with that start condition is still to be completed.
    virtual bool TestStartCondition(TutorialStartConditionType type, std::uint32_t value1,
                                    std::uint32_t value2, std::uint32_t value3, std::uint32_t value4) = 0;
    // Marks the tutorials with that start condition as ready to run.
    virtual void ReportStartCondition(TutorialStartConditionType type, std::uint32_t value1,
                                      std::uint32_t value2, std::uint32_t value3, std::uint32_t value4) = 0;
    // The tutorial of the player's first progress entry whose start condition is met; none when there is no
    // such entry or its tutorial row is missing.
    virtual const KXTutorialData* FindConditionCompleteTutorial() const = 0;
};

}  // namespace kx
