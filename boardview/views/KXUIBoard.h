#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "board/kinds/BoardPoint.h"
#include "boardview/render/IUIBoard.h"
#include "boardview/views/BoardHoleCovers.h"
#include "boardview/views/KXUICellDecorateObject.h"
#include "boardview/views/KXUICellObject.h"
#include "boardview/views/KXUICellObjectEx.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Animation.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "foundation/kinds/ViewKinds.h"

namespace kx {

class BoardCoordMapper;
class BoardModel;

enum class BoardAnimationType : std::int32_t { None = 0, Scale = 1, EarthQuake = 2 };

// The board inside the in-game screen: the panels and layers the board is drawn in, one cell view per
// cell, one corner view and one border tile per cell corner, the cell-type objects (moving walks,
// gravity indicators, portals), the round window's placement and scroll, and the tutorial focus mask.
// Block views are not made here: they hang under m_BlockParent, which the render manager draws into.
class KXUIBoard final : public engine::Cloneable<KXUIBoard>, public IUIBoard {
public:
    static constexpr const char* kCellAtlas = "Atlas/IngameAtlas2";
    static constexpr const char* kCellSprite = "DefaultCell01";
    static constexpr int kInitialCapacity = 128;

    engine::Ref<engine::Node> m_BlockParent;
    engine::Ref<engine::Node> m_BlockHighDepthParent;
    engine::Ref<engine::Node> m_FocusBlockParent;
    engine::Ref<engine::Node> m_PivotTransform;
    engine::Ref<engine::Node> m_TutorialFocusBlockLockerGroup;
    engine::Ref<engine::ui::TweenAlpha> m_twToturialPanelAlpha;
    engine::Ref<engine::ui::UISprite> m_TutorialFocusBlockLeft;
    engine::Ref<engine::ui::UISprite> m_TutorialFocusBlockTop;
    engine::Ref<engine::ui::UISprite> m_TutorialFocusBlockRight;
    engine::Ref<engine::ui::UISprite> m_TutorialFocusBlockBottom;
    engine::Ref<engine::ui::TweenPosition> m_twMultiRoundBoardOffsetTransform;
    engine::Ref<engine::Node> m_MultiRoundBoardOffsetTransform;
    std::vector<engine::Ref<engine::ui::UIPanel>> m_StaticPanelList;
    engine::Ref<engine::ui::UIPanel> m_BlockPanel;
    engine::Ref<engine::ui::UIPanel> m_HighDepthBlockPanel;
    engine::Ref<engine::ui::UIPanel> m_CellPanel;
    engine::Ref<engine::ui::UIPanel> m_CellDecoPanel;
    engine::Ref<engine::ui::UIPanel> m_CellExPanel;
    // Over the blocks: the cut cells drawn again (`BoardHoleCovers`).
    engine::Ref<engine::ui::UIPanel> m_HoleCoverPanel;
    engine::Ref<engine::Node> m_CellLowDetphParent;
    engine::Ref<engine::Node> m_CellGrid;
    engine::Ref<engine::Node> m_CellExGrid;
    engine::Ref<engine::Node> m_CellDecorateGrid;
    engine::Ref<engine::ui::UISprite> m_CellBG;
    engine::Ref<engine::ui::UISprite> m_CellDecoBG;
    engine::Ref<engine::ui::Animation> m_BoardAnimation;
    int m_CellBGAdjustSize = 4;
    int m_CellDecoBGAdjustSize = 17;
    // The cell grid's cell size, in layer units.
    float m_CellWidth = 78;
    float m_CellHeight = 78;

    bool Initialize(BoardCoordMapper* mapper, BoardModel* board);
    void Clear();
    void Release();
    void SetBoardInfo(BoardModel& board);
    // The screen's background picture behind the board, which the cut cells show through its background.
    void SetHoleBackdrop(std::function<const engine::ui::UISprite*()> backdrop) {
        holeCovers_.SetBackdrop(std::move(backdrop));
    }
    int GetHoleCoverCount() const { return holeCovers_.Count(); }

    void SetBlockPenelDepth(int depth);
    void SetSortingOrder(int order);
    void SetAddHighBlockPanelDepth(int extra) { extraHighDepth_ = extra; }
    void ResetAddHighBlockPanelDepth() { extraHighDepth_ = 0; }
    bool IsAddHighBlockPanel() const { return extraHighDepth_ != 0; }
    int GetAddHighBlockPanelDepth() const { return extraHighDepth_; }

    void ShowTutorialFocusLockerAll(const std::vector<BoardPoint>& points, float alpha);
    void HideTutorialFocusLockerAll();
    void PlayTutorialPanelAlpha(bool show, float duration);

    // Scrolls to the active window of the next round; the duration is the scroll tween's.
    void MoveNextRound();
    float GetNextRoundMoveDuration() const;
    void SetPanelStaticMode(bool on);
    void SetBlockPanelStaticMode(bool on);

    KXUICellObject* GetCellObject(int x, int y) const;
    KXUICellObjectEx* GetCellObjectEx(int x, int y) const;
    KXUICellDecorateObject* GetCellDecoObject(int x, int y) const;
    int GetCurrRoundBoardHeight() const;

    bool EnqueueCacheCellObject(KXUICellObject* view);
    bool EnqueueCacheCellObjectEx(KXUICellObjectEx* view);
    bool EnqueueCacheCellDecoObject(KXUICellDecorateObject* view);
    bool UpdateCellUI(BoardModel& board, int fromRow, int toRow);
    void InitCellEx(BoardModel& board);
    void UpdateCellDecoUI(BoardModel& board, int fromRow, int toRow);
    void UpdateCellActive(int x, int y);
    void UpdateCellBGColor();
    CellBlockNotExistType GetCellBlockNotExistType(int x, int y, bool checkActiveArea) const;
    static CellBlockNotExistType GetTutorialFocusBlockNotExistType(const std::vector<BoardPoint>& points,
                                                                   int x, int y);
    void SetActive(bool on);
    void SetActiveCellGridObject(bool on);
    void PlayBoardAnimation(BoardAnimationType type);

    int UICellSizeX() const { return static_cast<int>(m_CellWidth); }
    int UICellSizeY() const { return static_cast<int>(m_CellHeight); }
    int SizeX() const { return sizeX_; }
    int SizeY() const { return sizeY_; }
    int CellExSizeX() const { return cellExSizeX_; }
    int CellExSizeY() const { return cellExSizeY_; }

    // IUIBoard.
    engine::Node* GetBlockLayer() override { return m_BlockParent.Get(); }
    void PlayPortalEffect(int x, int y, CellTypeObjectType kind) override;
    MovingWalkFarType GetMovingWalkFarTypeEnd(int x, int y) const override;
    void PlayIndicatorDirect(bool moveGravity) override;

    void Awake() override;
    void LateUpdate() override { holeCovers_.Refresh(); }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    // The block panel shows its blocks only over the board's cells, and never over a cut cell.
    void ClipBlocksToCells();
    void CoverHoles();
    int TutorialPanelDepth() const;
    void ShowMovingWalks();
    void ShowIndicators(BoardModel& board);
    void ShowPortals(BoardModel& board);
    float ActiveWindowMiddle(const BoardModel& board) const;

    BoardCoordMapper* mapper_ = nullptr;
    BoardModel* board_ = nullptr;
    int sizeX_ = 0;
    int sizeY_ = 0;
    int cellExSizeX_ = 0;
    int cellExSizeY_ = 0;
    int extraHighDepth_ = 0;
    int blockPanelDepth_ = 0;
    std::vector<engine::Ref<KXUICellObject>> cells_;
    std::deque<engine::Ref<KXUICellObject>> idleCells_;
    std::vector<engine::Ref<KXUICellObjectEx>> corners_;
    std::deque<engine::Ref<KXUICellObjectEx>> idleCorners_;
    std::vector<engine::Ref<KXUICellDecorateObject>> decorations_;
    std::deque<engine::Ref<KXUICellDecorateObject>> idleDecorations_;
    BoardHoleCovers holeCovers_;
    std::vector<engine::Vec3> holeCentres_;
};

}  // namespace kx
