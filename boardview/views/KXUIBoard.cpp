/*
 * Builds and updates the views of one board: cells, the corners between them, frame decorations,
 * hole covers and the tutorial's dimming. Initialize stores the model and the mapper, then
 * SetBoardInfo lays everything out, and later calls change depths, play effects or scroll to the
 * next round. Cells lie in a row-major list, while corners and decorations use grids one larger
 * each way, since a corner sits between up to four cells. Views no longer needed are parked in
 * idle queues and taken from there before new ones are created.
 */
#include "boardview/views/KXUIBoard.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "board/BoardModel.h"
#include "board/CellLayout.h"
#include "boardview/coords/BoardCoordMapper.h"
#include "boardview/tuning/BoardViewTuning.h"
#include "boardview/views/KXUICellTypeObjects.h"
#include "engine/CloneMap.h"
#include "engine/ui/Animation.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"

namespace kx {
namespace {

// Looks up a view in a row-major list. The range check on x is needed because a bad x would land
// in another row: with width 9, (9, 0) gives index 9, which is really (0, 1). The size check
// covers a list that is shorter than the grid, such as one emptied by Release.
template <class T>
T* Slot(const std::vector<engine::Ref<T>>& list, int x, int y, int width, int height) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return nullptr;
    }
    const auto index = static_cast<std::size_t>(x + y * width);
    return index < list.size() ? list[index].Get() : nullptr;
}

// Takes the oldest parked view that still exists and drops dead references on the way. Null means
// the queue ran out, and the caller creates a view instead.
template <class T>
T* TakeIdle(std::deque<engine::Ref<T>>& idle) {
    while (!idle.empty()) {
        T* view = idle.front().Get();
        idle.pop_front();
        if (view != nullptr) {
            return view;
        }
    }
    return nullptr;
}

// The reset between the two plays puts the tween back at its start, so one that has already
// finished runs its whole length again.
void Restart(engine::ui::UITweener* tween) {
    if (tween != nullptr) {
        tween->PlayForward();
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

engine::ui::Vec2 Flat(engine::Vec3 v) {
    return {v.x, v.y};
}

}  // namespace

// Reserves the lists and binds the hole covers to their panel and the two background sprites,
// which SetBoardInfo relies on when it calls CoverHoles. The tutorial group starts hidden.
void KXUIBoard::Awake() {
    cells_.reserve(kInitialCapacity);
    corners_.reserve(kInitialCapacity);
    decorations_.reserve(kInitialCapacity);
    holeCentres_.reserve(kInitialCapacity);
    holeCovers_.Bind(m_HoleCoverPanel.Get(), m_CellDecoBG.Get(), m_CellBG.Get());
    if (engine::Node* group = m_TutorialFocusBlockLockerGroup.Get()) {
        NodeUtil::SetActive(*group, false);
    }
}

// Keeps plain pointers without owning them, so both objects must live until Clear or the next
// Initialize. Nothing is drawn yet. SetBoardInfo should follow, since without a mapper it leaves
// the views unplaced.
bool KXUIBoard::Initialize(BoardCoordMapper* mapper, BoardModel* board) {
    mapper_ = mapper;
    board_ = board;
    extraHighDepth_ = 0;
    return true;
}

// Lets go of the model and the mapper but keeps the views in their lists, where the next
// SetBoardInfo finds and recycles them. With board_ null, MoveNextRound does nothing and
// GetCurrRoundBoardHeight returns 0.
void KXUIBoard::Clear() {
    mapper_ = nullptr;
    board_ = nullptr;
    holeCovers_.Hide();
    for (const auto& cell : cells_) {
        if (cell) {
            cell->Clear();
        }
    }
    for (const auto& corner : corners_) {
        if (corner) {
            corner->Clear();
        }
    }
}

// Drops the references to views in use and to idle ones alike. The board size is left as it was,
// and lookups still return null because Slot also checks the length of the list.
void KXUIBoard::Release() {
    cells_.clear();
    idleCells_.clear();
    corners_.clear();
    idleCorners_.clear();
    decorations_.clear();
    idleDecorations_.clear();
}

// Gives the middle of the active rows in local units. With rows 9 to 18 active and cells 80 high,
// it is (9 + 4.5) * 80 = 1080. The halving is done in floats so that an odd number of rows keeps
// its half row.
float KXUIBoard::ActiveWindowMiddle(const BoardModel& board) const {
    return (static_cast<float>(board.ActiveY0) + static_cast<float>(board.ActiveY1 - board.ActiveY0) * 0.5f) *
           static_cast<float>(UICellSizeY());
}

// Rebuilds the whole board for a new layout. The order matters: cells come first because
// decorations, indicators, portals and hole covers all look them up, and both decorations and
// covers depend on the IsShow flag that UpdateCellUI sets.
void KXUIBoard::SetBoardInfo(BoardModel& board) {
    sizeX_ = board.SizeX;
    sizeY_ = board.SizeY;
    const int cellW = UICellSizeX();
    const int cellH = UICellSizeY();
    TransformUtil::ResetLocal(&GetNode().GetTransform());
    // A round move still running would overwrite the offset that is set at the end of this method.
    if (engine::ui::TweenPosition* tween = m_twMultiRoundBoardOffsetTransform.Get()) {
        tween->SetEnabled(false);
    }
    // Widgets are about to be moved and resized, so the static flags come off first. This method
    // does not put them back on.
    SetPanelStaticMode(false);
    SetBlockPanelStaticMode(false);
    if (engine::ui::UISprite* deco = m_CellDecoBG.Get()) {
        deco->SetDimensions(m_CellDecoBGAdjustSize + sizeX_ * cellW, m_CellDecoBGAdjustSize + sizeY_ * cellH);
    }
    // The old views have to be parked before assign below, which empties every slot and would lose
    // them for reuse.
    for (const auto& cell : cells_) {
        if (cell) {
            cell->SetActive(false);
            idleCells_.push_back(cell);
        }
    }
    cells_.assign(static_cast<std::size_t>(sizeX_ * sizeY_), nullptr);
    UpdateCellUI(board, 0, board.SizeY);
    InitCellEx(board);
    for (const auto& deco : decorations_) {
        if (deco) {
            deco->ReturnDecoCellParent();
            deco->SetActive(false);
            idleDecorations_.push_back(deco);
        }
    }
    // One slot per corner: a board of 9 by 9 cells has 10 by 10 corners, so 100 slots.
    decorations_.assign(static_cast<std::size_t>((sizeX_ + 1) * (sizeY_ + 1)), nullptr);
    UpdateCellDecoUI(board, 0, board.SizeY);
    // Copies the walk data from the layout into the views, which is what ShowMovingWalks reads
    // next.
    for (int y = 0; y < sizeY_; ++y) {
        for (int x = 0; x < sizeX_; ++x) {
            const CellLayout* layout = board.GetCellLayout(x, y);
            KXUICellObject* cell = GetCellObject(x, y);
            if (layout != nullptr && cell != nullptr) {
                cell->InitMovingWalkType(layout->MovingWalk, layout->MovingWalkFar, layout->MovingWalkPrev,
                                         layout->MovingWalkNext);
            }
        }
    }
    ShowMovingWalks();
    ShowIndicators(board);
    ShowPortals(board);
    UpdateCellActive(0, 0);
    UpdateCellBGColor();
    ClipBlocksToCells();
    CoverHoles();
    if (engine::Node* group = m_TutorialFocusBlockLockerGroup.Get()) {
        NodeUtil::SetActive(*group, false);
    }
    // Moves the pivot by half the height of the whole board, while the offset below follows the
    // active rows only. With nine rows of 80 the pivot goes to -360, and if all nine are active
    // the offset goes to +360.
    if (engine::Node* pivot = m_PivotTransform.Get()) {
        pivot->GetTransform().SetLocalPosition(
            {0, -(static_cast<float>(sizeY_) * 0.5f * static_cast<float>(cellH)), 0});
    }
    if (engine::Node* offset = m_MultiRoundBoardOffsetTransform.Get()) {
        offset->GetTransform().SetLocalPosition({0, ActiveWindowMiddle(board), 0});
    }
}

// Fills the rows from fromRow to toRow, both included, and parks the views of all other rows.
// Passing SizeY as the last row is fine, because the loop itself stops at the board's edge. A view
// already in its slot is kept and set up again.
bool KXUIBoard::UpdateCellUI(BoardModel& board, int fromRow, int toRow) {
    const engine::ui::Color colour = BoardViewTuning().m_CellBGColor;
    for (int y = 0; y < sizeY_; ++y) {
        for (int x = 0; x < sizeX_; ++x) {
            const auto index = static_cast<std::size_t>(x + y * sizeX_);
            KXUICellObject* cell = cells_[index].Get();
            if (fromRow <= y && y <= toRow) {
                if (cell == nullptr) {
                    cell = TakeIdle(idleCells_);
                }
                if (cell == nullptr) {
                    cell = KXUICellObject::Create();
                }
                // The slot stays null when no view can be had, so users of the list must expect
                // gaps.
                if (cell == nullptr) {
                    continue;
                }
                cell->Initialize(kCellAtlas, kCellSprite);
                cell->SetParent(m_CellGrid.Get());
                cell->SetActive(true);
                if (mapper_ != nullptr) {
                    cell->SetLocalPosition(
                        mapper_->CellToLocal(static_cast<float>(x), static_cast<float>(y)));
                }
                const CellLayout* layout = board.GetCellLayout(x, y);
                // An unusable cell, or one with no layout, still gets an active view with its
                // sprite off. The flag tells corners and hole covers that there is a hole here.
                cell->IsShow = layout != nullptr && layout->Usable != CellUsableType::Unusable;
                cell->SetActiveSprite(cell->IsShow);
                cell->SetSpriteColor(colour);
                cells_[index] = cell;
            } else if (cell != nullptr) {
                cell->SetActive(false);
                idleCells_.emplace_back(cell);
                cells_[index] = nullptr;
            }
        }
    }
    return true;
}

// Rebuilds the corner views that carry the tutorial lockers. Without a corner grid it returns
// before touching the corner sizes, so these keep their previous values.
void KXUIBoard::InitCellEx(BoardModel& board) {
    if (!m_CellExGrid) {
        return;
    }
    cellExSizeX_ = sizeX_ + 1;
    cellExSizeY_ = sizeY_ + 1;
    // Parts that were handed to other parents, such as lockers under the focus parent, are called
    // back before the corner is parked, so that a reused corner starts out whole.
    for (const auto& corner : corners_) {
        if (corner) {
            corner->ReturnParentAll();
            corner->SetActive(false);
            idleCorners_.push_back(corner);
        }
    }
    corners_.assign(static_cast<std::size_t>(cellExSizeX_ * cellExSizeY_), nullptr);
    for (int y = 0; y <= sizeY_; ++y) {
        for (int x = 0; x <= sizeX_; ++x) {
            KXUICellObjectEx* corner = TakeIdle(idleCorners_);
            if (corner == nullptr) {
                corner = KXUICellObjectEx::Create();
            }
            if (corner == nullptr) {
                continue;
            }
            corner->Initialize();
            corner->SetParent(m_CellExGrid.Get());
            corner->SetActive(true);
            corners_[static_cast<std::size_t>(x + y * cellExSizeX_)] = corner;
            if (mapper_ != nullptr) {
                corner->SetLocalPosition(
                    Flat(mapper_->CellCornerToLocal(static_cast<float>(x), static_cast<float>(y))));
            }
        }
    }
}

// Draws the frame pieces at the corners according to which neighbouring cells are missing. The
// cell views must be up to date first, since the flags are read from them and not from the model.
void KXUIBoard::UpdateCellDecoUI(BoardModel& board, int fromRow, int toRow) {
    const engine::ui::Color colour = BoardViewTuning().m_CellBGColor;
    const int width = sizeX_ + 1;
    for (int y = 0; y <= sizeY_; ++y) {
        for (int x = 0; x <= sizeX_; ++x) {
            const auto index = static_cast<std::size_t>(x + y * width);
            KXUICellDecorateObject* deco = decorations_[index].Get();
            // A corner in row y touches the cell rows y - 1 and y, so a change in the given rows
            // also reaches corners just outside them. The range is widened by one row each way.
            if (fromRow - 1 <= y && y <= toRow + 1) {
                if (deco == nullptr) {
                    deco = TakeIdle(idleDecorations_);
                }
                if (deco == nullptr) {
                    deco = KXUICellDecorateObject::Create();
                }
                if (deco == nullptr) {
                    continue;
                }
                decorations_[index] = deco;
                deco->Initialize(kCellAtlas, kCellSprite);
                deco->SetParent(m_CellDecorateGrid.Get());
                deco->SetDecoCellSpriteColor(colour);
                if (mapper_ != nullptr) {
                    deco->SetLocalPosition(
                        Flat(mapper_->CellCornerToLocal(static_cast<float>(x), static_cast<float>(y))));
                }
                // The depth steps up by 40 with each row, giving 7 for row 0 and 127 for row 3, so
                // pieces of different rows never get the same value here.
                deco->ModDepth(y * 40 + 7);
                const CellBlockNotExistType flags = GetCellBlockNotExistType(x, y, false);
                const std::string name = UIDisplayUtil::GetCellDecoSpriteName(flags).value_or("");
                deco->SetInfo(kCellAtlas, name);
                // No flags means all four cells are there: the corner lies inside the board and
                // needs no frame.
                deco->SetActive(flags != CellBlockNotExistType::None);
                if (flags != CellBlockNotExistType::None) {
                    deco->SetDecoCellParent(m_CellLowDetphParent.Get());
                    // A corner among four missing cells has no picture; the renderer would draw a
                    // placeholder for a nameless sprite.
                    deco->SetActiveSprite(!name.empty());
                    // Some corners need a second picture. An empty name means this one does not,
                    // and its sprite is switched off.
                    const std::string second = UIDisplayUtil::GetCellDecoSpriteName02(flags).value_or("");
                    deco->SetDecoCellSprite(kCellAtlas, second);
                    deco->SetActiveDecoCellSprite(!second.empty());
                } else {
                    deco->SetActiveSprite(false);
                    deco->SetActiveDecoCellSprite(false);
                }
            } else if (deco != nullptr) {
                deco->ReturnDecoCellParent();
                deco->SetActive(false);
                idleDecorations_.emplace_back(deco);
                decorations_[index] = nullptr;
            }
        }
    }
}

// Collects one bit for each missing cell around corner (x, y): 1 for (x-1, y-1), 2 for (x, y-1), 4
// for (x-1, y) and 8 for (x, y). Cells off the board count as missing, so corner (0, 0) with its
// own cell shown gives 1 + 2 + 4 = 7. With checkActiveArea, shown cells outside the active area
// count as missing too, provided a board is set.
CellBlockNotExistType KXUIBoard::GetCellBlockNotExistType(int x, int y, bool checkActiveArea) const {
    int flags = 0;
    const struct { int dx, dy, flag; } around[] = {{-1, -1, 1}, {0, -1, 2}, {-1, 0, 4}, {0, 0, 8}};
    for (const auto& cell : around) {
        const int cx = x + cell.dx;
        const int cy = y + cell.dy;
        const KXUICellObject* view = GetCellObject(cx, cy);
        bool missing = view == nullptr || !view->IsShow;
        if (!missing && checkActiveArea && board_ != nullptr) {
            missing = !board_->IsInActiveArea(cx, cy);
        }
        flags |= missing ? cell.flag : 0;
    }
    return static_cast<CellBlockNotExistType>(flags);
}

// Uses the same bits as GetCellBlockNotExistType but with the opposite sense: a bit is set when
// the cell is one of the focused points. For the single point (2, 3), corner (2, 3) gets 8, (3, 3)
// gets 4, (2, 4) gets 2 and (3, 4) gets 1.
CellBlockNotExistType KXUIBoard::GetTutorialFocusBlockNotExistType(const std::vector<BoardPoint>& points,
                                                                   int x, int y) {
    int flags = 0;
    const struct { int dx, dy, flag; } around[] = {{-1, -1, 1}, {0, -1, 2}, {-1, 0, 4}, {0, 0, 8}};
    for (const auto& cell : around) {
        const BoardPoint at{x + cell.dx, y + cell.dy};
        if (std::find(points.begin(), points.end(), at) != points.end()) {
            flags |= cell.flag;
        }
    }
    return static_cast<CellBlockNotExistType>(flags);
}

// Adds the walk piece to each cell that has one. It relies on InitMovingWalkType having been
// called on the cells.
void KXUIBoard::ShowMovingWalks() {
    for (int y = 0; y < sizeY_; ++y) {
        for (int x = 0; x < sizeX_; ++x) {
            KXUICellObject* cell = GetCellObject(x, y);
            if (cell == nullptr || cell->GetMovingWalkType() == MovingWalkType::None) {
                continue;
            }
            auto* fill = dynamic_cast<KXUICellTypeObject_MovingwalkFill*>(
                cell->ShowCellTypeObjectType(CellTypeObjectType::MovingWalkFill));
            if (fill == nullptr) {
                continue;
            }
            // At most one of the two sprites shows; a walk of another type shows neither.
            fill->SetActiveNotFillSprite(cell->GetMovingWalkType() == MovingWalkType::NotFill);
            fill->SetActiveFillSprite(cell->GetMovingWalkType() == MovingWalkType::Fill);
            // The picture depends on where the neighbours lie, so both the next and the previous
            // coordinate go into the link.
            const MovingWalkLinkDir link = UIDisplayUtil::GetLinkDirections(
                BoardPoint{x, y}, cell->GetNextMovingWalkCoord(), cell->GetPrevMovingWalkCoord());
            fill->SetMovingWalkSprite(UIDisplayUtil::GetMovingWalkSpriteName(link));
            fill->SetMovingWalkNorFillSprite(UIDisplayUtil::GetMovingWalkTopSpriteName(link));
            fill->SetHighDepthParent(m_BlockHighDepthParent.Get());
        }
    }
}

// Works in three passes. The first gives every shown cell an indicator and its shape, the second
// walks each fall path from its supply to set the delays, and the third hands the longest path to
// all indicators. The passes cannot be merged, because the longest path is known only when every
// walk is done.
void KXUIBoard::ShowIndicators(BoardModel& board) {
    for (int y = 0; y < sizeY_; ++y) {
        for (int x = 0; x < sizeX_; ++x) {
            KXUICellObject* cell = GetCellObject(x, y);
            const CellLayout* layout = board.GetCellLayout(x, y);
            if (cell == nullptr || !cell->IsShow || layout == nullptr) {
                continue;
            }
            // Combines this cell's fall direction with that of the cell it falls into, so the
            // shape can follow a turn. The last cell of a path has only its own direction.
            MovingWalkEdgeDir kind = UIDisplayUtil::GetOutFlag(layout->FallDir);
            if (const CellLayout* next = board.GetDownstreamLayout(*layout)) {
                kind = kind | UIDisplayUtil::GetOppositeInFlag(next->FallDir);
            }
            auto* indicator = dynamic_cast<KXUICellTypeObject_Indicator*>(
                cell->ShowCellTypeObjectType(CellTypeObjectType::Indicator));
            if (indicator != nullptr) {
                indicator->UpdateUIType(kind);
                // Alternates like a chessboard, so direct neighbours differ: (2, 3) sums to 5 and
                // gets true, (2, 4) sums to 6 and gets false.
                indicator->SetStartByHalfIndex((x + y) % 2 == 1);
                indicator->SetHighDepthParent(m_BlockHighDepthParent.Get());
            }
        }
    }
    int longest = 0;
    for (int y = 0; y < sizeY_; ++y) {
        for (int x = 0; x < sizeX_; ++x) {
            const CellLayout* layout = board.GetCellLayout(x, y);
            if (layout == nullptr || layout->Supply != SupplyType::Normal) {
                continue;
            }
            int step = 0;
            const CellLayout* at = layout;
            // A chain guard: a malformed layout whose fall path loops ends after one pass over the board.
            for (int guard = 0; at != nullptr && guard <= sizeX_ * sizeY_; ++guard) {
                KXUICellObject* cell = GetCellObject(at->Position.X, at->Position.Y);
                if (auto* indicator = cell != nullptr ? cell->GetCellTypeObject<KXUICellTypeObject_Indicator>(
                                                            CellTypeObjectType::Indicator)
                                                      : nullptr) {
                    // The delay is the distance from the supply: 0 for the supply cell, 1 for the
                    // next, and so on. Where paths join, the walk done last sets the value.
                    indicator->SetDelay(step);
                }
                longest = std::max(longest, step);
                const CellLayout* next = board.GetDownstreamLayout(*at);
                // The walk ends before another supply, which starts its own count at 0, and before
                // any portal cell.
                if (next == nullptr || next->Supply == SupplyType::Normal ||
                    next->Portal != PortalRole::None) {
                    break;
                }
                at = next;
                ++step;
            }
        }
    }
    for (const auto& cell : cells_) {
        if (auto* indicator =
                cell ? cell->GetCellTypeObject<KXUICellTypeObject_Indicator>(CellTypeObjectType::Indicator)
                     : nullptr) {
            // All indicators get the same factor, whatever the length of their own path. A longest
            // path of nine cells gives 8, as the count starts at 0.
            indicator->SetIndicatorDurationFactor(longest);
        }
    }
}

// Gives each portal cell its source or destination piece and turns it to the cell's fall
// direction. Any role other than Src and None is shown as a destination.
void KXUIBoard::ShowPortals(BoardModel& board) {
    for (int y = 0; y < sizeY_; ++y) {
        for (int x = 0; x < sizeX_; ++x) {
            KXUICellObject* cell = GetCellObject(x, y);
            const CellLayout* layout = board.GetCellLayout(x, y);
            if (cell == nullptr || layout == nullptr || layout->Portal == PortalRole::None) {
                continue;
            }
            const CellTypeObjectType kind = layout->Portal == PortalRole::Src
                                                ? CellTypeObjectType::PortalSrc
                                                : CellTypeObjectType::PortalDest;
            if (auto* portal = dynamic_cast<KXUICellTypeObject_Portal*>(cell->ShowCellTypeObjectType(kind))) {
                portal->UpdateRotation(cell->GetFulldownDirType());
                portal->SetHighDepthParent(m_BlockHighDepthParent.Get());
            }
        }
    }
}

void KXUIBoard::UpdateCellActive(int, int) {
    if (engine::ui::UISprite* background = m_CellBG.Get()) {
        background->SetDimensions(m_CellBGAdjustSize + sizeX_ * UICellSizeX(),
                                  m_CellBGAdjustSize + sizeY_ * UICellSizeY());
    }
}

void KXUIBoard::ClipBlocksToCells() {
    // Blocks that fall in from above the board show only once they are over its cells, never over the
    // frame around them or the screen above it.
    if (engine::ui::UIPanel* panel = m_BlockPanel.Get()) {
        panel->SetClipping(engine::ui::UIPanel::Clipping::SoftClip);
        // Uses the same margin and size as the background in UpdateCellActive, so the clip region
        // matches the background. Change both together.
        panel->SetBaseClipRegion({0, 0, static_cast<float>(m_CellBGAdjustSize + sizeX_ * UICellSizeX()),
                                  static_cast<float>(m_CellBGAdjustSize + sizeY_ * UICellSizeY())});
        panel->SetClipOffset({0, 0});
    }
}

// Gathers the centres of the cells marked as not shown and passes them to the covers. It has to
// run after UpdateCellUI. Without a mapper the list stays empty.
void KXUIBoard::CoverHoles() {
    // Inside the frame's lines, which stay seen around the hole.
    constexpr float kFrameLineInset = 4;
    holeCentres_.clear();
    for (int y = 0; y < sizeY_; ++y) {
        for (int x = 0; x < sizeX_; ++x) {
            const KXUICellObject* cell = cells_[static_cast<std::size_t>(x + y * sizeX_)].Get();
            if (cell != nullptr && !cell->IsShow && mapper_ != nullptr) {
                holeCentres_.push_back(mapper_->CellToLocal(static_cast<float>(x), static_cast<float>(y)));
            }
        }
    }
    holeCovers_.Show(holeCentres_, static_cast<float>(UICellSizeX()), static_cast<float>(UICellSizeY()),
                     kFrameLineInset);
}

// Finds the panel on the same node as the fade tween. If the tween or the panel is missing, the
// largest int is returned, so no block depth can count as lying above the dimming.
int KXUIBoard::TutorialPanelDepth() const {
    const engine::ui::TweenAlpha* fade = m_twToturialPanelAlpha.Get();
    const auto* panel = fade != nullptr ? fade->GetNode().GetComponent<engine::ui::UIPanel>() : nullptr;
    return panel != nullptr ? panel->GetDepth() : std::numeric_limits<int>::max();
}

void KXUIBoard::UpdateCellBGColor() {
    if (engine::ui::UISprite* background = m_CellBG.Get()) {
        background->SetColor(BoardViewTuning().m_CellBGColor);
    }
}

// Spreads the panels around one base value. For a depth of 10 the blocks get 16, the cells 9, the
// decorations 11, the corners 14 and the hole covers 17, while the high blocks get 18 plus
// extraHighDepth_. Changing an offset can swap two layers, so check it against all the others.
void KXUIBoard::SetBlockPenelDepth(int depth) {
    blockPanelDepth_ = depth + 6;
    if (engine::ui::UIPanel* panel = m_BlockPanel.Get()) {
        panel->SetDepth(blockPanelDepth_);
    }
    if (engine::ui::UIPanel* panel = m_HighDepthBlockPanel.Get()) {
        panel->SetDepth(extraHighDepth_ + blockPanelDepth_ + 2);
    }
    // Raised with the blocks above the tutorial's dimming, the holes would show undimmed: they stay hidden.
    holeCovers_.SetDepth(blockPanelDepth_ + 1, TutorialPanelDepth());
    if (engine::ui::UIPanel* panel = m_CellExPanel.Get()) {
        panel->SetDepth(blockPanelDepth_ - 2);
    }
    if (engine::ui::UIPanel* panel = m_CellPanel.Get()) {
        panel->SetDepth(blockPanelDepth_ - 7);
    }
    if (engine::ui::UIPanel* panel = m_CellDecoPanel.Get()) {
        panel->SetDepth(blockPanelDepth_ - 5);
    }
}

// One shared order for these panels leaves their order among themselves to the depths from
// SetBlockPenelDepth.
void KXUIBoard::SetSortingOrder(int order) {
    for (engine::ui::UIPanel* panel : {m_BlockPanel.Get(), m_CellPanel.Get(), m_HighDepthBlockPanel.Get(),
                                       m_CellDecoPanel.Get(), m_CellExPanel.Get()}) {
        if (panel != nullptr) {
            panel->SetSortingOrder(order);
        }
    }
}

// Dims the board except for the given points by placing a locker on each corner, with a picture
// that leaves out the focused cells. It needs the corners built by InitCellEx.
void KXUIBoard::ShowTutorialFocusLockerAll(const std::vector<BoardPoint>& points, float alpha) {
    if (engine::ui::TweenAlpha* tween = m_twToturialPanelAlpha.Get()) {
        tween->SetValue(1);
    }
    for (int y = 0; y < cellExSizeY_; ++y) {
        for (int x = 0; x < cellExSizeX_; ++x) {
            KXUICellObjectEx* corner = GetCellObjectEx(x, y);
            if (corner == nullptr) {
                continue;
            }
            const CellBlockNotExistType flags = GetTutorialFocusBlockNotExistType(points, x, y);
            // All four cells around this corner are focused, so nothing is dimmed. A locker left
            // from an earlier focus has to go.
            if (flags == CellBlockNotExistType::LTRTLBRB) {
                corner->HideCellTypeObjectType(CellTypeObjectExType::TutorialLocker);
                continue;
            }
            auto* locker = dynamic_cast<KXUICellTypeObjectEx_TutorialLocker*>(
                corner->ShowCellTypeObjectType(CellTypeObjectExType::TutorialLocker));
            if (locker != nullptr) {
                locker->SetSpriteName(UIDisplayUtil::GetCellWhiteSpriteName(flags));
                locker->SetAlpha(alpha);
                locker->SetHighDepthParent(m_FocusBlockParent.Get());
            }
        }
    }
    if (engine::Node* group = m_TutorialFocusBlockLockerGroup.Get()) {
        NodeUtil::SetActive(*group, true);
    }
    // Measured on the corner grid, one row and column larger than the board. Nine columns of 80
    // give a width of 800, which puts the side strips at -400 and 400.
    const float width = static_cast<float>(cellExSizeX_ * UICellSizeX());
    const float height = static_cast<float>(cellExSizeY_ * UICellSizeY());
    const struct {
        engine::ui::UISprite* strip;
        engine::Vec3 at;
        bool vertical;
    } strips[] = {{m_TutorialFocusBlockLeft.Get(), {-width * 0.5f, 0, 0}, true},
                  {m_TutorialFocusBlockRight.Get(), {width * 0.5f, 0, 0}, true},
                  {m_TutorialFocusBlockTop.Get(), {0, height * 0.5f, 0}, false},
                  {m_TutorialFocusBlockBottom.Get(), {0, -height * 0.5f, 0}, false}};
    for (const auto& entry : strips) {
        if (entry.strip != nullptr) {
            entry.strip->GetTransform().SetLocalPosition(entry.at);
            // Only the side strips are fitted to the height; the top and bottom ones keep their
            // own size.
            if (entry.vertical) {
                entry.strip->SetHeight(static_cast<int>(height));
            }
            entry.strip->SetAlpha(alpha);
        }
    }
}

// Goes over every corner, so the caller need not know which points were focused. The alpha jumps
// to 0 at once; PlayTutorialPanelAlpha is the way to fade.
void KXUIBoard::HideTutorialFocusLockerAll() {
    if (engine::ui::TweenAlpha* tween = m_twToturialPanelAlpha.Get()) {
        tween->SetValue(0);
    }
    for (const auto& corner : corners_) {
        if (corner) {
            corner->HideCellTypeObjectType(CellTypeObjectExType::TutorialLocker);
        }
    }
    if (engine::Node* group = m_TutorialFocusBlockLockerGroup.Get()) {
        NodeUtil::SetActive(*group, false);
    }
}

// Always runs between 0 and 1 and not from the present alpha, so a call in the middle of a fade
// starts over from the full end value. Fading out leaves the lockers in place until
// HideTutorialFocusLockerAll.
void KXUIBoard::PlayTutorialPanelAlpha(bool show, float duration) {
    if (engine::ui::TweenAlpha* tween = m_twToturialPanelAlpha.Get()) {
        tween->from = show ? 0.0f : 1.0f;
        tween->to = show ? 1.0f : 0.0f;
        tween->duration = duration;
        Restart(tween);
    }
}

// Scrolls from the present offset to the middle of the active rows. The model must already hold
// the next round's rows, or the target equals the present place.
void KXUIBoard::MoveNextRound() {
    engine::Node* offset = m_MultiRoundBoardOffsetTransform.Get();
    engine::ui::TweenPosition* tween = m_twMultiRoundBoardOffsetTransform.Get();
    if (offset == nullptr || tween == nullptr || board_ == nullptr) {
        return;
    }
    const GamePropertyValues& tuning = BoardViewTuning();
    const engine::Vec3 current = offset->GetTransform().GetLocalPosition();
    const float target = ActiveWindowMiddle(*board_);
    tween->from = current;
    tween->to = {0, target, 0};
    // A base time plus a share for each row travelled. Going from 1080 to 360 with cells 80 high
    // is 9 rows, so a base of 0.3 and 0.1 per row give 1.2.
    tween->duration = tuning.m_NextRoundMoveDurationMinTime + std::abs(target - current.y) /
                                                                  static_cast<float>(UICellSizeY()) *
                                                                  tuning.m_NextRoundMoveDurationPerMoveY;
    tween->animationCurve = tuning.m_NextRoundCurve;
    tween->ignoreTimeScale = false;
    Restart(tween);
}

// Reads the value that MoveNextRound stored, so ask after that call. Before it, the result is
// whatever the tween was set up with. Without a tween it is 0.
float KXUIBoard::GetNextRoundMoveDuration() const {
    const engine::ui::TweenPosition* tween = m_twMultiRoundBoardOffsetTransform.Get();
    return tween != nullptr ? tween->duration : 0.0f;
}

void KXUIBoard::SetPanelStaticMode(bool on) {
    for (const auto& panel : m_StaticPanelList) {
        if (panel) {
            panel->SetWidgetsAreStatic(on);
        }
    }
}

// Separate from the panel list, so the block panel can be switched on its own.
void KXUIBoard::SetBlockPanelStaticMode(bool on) {
    if (engine::ui::UIPanel* panel = m_BlockPanel.Get()) {
        panel->SetWidgetsAreStatic(on);
    }
}

KXUICellObject* KXUIBoard::GetCellObject(int x, int y) const {
    return Slot(cells_, x, y, sizeX_, sizeY_);
}

KXUICellObjectEx* KXUIBoard::GetCellObjectEx(int x, int y) const {
    return Slot(corners_, x, y, cellExSizeX_, cellExSizeY_);
}

KXUICellDecorateObject* KXUIBoard::GetCellDecoObject(int x, int y) const {
    return Slot(decorations_, x, y, sizeX_ + 1, sizeY_ + 1);
}

// Counts the active rows only, with ActiveY1 left out: 9 to 18 gives 9.
int KXUIBoard::GetCurrRoundBoardHeight() const {
    return board_ != nullptr ? board_->ActiveY1 - board_->ActiveY0 : 0;
}

// Parks a view for reuse but neither hides it nor takes it out of cells_; the caller has to see to
// both. The queue does not look for duplicates, so a view added twice could end up in two slots.
// The two methods below work the same way.
bool KXUIBoard::EnqueueCacheCellObject(KXUICellObject* view) {
    if (view == nullptr) {
        return false;
    }
    idleCells_.emplace_back(view);
    return true;
}

bool KXUIBoard::EnqueueCacheCellObjectEx(KXUICellObjectEx* view) {
    if (view == nullptr) {
        return false;
    }
    idleCorners_.emplace_back(view);
    return true;
}

bool KXUIBoard::EnqueueCacheCellDecoObject(KXUICellDecorateObject* view) {
    if (view == nullptr) {
        return false;
    }
    idleDecorations_.emplace_back(view);
    return true;
}

void KXUIBoard::SetActive(bool on) {
    NodeUtil::SetActive(GetNode(), on);
}

void KXUIBoard::SetActiveCellGridObject(bool on) {
    if (engine::Node* grid = m_CellGrid.Get()) {
        NodeUtil::SetActive(*grid, on);
    }
}

// A type other than the two named here gives an empty clip name and plays nothing, as does a clip
// the animation does not have.
void KXUIBoard::PlayBoardAnimation(BoardAnimationType type) {
    engine::ui::Animation* animation = m_BoardAnimation.Get();
    if (animation == nullptr) {
        return;
    }
    const char* clip = type == BoardAnimationType::Scale        ? "Scale"
                       : type == BoardAnimationType::EarthQuake ? "EarthQuake"
                                                                : "";
    if (*clip != '\0' && animation->GetClip(clip) != nullptr) {
        animation->Play(clip);
    }
}

// Only finds a portal that ShowPortals has already made and never creates one. The kind must match
// the cell's role, or nothing plays.
void KXUIBoard::PlayPortalEffect(int x, int y, CellTypeObjectType kind) {
    KXUICellObject* cell = GetCellObject(x, y);
    if (auto* portal = cell != nullptr ? cell->GetCellTypeObject<KXUICellTypeObject_Portal>(kind) : nullptr) {
        portal->PlayPortalEffect();
    }
}

MovingWalkFarType KXUIBoard::GetMovingWalkFarTypeEnd(int x, int y) const {
    const KXUICellObject* cell = GetCellObject(x, y);
    return cell != nullptr ? cell->GetMovingWalkFarTypeEnd() : MovingWalkFarType::None;
}

// Gives every shown indicator the same straight direction, BT when moveGravity is set and TB
// otherwise, and plays it. This replaces the shapes from ShowIndicators, which stay lost until
// that method runs again.
void KXUIBoard::PlayIndicatorDirect(bool moveGravity) {
    const MovingWalkEdgeDir kind = moveGravity ? MovingWalkEdgeDir::BT : MovingWalkEdgeDir::TB;
    for (const auto& cell : cells_) {
        if (!cell || !cell->IsShowCellTypeObjectType(CellTypeObjectType::Indicator)) {
            continue;
        }
        if (auto* indicator =
                cell->GetCellTypeObject<KXUICellTypeObject_Indicator>(CellTypeObjectType::Indicator)) {
            indicator->UpdateUIType(kind);
            indicator->PlayAnimation();
        }
    }
}

// Points the references of a cloned board at the clone's own nodes, sprites and panels. A new
// reference field has to be added to the matching list here, or the clone would go on using the
// original's object.
void KXUIBoard::RemapReferences(const engine::CloneMap& map) {
    for (engine::Ref<engine::Node>* node :
         {&m_BlockParent, &m_BlockHighDepthParent, &m_FocusBlockParent, &m_PivotTransform,
          &m_TutorialFocusBlockLockerGroup, &m_MultiRoundBoardOffsetTransform, &m_CellLowDetphParent,
          &m_CellGrid, &m_CellExGrid, &m_CellDecorateGrid}) {
        *node = map.Remap(*node);
    }
    for (engine::Ref<engine::ui::UISprite>* sprite :
         {&m_TutorialFocusBlockLeft, &m_TutorialFocusBlockTop, &m_TutorialFocusBlockRight,
          &m_TutorialFocusBlockBottom, &m_CellBG, &m_CellDecoBG}) {
        *sprite = map.Remap(*sprite);
    }
    for (engine::Ref<engine::ui::UIPanel>* panel : {&m_BlockPanel, &m_HighDepthBlockPanel, &m_CellPanel,
                                                    &m_CellDecoPanel, &m_CellExPanel, &m_HoleCoverPanel}) {
        *panel = map.Remap(*panel);
    }
    for (auto& panel : m_StaticPanelList) {
        panel = map.Remap(panel);
    }
    m_twToturialPanelAlpha = map.Remap(m_twToturialPanelAlpha);
    m_twMultiRoundBoardOffsetTransform = map.Remap(m_twMultiRoundBoardOffsetTransform);
    m_BoardAnimation = map.Remap(m_BoardAnimation);
}

}  // namespace kx
