#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/Component.h"
#include "tables/settings/GamePropertyValues.h"

namespace engine {
class Node;
}

namespace kx {

// The tuning record of the board and its presentation. Made once at start-up from its template,
// published as SingletonHelper<KXGamePropertyData> on the node "GamePropertyData", read-only afterwards.
class KXGamePropertyData : public engine::Cloneable<KXGamePropertyData>, public GamePropertyValues {
public:
    static constexpr const char* TemplatePath = "Prefab/Common/GamePropertyData";
    static constexpr const char* InstanceName = "GamePropertyData";
    static constexpr size_t BlockPointCount = 21;
    static constexpr const char* TestAccountText = "kx-test-account";

    // A new node copied from the template; none when the template is not registered.
    static engine::Node* Create();
    // Switches the debug and test members off, whatever the template stored.
    void InitDebugInfo();
    // The extra time scale of a fall presentation after `count` falls in the turn, up to the cap.
    float GetBlockFulldownstepAddTimeScalePerFulldown(int32_t count) const;
    // Pads m_BlockPointList with 0 to one entry per merge level; a longer list is kept as it is.
    void AssignBlockPointAndRewardList();
    void CopyFrom(const KXGamePropertyData& other);
    // False while no engine runs or no record is published.
    static bool GetDebugUIDeepLogMode();
};

}  // namespace kx
