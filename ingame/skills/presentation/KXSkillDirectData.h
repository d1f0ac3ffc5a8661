#pragma once

#include <vector>

#include "ingame/skills/presentation/KXSkillDirectSequenceData.h"
#include "ingame/skills/presentation/SkillDirectTypes.h"

namespace kx {

// The timed script of one skill presentation: steps played one after the other, then a closing wait.
class KXSkillDirectData {
public:
    SkillDirectType m_SkillDirectType = SkillDirectType::None;
    float m_EndDelayTime = 0.0f;
    std::vector<KXSkillDirectSequenceData> m_SequenceDataList;

    // The played length when every flight covers exactly its standard distance; sub-actions run alongside
    // their step and add nothing.
    float GetTotalTime() const;
};

}  // namespace kx
