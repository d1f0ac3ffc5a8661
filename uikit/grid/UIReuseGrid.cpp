/*
 * Maps a long data list onto a small ring of cell nodes by taking the item or row number modulo
 * the visible count. InitData takes effect once, measures the view and builds the cells; the add,
 * remove and clear methods call it first, then change data_ and, if asked, refresh through
 * UpdateAllCellData. After that, Update watches the scroll position and calls Refill, which picks
 * the method for the layout. Those methods recognise a cell that needs a new item by the position
 * it still has from the previous refill, so cell positions are state and must not be changed
 * elsewhere.
 */
#include "uikit/grid/UIReuseGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/CloneMap.h"
#include "engine/ui/Geometry.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/resources/ResourceCache.h"

namespace kx {

using Movement = engine::ui::UIScrollView::Movement;

namespace {

// Rounds up for non-negative a and positive b: 7 items in 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}
int FloorDiv(float a, int b) {
    return static_cast<int>(std::floor(a / static_cast<float>(b)));
}

}  // namespace

bool UIReuseGrid::IsVertical() const {
    const UIReuseScrollView* view = scrollView_.Get();
    return view && view->movement == Movement::Vertical;
}

void UIReuseGrid::Awake() {
    const UIReuseScrollView* view = m_ReuseScrollView.Get();
    // Looks only at the assigned view; a grid that relies on the parent lookup is set up by the
    // first InitData call or list change.
    if (view && (view->movement == Movement::Horizontal || view->movement == Movement::Vertical) &&
        m_cellWidth != 0 && m_InitCreateData) {
        InitData(nullptr);
    }
}

void UIReuseGrid::InitData(CreateCellCallback factory) {
    // Later calls are ignored along with their factory, so a custom factory must be given before
    // the first AddItem, RemoveItem or ClearItem.
    if (initialized_) {
        return;
    }
    factory_ = std::move(factory);
    scrollView_ = m_ReuseScrollView ? m_ReuseScrollView : GetNode().GetComponentInParent<UIReuseScrollView>();
    visible_ = MeasureVisibleCount();
    CreateCells();
    initialized_ = true;
}

int UIReuseGrid::MeasureVisibleCount() const {
    UIReuseScrollView* view = scrollView_.Get();
    const engine::ui::UIPanel* panel = view ? view->GetPanel() : nullptr;
    if (!panel) {
        return 0;
    }
    const engine::ui::ClipRegion& clip = panel->GetBaseClipRegion();
    const bool vertical = view->movement == Movement::Vertical;
    const int pitch = vertical ? m_cellHeight : m_cellWidth;
    // A template without a pitch shows nothing instead of dividing by zero.
    if (pitch <= 0) {
        return 0;
    }
    const float extent = vertical ? clip.height : clip.width;
    // The extra cell covers the one that is partly scrolled out: a clip height of 450 with a pitch
    // of 100 gives 5 + 1 = 6.
    return static_cast<int>(std::ceil(extent / static_cast<float>(pitch))) + 1;
}

engine::Node* UIReuseGrid::NewCellNode() {
    if (factory_) {
        return factory_();
    }
    if (!m_ScrollViewPrefab) {
        m_ScrollViewPrefab = ResourceCache::Load<engine::Node>(m_ScrollViewPrefabPath);
    }
    return NodeUtil::Instantiate(m_ScrollViewPrefab);
}

void UIReuseGrid::CreateCells() {
    if (visible_ < 1) {
        return;
    }
    const int columns = Columns();
    cells_.resize(static_cast<size_t>(visible_ * columns));
    for (int i = 0; i < visible_; ++i) {
        for (int j = 0; j < columns; ++j) {
            engine::Node* node = NewCellNode();
            // The slot stays empty, and the refill methods skip it.
            if (!node) {
                continue;
            }
            node->SetParent(&GetNode(), false);
            node->GetTransform().SetLocalScale({m_ItemScale, m_ItemScale, 1});
            node->GetTransform().SetLocalPosition({});
            const int slot = i * columns + j;
            if (m_Column >= 2) {
                node->SetName(node->GetName() + ": " + std::to_string(j) + "x" + std::to_string(i));
            } else {
                // Single-column cells stay hidden until ShowItem gives them an item.
                NodeUtil::SetActive(*node, false);
                node->SetName(node->GetName() + ": " + std::to_string(slot));
            }
            cells_[static_cast<size_t>(slot)] = {node, node->GetComponent<UIReuseScrollViewCell>()};
        }
    }
}

void UIReuseGrid::AddItem(std::shared_ptr<ReuseCellData> item, bool update) {
    InitData(nullptr);
    data_.push_back(std::move(item));
    if (update) {
        UpdateAllCellData();
    }
}

void UIReuseGrid::RemoveItem(const std::shared_ptr<ReuseCellData>& item, bool update) {
    InitData(nullptr);
    if (auto found = std::find(data_.begin(), data_.end(), item); found != data_.end()) {
        data_.erase(found);
    }
    if (update) {
        UpdateAllCellData();
    }
}

void UIReuseGrid::ClearItem(bool update, bool active) {
    InitData(nullptr);
    // Switched here because refilling from an empty list leaves single-column cells as they are.
    for (const Slot& slot : cells_) {
        if (engine::Node* node = slot.node.Get()) {
            NodeUtil::SetActive(*node, active);
        }
    }
    data_.clear();
    if (update) {
        UpdateAllCellData();
    }
}

void UIReuseGrid::UpdateAllCellData() {
    const int count = MaxCellData();
    // Bounds come before the refill, since restricting the view to them can move the scroll
    // position that Refill reads. They count rows, so a partly filled last row counts in full.
    SetContentBounds(m_Column < 2 ? count : CeilDiv(count, m_Column));
    // The pool never grows: a panel that grew after set-up still shows only the cells that exist.
    visible_ = std::min(MeasureVisibleCount(), static_cast<int>(cells_.size()) / Columns());
    Refill(true);
}

void UIReuseGrid::SetContentBounds(int rows) {
    UIReuseScrollView* view = scrollView_.Get();
    const engine::ui::UIPanel* panel = view ? view->GetPanel() : nullptr;
    if (!panel) {
        return;
    }
    const engine::Vec3 g = GetTransform().GetLocalPosition();
    const engine::ui::ClipRegion& clip = panel->GetBaseClipRegion();
    const engine::ui::Vec2 softness = panel->GetClipSoftness();
    // The box reaches from the grid's origin to the far end of the last row, then moves to the
    // clip's edge. With a vertical grid at (0, 150), 10 rows of 100, clip height 400 and no
    // softness, it runs from about -850 to 150, and dy = 200 - 150 = 50 shifts it to about -800 to
    // 200.
    const engine::ui::Vec2 corner =
        IsVertical() ? engine::ui::Vec2{-g.x, g.y - static_cast<float>(rows * m_cellHeight)}
                     : engine::ui::Vec2{g.x + static_cast<float>(rows * m_cellWidth), -g.y};
    engine::ui::Rect bounds =
        engine::ui::Rect::FromCenter(corner.x, corner.y, 1, 1).Encapsulate({g.x, g.y, g.x, g.y});
    const float dx = -(clip.width * 0.5f + g.x - softness.x);
    const float dy = clip.height * 0.5f - g.y - softness.y;
    bounds = {bounds.x0 + dx, bounds.y0 + dy, bounds.x1 + dx, bounds.y1 + dy};
    view->SetBounds(bounds);
    view->RestrictWithinBounds(true, true, true);
}

// Rises above 0 as a vertical list scrolls on but falls below 0 for a horizontal one, hence the
// minus in RefillHorizontal. The view is not checked, so callers must make sure that scrollView_
// is set.
float UIReuseGrid::ScrollPosition() const {
    const UIReuseScrollView* view = scrollView_.Get();
    const engine::Vec3 position = view->GetTransform().GetLocalPosition();
    return IsVertical() ? position.y : position.x;
}

void UIReuseGrid::Refill(bool full) {
    if (!initialized_ || visible_ < 1 || !scrollView_) {
        return;
    }
    if (!IsVertical()) {
        RefillHorizontal(full);
    } else if (m_Column < 2) {
        RefillVertical(full);
    } else {
        RefillVerticalColumns(full);
    }
}

void UIReuseGrid::ShowItem(int slot, int item) {
    const Slot& cell = cells_[static_cast<size_t>(slot)];
    ReuseCellData* data = data_[static_cast<size_t>(item)].get();
    // The index is set before UpdateData so that the cell can read it. A null item is passed on as
    // null, so cells must accept that.
    if (data) {
        data->SetIndex(item);
    }
    if (UIReuseScrollViewCell* component = cell.cell.Get()) {
        component->UpdateData(data);
    }
    if (engine::Node* node = cell.node.Get(); node && !node->IsActiveSelf()) {
        NodeUtil::SetActive(*node, true);
    }
}

void UIReuseGrid::RefillHorizontal(bool full) {
    const int count = MaxCellData();
    // At position -250 with width 100, first is 2; with visible_ 5, items 2 to 6 use slots 2, 3,
    // 4, 0 and 1.
    const int first = m_cellWidth > 0 ? FloorDiv(std::max(-ScrollPosition(), 0.0f), m_cellWidth) : 0;
    const int end = std::min(count, first + visible_);
    for (int e = first; e < end; ++e) {
        const int slot = e % visible_;
        engine::Node* node = cells_[static_cast<size_t>(slot)].node.Get();
        if (!node) {
            continue;
        }
        const float x = node->GetTransform().GetLocalPosition().x;
        // Moving first from 1 to 2 puts item 6 into slot 1, whose cell still stands at x 100, one
        // cell before first; going back, item 1 finds it at 600, just past the end. The exact
        // float comparison works because refills write positions from the same integer products.
        const bool wrapped = (e == first && x == static_cast<float>((first + visible_) * m_cellWidth)) ||
                             (e == end - 1 && x == static_cast<float>((first - 1) * m_cellWidth));
        if (full || wrapped) {
            ShowItem(slot, e);
        }
        node->GetTransform().SetLocalPosition({static_cast<float>(m_cellWidth * e), 0, 0});
    }
}

void UIReuseGrid::RefillVertical(bool full) {
    const int count = MaxCellData();
    const int first = m_cellHeight > 0 ? FloorDiv(std::max(ScrollPosition(), 0.0f), m_cellHeight) : 0;
    // Scrolled past the end, the window stays on the last full set: with 20 items, visible_ 5 and
    // first 17, start is 15. With fewer items than cells it is 0.
    const int start = std::max(0, std::min(first, count - visible_));
    const int end = std::min(count, first + visible_);
    for (int e = start; e < std::min(end, start + visible_); ++e) {
        const int slot = e % visible_;
        engine::Node* node = cells_[static_cast<size_t>(slot)].node.Get();
        if (!node) {
            continue;
        }
        const float y = node->GetTransform().GetLocalPosition().y;
        const bool wrapped = (e == start && y == static_cast<float>(-(start + visible_) * m_cellHeight)) ||
                             (e == end - 1 && y == static_cast<float>(-(start - 1) * m_cellHeight));
        if (full || wrapped) {
            ShowItem(slot, e);
        }
        node->GetTransform().SetLocalPosition({0, static_cast<float>(-m_cellHeight * e), 0});
    }
}

void UIReuseGrid::RefillVerticalColumns(bool full) {
    const int count = MaxCellData();
    const int columns = m_Column;
    const int poolSize = visible_ * columns;
    // Hides the whole pool first, so cells left over from a longer list disappear; the loop below
    // shows the ones in use again.
    if (full) {
        for (const Slot& slot : cells_) {
            if (engine::Node* node = slot.node.Get()) {
                NodeUtil::SetActive(*node, false);
            }
        }
    }
    const int firstRow = m_cellHeight > 0 ? FloorDiv(std::max(ScrollPosition(), 0.0f), m_cellHeight) : 0;
    const int endRow = std::min(CeilDiv(count, columns), firstRow + visible_);
    // With 3 columns, visible_ 5 and firstRow 7, filling begins at slot (7 % 5) * 3 = 6, and the
    // slot counter wraps at 15.
    int slot = (firstRow % visible_) * columns;
    for (int i = firstRow; i < firstRow + visible_; ++i) {
        for (int j = 0; j < columns; ++j) {
            const int item = i * columns + j;
            if (item >= count) {
                continue;
            }
            const int current = slot;
            slot = (slot + 1) % poolSize;
            engine::Node* node = cells_[static_cast<size_t>(current)].node.Get();
            if (!node || i >= endRow) {
                continue;
            }
            const engine::Vec3 position = node->GetTransform().GetLocalPosition();
            const bool wrapped =
                (i == firstRow && position.y == static_cast<float>(-(firstRow + visible_) * m_cellHeight)) ||
                (i == endRow - 1 && position.y == static_cast<float>(-(firstRow - 1) * m_cellHeight));
            if (full || wrapped) {
                ShowItem(current, item);
            } else if (ReuseCellData* data = data_[static_cast<size_t>(item)].get()) {
                // An item that stays in its cell gets its index again but no UpdateData call.
                data->SetIndex(item);
            }
            if (!node->IsActiveSelf()) {
                NodeUtil::SetActive(*node, true);
            }
            node->GetTransform().SetLocalPosition(
                {static_cast<float>(m_cellWidth * j), static_cast<float>(-m_cellHeight * i), position.z});
        }
    }
}

void UIReuseGrid::Update() {
    if (!scrollView_ || !initialized_) {
        return;
    }
    const float position = ScrollPosition();
    // lastPosition_ starts at -1, so a list resting at 0 still gets one refill.
    if (position == lastPosition_) {
        return;
    }
    const float pitch = static_cast<float>(IsVertical() ? m_cellHeight : m_cellWidth);
    // A move of at most one pitch brings in at most one new row, which the position tests catch.
    // With a pitch of 100, going from 120 to 320 takes the first row from 1 to 3, so every cell is
    // refilled.
    Refill(std::abs(std::abs(position) - std::abs(lastPosition_)) > pitch);
    lastPosition_ = position;
}

engine::Node* UIReuseGrid::GetCell(int index) const {
    if (index < 0 || index >= GetCellCount()) {
        return nullptr;
    }
    return cells_[static_cast<size_t>(index)].node.Get();
}

std::shared_ptr<ReuseCellData> UIReuseGrid::GetCellData(int index) const {
    if (index < 0 || index >= MaxCellData()) {
        return nullptr;
    }
    return data_[static_cast<size_t>(index)];
}

void UIReuseGrid::RemapReferences(const engine::CloneMap& map) {
    m_ReuseScrollView = map.Remap(m_ReuseScrollView);
}

}  // namespace kx
