/*
 * Zeroes the step time, so nothing carries over from an earlier use.
 */
#include "boardview/directs/SkillStepDirect.h"

namespace kx {

bool SkillStepDirect::OnBegin(DirectData&) {
    stepTime_ = 0.0f;
    return true;
}

}  // namespace kx
