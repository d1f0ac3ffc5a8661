/*
 * Forwards field reports to the manager, casting signed values to unsigned (-1 becomes
 * 4294967295), and advances a step only when the action matches it with zero values.
 */
#include "popups/tutorial/adapters/FieldTutorial.h"

namespace kx {

void FieldTutorial::ReportStartCondition(TutorialStartConditionType type, int32_t value1, int32_t value2,
                                         int32_t value3) {
    manager_.ReportStartCondition(type, static_cast<uint32_t>(value1), static_cast<uint32_t>(value2),
                                  static_cast<uint32_t>(value3), 0);
}

bool FieldTutorial::TryCompleteStep(TutorialActionType action) {
    return manager_.IsCurrentStepMatch(action, 0, 0) && manager_.AdvanceStep();
}

}  // namespace kx
