/*
 * Adds up a script's length: the rainbow script gives 0.5 + 0.2 for its flight, 0.3 in place and
 * 0.1 at the end, 1.1 in total.
 */
#include "ingame/skills/presentation/KXSkillDirectData.h"

namespace kx {

float KXSkillDirectData::GetTotalTime() const {
    float total = 0.0f;
    for (const KXSkillDirectSequenceData& step : m_SequenceDataList) {
        total += step.m_StartDelayTime + step.m_Duration;
        if (step.m_SequenceInfoData.IsMoving()) {
            total += step.m_SequenceInfoData.m_MoveMinTime;
        }
    }
    return total + m_EndDelayTime;
}

}  // namespace kx
