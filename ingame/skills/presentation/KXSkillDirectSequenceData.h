#pragma once

#include <vector>

#include "ingame/skills/presentation/KXSkillDirectSequenceInfoData.h"

namespace kx {

// One step of a script: a main action and the sub-actions that start with it, after a start delay.
class KXSkillDirectSequenceData {
public:
    // Counted from the end of the previous step.
    float m_StartDelayTime = 0.0f;
    // The step's length; the base of the flight time for the moving actions.
    float m_Duration = 1.0f;
    KXSkillDirectSequenceInfoData m_SequenceInfoData;
    std::vector<KXSkillDirectSequenceInfoData> m_SubSequenceInfoDataList;
};

}  // namespace kx
