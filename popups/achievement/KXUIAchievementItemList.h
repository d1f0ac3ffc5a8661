#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "popups/achievement/KXUIAchievementItemObject.h"

namespace kx {

// Every achievement of the table as one row, in the table's display order; a tapped row claims the
// reward of its step under way.
class KXUIAchievementItemList : public engine::Cloneable<KXUIAchievementItemList> {
public:
    static constexpr const char* kRewardFocusName = "AchievementRewardBtn";
    static constexpr float kRowSpacing = 150.0f;
    static constexpr float kFirstRowY = 330.0f;

    // Template settings.
    engine::Ref<engine::Node> m_ItemListGrid;

    bool Initialize(bool useResizer);
    void UpdateUIState(bool reposition);

    const std::vector<engine::Ref<KXUIAchievementItemObject>>& Rows() const { return rows_; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Claim(KXUIAchievementItemObject& row, uint32_t achievementId, uint32_t stepId);
    static void Refresh(KXUIAchievementItemObject& row);
    void Reposition();

    std::vector<engine::Ref<KXUIAchievementItemObject>> rows_;
};

}  // namespace kx
