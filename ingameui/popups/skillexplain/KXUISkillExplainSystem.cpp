/*
 * Presents the demonstration's small board. One render manager is made on first request; each
 * presented board then resets its coordinate mapping, the board view and the blocks, and ticks and
 * clearing are passed on to it. The cell size comes from the board view and feeds both the manager
 * and the mapping. Before a manager exists, and after Release, the block calls do nothing.
 */
#include "ingameui/popups/skillexplain/KXUISkillExplainSystem.h"

#include "board/BoardModel.h"
#include "boardview/blocks/KXBlockPropertyData.h"
#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingameui/effects/IngameEffectManager.h"

namespace kx {

// The sound, effect manager and render manager are not copied, so a clone needs its own
// SetFeedback call.
KXUISkillExplainSystem::KXUISkillExplainSystem(const KXUISkillExplainSystem& other)
    : Cloneable(other),
      m_BlockDepth(other.m_BlockDepth),
      m_UIEffectParent(other.m_UIEffectParent),
      m_UIBoard(other.m_UIBoard),
      m_SkillIconTransform(other.m_SkillIconTransform) {}

IRenderManager* KXUISkillExplainSystem::CreateRenderManager(BoardModel& board, IngameSessionInfo& session) {
    // One manager serves until Release or OnDestroy; a repeated call returns it and ignores the
    // arguments.
    if (renderManager_) {
        return renderManager_.get();
    }
    renderManager_ = std::make_unique<IngameRenderManager>();
    RenderManagerServices services;
    services.uiBoard = m_UIBoard.Get();
    services.sound = sound_;
    services.directEffects = effects_;
    services.actionEffects = effects_;
    services.skillEffects = effects_;
    services.mainUI = this;
    services.cellWidth = GetUICellSizeX();
    services.cellHeight = GetUICellSizeY();
    renderManager_->Init(&board, &session, services);
    return renderManager_.get();
}

void KXUISkillExplainSystem::PresentBoard(BoardModel& board, IngameSessionInfo&) {
    // This component is the demonstration's routine host, so routines left from the previous board
    // are stopped before its actors go.
    StopAllRoutines();
    if (!renderManager_) {
        return;
    }
    renderManager_->ReleaseAllActors();
    BoardCoordMapper& mapper = renderManager_->Mapper();
    mapper.Setup(board.SizeX, board.SizeY, GetUICellSizeX(), GetUICellSizeY());
    if (KXUIBoard* view = m_UIBoard.Get()) {
        view->Clear();
        view->Initialize(&mapper, &board);
        view->SetBlockPenelDepth(m_BlockDepth);
        view->SetBoardInfo(board);
    }
    // Comes last, when the mapping and the view already fit the new board.
    renderManager_->RebuildAllBlocks();
}

void KXUISkillExplainSystem::TickBlocks() {
    if (renderManager_) {
        renderManager_->TickBlocks();
    }
}

void KXUISkillExplainSystem::ClearBlocks() {
    if (renderManager_) {
        // Directs are flushed before the pool is destroyed, so that none is left working on
        // destroyed blocks.
        renderManager_->FlushDirects();
        renderManager_->BlockPool().ClearAndDestroy();
    }
}

bool KXUISkillExplainSystem::SetBlockViewCache(bool on) {
    KXBlockPropertyData* property = SingletonHelper<KXBlockPropertyData>::Instance();
    if (property == nullptr) {
        return false;
    }
    // The old value is returned so that a caller can restore it. The setting sits in a shared
    // singleton and affects its other readers too. False also stands for missing property data.
    const bool before = property->GetUIBlockObjectCache();
    property->SetUIBlockObjectCache(on);
    return before;
}

void KXUISkillExplainSystem::SetActive(bool active) {
    GetNode().SetActive(active);
}

// Unlike Release, this keeps the render manager for further use.
void KXUISkillExplainSystem::Clear() {
    StopAllRoutines();
    if (KXUIBoard* view = m_UIBoard.Get()) {
        view->Clear();
    }
}

void KXUISkillExplainSystem::Release() {
    if (renderManager_) {
        renderManager_->Release();
        renderManager_.reset();
    }
    if (KXUIBoard* view = m_UIBoard.Get()) {
        view->Release();
    }
}

int KXUISkillExplainSystem::GetUICellSizeX() const {
    // Without a board view the cell size is 0, and the mapping is then set up with that.
    return m_UIBoard ? m_UIBoard->UICellSizeX() : 0;
}

int KXUISkillExplainSystem::GetUICellSizeY() const {
    return m_UIBoard ? m_UIBoard->UICellSizeY() : 0;
}

engine::Node* KXUISkillExplainSystem::GetBlockNormalDepthParent() const {
    return m_UIBoard ? m_UIBoard->m_BlockParent.Get() : nullptr;
}

engine::Vec3 KXUISkillExplainSystem::GetSkillIconObjectWorldPos() const {
    const engine::Node* icon = m_SkillIconTransform.Get();
    return icon != nullptr ? icon->GetTransform().GetPosition() : engine::Vec3{};
}

void KXUISkillExplainSystem::OnDestroy() {
    // Covers a destroy without an earlier Release; after one, the pointer is null and nothing is
    // released twice.
    if (renderManager_) {
        renderManager_->Release();
        renderManager_.reset();
    }
}

void KXUISkillExplainSystem::RemapReferences(const engine::CloneMap& map) {
    m_UIEffectParent = map.Remap(m_UIEffectParent);
    m_UIBoard = map.Remap(m_UIBoard);
    m_SkillIconTransform = map.Remap(m_SkillIconTransform);
}

}  // namespace kx
