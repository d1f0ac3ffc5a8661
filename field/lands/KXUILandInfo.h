#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Geometry.h"

namespace engine {
class Node;
}
namespace engine::ui {
class UIGrid;
}

namespace kx {

class KXUILandInfoObject;

// The player's land grid: one cell per saved land record, five to a row, centred on the used part and
// scaled to the number of columns in use. It keeps no data: every refresh reads the player state.
class KXUILandInfo : public engine::Cloneable<KXUILandInfo> {
public:
    static constexpr int kCellsPerLine = 5;

    // By the columns in use: the widest row stays inside the buttons at the screen's sides (250 from the
    // centre), with lands 210 apart and 200 wide.
    std::vector<float> m_LandScaleBySizeXList{1.3f, 1.2f, 0.8f, 0.6f, 0.48f};

    // Parts, set by Build.
    engine::Node* m_LandScaleTransform = nullptr;
    engine::ui::UIGrid* m_Grid = nullptr;
    engine::Node* m_LandInfoObjectParent = nullptr;
    engine::Node* m_DragLockerObject = nullptr;

    static KXUILandInfo* Build(engine::Node& parent);

    bool Initialize();
    void UpdateUI();
    void UpdateLandInfoObjectOnce(int32_t landId, uint32_t buildingId, int64_t makeGoldStartTimeSec);
    KXUILandInfoObject* GetLandObjectByLandID(int32_t landId) const;
    const std::vector<KXUILandInfoObject*>& GetCells() const { return cells_; }
    void PlayGoldDirect(int32_t landId, int64_t amount);
    engine::Vec3 GetBuildingUIWorldPos(int32_t landId) const;
    engine::Vec3 GetBuildingDragWorldPos(int32_t landId) const;
    void BackToParentWorldMoveTween(int32_t landId, engine::Vec3 worldPosition);
    void PlayScaleBuildingObject(int32_t landId);
    void AddTutorialBuildingFocusComponent(int32_t landId, const std::string& name);
    void IncDragLockerObjectCount();
    void DecDragLockerObjectCount();
    int GetDragLockerCount() const { return dragLockerCount_; }
    float GetLandScale() const;
    // The box the shown lands cover, in the space of this view's parent; none when no land is shown.
    std::optional<engine::ui::Rect> GetShownLandsBox() const;
    void SetActive(bool active);

private:
    void CreateCells();
    void CentreGrid();
    void UpdateDragLocker();

    std::vector<KXUILandInfoObject*> cells_;
    int dragLockerCount_ = 0;
};

}  // namespace kx
