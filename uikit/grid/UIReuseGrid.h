#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "uikit/grid/ReuseCellData.h"
#include "uikit/grid/UIReuseScrollView.h"
#include "uikit/grid/UIReuseScrollViewCell.h"

namespace kx {

// Shows a long list in a scroll view with a fixed pool of cells: only the cells that fit in the view
// plus one row exist. While the list scrolls by a cell, the one cell that wrapped around takes the next
// item; a jump of more than one cell refills every cell.
class UIReuseGrid : public engine::Cloneable<UIReuseGrid> {
public:
    using CreateCellCallback = std::function<engine::Node*()>;

    engine::Ref<UIReuseScrollView> m_ReuseScrollView;
    // A template prototype; loaded from the path when none is set.
    const engine::Node* m_ScrollViewPrefab = nullptr;
    std::string m_ScrollViewPrefabPath;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    bool m_InitCreateData = false;
    float m_ItemScale = 1;
    int m_Column = 1;

    void InitData(CreateCellCallback factory);
    void AddItem(std::shared_ptr<ReuseCellData> item, bool update);
    void RemoveItem(const std::shared_ptr<ReuseCellData>& item, bool update);
    void ClearItem(bool update, bool active);
    void UpdateAllCellData();

    engine::Node* GetCell(int index) const;
    std::shared_ptr<ReuseCellData> GetCellData(int index) const;
    int GetCellCount() const { return static_cast<int>(cells_.size()); }
    int MaxCellData() const { return static_cast<int>(data_.size()); }
    bool IsInit() const { return initialized_; }
    int GetVisibleCount() const { return visible_; }

    void Awake() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    bool IsVertical() const;
    int Columns() const { return m_Column >= 2 ? m_Column : 1; }
    int MeasureVisibleCount() const;
    void CreateCells();
    engine::Node* NewCellNode();
    void SetContentBounds(int rows);
    void Refill(bool full);
    void RefillHorizontal(bool full);
    void RefillVertical(bool full);
    void RefillVerticalColumns(bool full);
    void ShowItem(int slot, int item);
    float ScrollPosition() const;

    bool initialized_ = false;
    CreateCellCallback factory_;
    std::vector<std::shared_ptr<ReuseCellData>> data_;
    engine::Ref<UIReuseScrollView> scrollView_;
    int visible_ = 0;
    struct Slot {
        engine::Ref<engine::Node> node;
        engine::Ref<UIReuseScrollViewCell> cell;
    };
    std::vector<Slot> cells_;
    float lastPosition_ = -1;
};

}  // namespace kx
