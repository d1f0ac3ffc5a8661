#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "popups/achievement/KXUIAchievementItemObject.h"
#include "uikit/screen/KXScrollViewResizer.h"

namespace kx {

// Every achievement of the table as one row, in the table's display order; a tapped row claims the
// reward of its step under way. The rows scroll in a clipped view laid out by a grid.
class KXUIAchievementItemList : public engine::Cloneable<KXUIAchievementItemList> {
public:
    static constexpr const char* kRewardFocusName = "AchievementRewardBtn";
    static constexpr float kRowSpacing = 150.0f;

    // Template settings.
    engine::Ref<KXScrollViewResizer> m_ResizeScrollView;
    engine::Ref<engine::ui::UIGrid> m_ItemListGrid;
    engine::Ref<engine::ui::UIScrollView> m_ItemListScrollView;
    engine::Ref<engine::ui::UIPanel> m_ScrollViewPanel;

    bool Initialize(bool useResizer);
    void UpdateUIState(bool reposition);
    void SetScrollviewResizeFactor(float positionFactor, float regionFactor);
    void SetPanelDepth(int sortingOrder, bool useSortingOrder, int depth);
    // Keeps the clip region's centre and width.
    void SetScrollViewRegionW(float height);
    void SetActive(bool active) { GetNode().SetActive(active); }

    const std::vector<engine::Ref<KXUIAchievementItemObject>>& Rows() const { return rows_; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Claim(KXUIAchievementItemObject& row, uint32_t achievementId, uint32_t stepId);
    static void Refresh(KXUIAchievementItemObject& row);
    void Reposition();

    bool ResizerEnabled() const;

    std::vector<engine::Ref<KXUIAchievementItemObject>> rows_;
};

}  // namespace kx
