/*
 * Makes the settings record from its template and gives it its helper operations. Create clones
 * the template node, InitDebugInfo and AssignBlockPointAndRewardList then adjust the values on the
 * record, and readers reach the published record through SingletonHelper.
 */
#include "tables/settings/KXGamePropertyData.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/singleton/SingletonHelper.h"

namespace kx {

engine::Node* KXGamePropertyData::Create() {
    return NodeUtil::Instantiate(ResourceLoader::Load<engine::Node>(TemplatePath));
}

void KXGamePropertyData::InitDebugInfo() {
    m_DebugDisableSound = false;
    m_DebugDisableEffect = false;
    m_DebugDisableDestroyEffect = false;
    m_DebugShowFulldownNumber = false;
    m_DebugProfilerMode = false;
    m_DebugUIDeepLogMode = false;
    m_RenderBlockFullStepDownDebugMode = false;
    m_RenderBlockFullStepDownDebugModeUseOriginalTurn = false;
    m_DebugShowSoundLog = false;
    m_ShowLevelTestLog = false;
    m_ShowFulldownLog = false;
    m_LevelTestPlayerAIRandomSeed = 0;
    m_TestExecuteCommandProcessorType = StartMode::None;
    // The account is set to a fixed text, not emptied like a switch.
    m_TestAccountID = TestAccountText;
}

float KXGamePropertyData::GetBlockFulldownstepAddTimeScalePerFulldown(int32_t count) const {
    // With the defaults, 12 falls give 0.12, while 45 falls would give 0.45 and are held at 0.3.
    return std::min(m_BlockFulldownstepMaxAddTimeScalePerFulldown,
                    m_BlockFulldownstepAddTimeScalePerFulldown * static_cast<float>(count));
}

void KXGamePropertyData::AssignBlockPointAndRewardList() {
    // The test keeps resize from cutting off the end of a longer list.
    if (m_BlockPointList.size() < BlockPointCount) {
        m_BlockPointList.resize(BlockPointCount, 0);
    }
}

void KXGamePropertyData::CopyFrom(const KXGamePropertyData& other) {
    // The cast selects the assignment of the values alone, so the component part of this object
    // stays untouched.
    static_cast<GamePropertyValues&>(*this) = other;
}

bool KXGamePropertyData::GetDebugUIDeepLogMode() {
    // Tested first, so the singleton is not looked up without a running engine.
    if (engine::Engine::Current() == nullptr) {
        return false;
    }
    const KXGamePropertyData* record = SingletonHelper<KXGamePropertyData>::Instance();
    return record != nullptr && record->m_DebugUIDeepLogMode;
}

}  // namespace kx
