#pragma once

#include <memory>

#include "boardview/render/IngameRenderManager.h"
#include "boardview/views/IIngameMainUI.h"
#include "boardview/views/KXUIBoard.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ingame/skills/demo/ISkillDemoPresentation.h"

namespace kx {

class IIngameSoundSystem;
class IngameEffectManager;

// The board area of the skill explanation popup: a board view with the demonstration's presentation (render
// manager, block actors, coordinate mapping), and the in-game screen as the demonstration's directs and
// skill effects see it, where nothing but the board and the skill icon exists.
class KXUISkillExplainSystem final : public engine::Cloneable<KXUISkillExplainSystem>,
                                     public IIngameMainUI,
                                     public ISkillDemoPresentation {
public:
    // Template settings.
    int m_BlockDepth = 50;
    engine::Ref<engine::Node> m_UIEffectParent;
    engine::Ref<KXUIBoard> m_UIBoard;
    engine::Ref<engine::Node> m_SkillIconTransform;

    KXUISkillExplainSystem() = default;
    KXUISkillExplainSystem(const KXUISkillExplainSystem& other);

    bool Initialize() { return true; }
    // The sound system and effect manager the demonstration's directs play through; before the render
    // manager is made.
    void SetFeedback(IIngameSoundSystem* sound, IngameEffectManager* effects) {
        sound_ = sound;
        effects_ = effects;
    }
    void SetActive(bool active);
    void Clear();
    void Release();
    int GetUICellSizeX() const;
    int GetUICellSizeY() const;
    engine::Node* GetBlockNormalDepthParent() const;
    engine::Node* GetUEffectParent() const { return m_UIEffectParent.Get(); }
    IngameRenderManager* GetRenderManager() const { return renderManager_.get(); }

    // ISkillDemoPresentation.
    IRenderManager* CreateRenderManager(BoardModel& board, IngameSessionInfo& session) override;
    IIngameMainUI* MainUI() override { return this; }
    engine::Component* RoutineHost() override { return this; }
    void PresentBoard(BoardModel& board, IngameSessionInfo& session) override;
    void TickBlocks() override;
    void ClearBlocks() override;
    bool SetBlockViewCache(bool on) override;
    engine::Vec3 GetSkillIconWorldPos() const override { return GetSkillIconObjectWorldPos(); }

    // IIngameMainUI: only the board and the skill icon exist here.
    KXUIBoard* GetUIBoard() override { return m_UIBoard.Get(); }
    void PlayIngameShowAnimTransform() override {}
    float GetIngameShowAnimationDuration() const override { return 0; }
    engine::Vec3 GetSkillIconObjectWorldPos() const override;
    void UpdateCurrPointLabel() override {}
    void UpdateGradePointUI() override {}
    void UpdateRoundUI() override {}
    void MoveMultiLineBG(const BoardModel&, float) override {}
    engine::Vec3 GetRewardUIIconWorldPos() const override { return {}; }
    void AddRewardMaterial(int) override {}
    engine::Vec3 GetMissionIconGridWorldPos() const override { return {}; }
    void SetActiveMissionIconAll(bool) override {}
    engine::Vec3 GetMissionIconObjectWorldPos(int) const override { return {}; }
    engine::ui::Vec2 GetMissionIconObjectSize(int) const override { return {}; }
    void IncMissionIconObjectCount(int) override {}
    void DeactiveMissionIconObjectAll() override {}
    void SetActiveMultiLineBGTop(bool) override {}
    void SetActiveMultiLineBGBottom(bool) override {}

    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    IIngameSoundSystem* sound_ = nullptr;
    IngameEffectManager* effects_ = nullptr;
    std::unique_ptr<IngameRenderManager> renderManager_;
};

}  // namespace kx
