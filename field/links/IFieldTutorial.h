#pragma once

#include <cstdint>

#include "tables/records/TableEnums.h"

namespace kx {

// The tutorial manager as the field uses it; the tutorial layer implements it and the composition root
// hands the field a factory for it (see FieldFramework::SetTutorialFactory).
class IFieldTutorial {
public:
    virtual ~IFieldTutorial() = default;
    virtual void Update() = 0;
    virtual void Release() = 0;
    virtual bool IsTutorialRunning() const = 0;
    virtual void ReportStartCondition(TutorialStartConditionType type, int32_t value1, int32_t value2,
                                      int32_t value3) = 0;
    // True when the running step waited for this action and is now complete.
    virtual bool TryCompleteStep(TutorialActionType action) = 0;
    virtual void StartCurrentStep() = 0;
};

}  // namespace kx
