#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "boardview/directs/IDirectEffectPlayer.h"
#include "boardview/directs/ISkillDirectEffects.h"
#include "boardview/feedback/IIngameEffectManager.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "foundation/sound/IngameSoundType.h"
#include "ingameui/effects/EffectKind.h"
#include "ingameui/effects/KXUIEffect.h"

namespace engine {
class Component;
class Node;
class Transform;
}  // namespace engine

namespace kx {

class IIngameSoundSystem;
class IngameSessionInfo;

// The one door to the pooled effects: takes an idle effect of a kind from the pool or makes one from the
// kind's template, places it under its layer parent with the owner's sorting order, activates and starts
// it; several operations play their sound first. It also runs the gold and material piece flights on
// its routine host. Effects outlive the manager: they belong to the pool and the active list.
class IngameEffectManager final : public IDirectEffectPlayer,
                                  public IIngameEffectManager,
                                  public ISkillDirectEffects {
public:
    using PieceCallback = std::function<void(int amount)>;

    IngameEffectManager() = default;
    IngameEffectManager(const IngameEffectManager&) = delete;
    IngameEffectManager& operator=(const IngameEffectManager&) = delete;

    void Init(IIngameSoundSystem* sound, engine::Node* normalParent, engine::Node* highParent,
              engine::Component* routineHost);
    // Drops the template table, stops every routine of the host (pending pieces never report) and
    // forgets the collaborators.
    void Release();
    void SetSortingOrderBase(int base) { sortingOrderBase_ = base; }
    int GetSortingOrderBase() const { return sortingOrderBase_; }
    void PlaySound(IngameSoundType sound);
    engine::Transform* GetLayerParent(EffectDepthType depth) const;
    // Empty outside Init..Release or for MaxCount.
    std::string_view GetTemplatePath(EffectKind kind) const;

    template <class T>
    T* Spawn(EffectKind kind) {
        KXUIEffect* effect = SpawnEffect(kind);
        T* typed = dynamic_cast<T*>(effect);
        if (effect != nullptr && typed == nullptr) {
            // A template of another class: the effect goes straight back.
            effect->SetActive(false);
        }
        return typed;
    }

    // Tops the kind's idle effects up to count.
    void Prepare(EffectKind kind, int count);

    // IDirectEffectPlayer and IIngameEffectManager.
    void PrepareForBoard(const StageBlockKinds& board) override;
    void PlayBlockSwapMove(engine::Vec3 from, engine::Vec3 to, float duration) override;
    void PlayGameWinAnim() override;
    void PlayBlockDestroyed(BlockType block, engine::Vec3 position, float value) override;
    void PlayBlockMatchEffect(engine::Vec3 position) override;
    void PlayBlockMergeComplete(engine::Vec3 position, bool sideBySide, bool firstOnTop, BlockType firstBlock,
                                GimmickType firstGimmick, BlockType secondBlock,
                                GimmickType secondGimmick) override;
    void PlayBlockMakeSpecialBlockCell(engine::Vec3 position) override;
    void PlayIceBrickDecreaseHP(engine::Vec3 position) override;
    void PlayBubbleDecreaserHP(int remaining, engine::Vec3 position) override;
    void PlayGimmickBrickHit(int remaining, engine::Vec3 position) override;
    void PlayShuffle(engine::Vec3 position) override;
    void PlayBlockMakeBuilding(BlockType block, engine::Vec3 position, float value) override;
    void PlayComboPlus(engine::Vec3 position, int comboCount) override;
    void PlayImpossibleSwapBlockWarning(engine::Vec3 position) override;
    void PlayImpossibleSelectBlockWarning(engine::Vec3 position) override;
    void PlayIngameMakeBuilding(engine::Vec3 position, int buildingLevel) override;
    void PlaySpiderWebMoveTarget(std::uint32_t buildingId, engine::Vec3 from, engine::Vec3 to,
                                 float duration) override;
    void PlayGimmickHeartRingBoxHit(engine::Vec3 position) override;
    void PlayGimmickHeartRingBoxMoveTarget(engine::Vec3 from, engine::Vec3 to, float duration) override;
    void PlayGimmickHeartRingBoxTargetChange(engine::Vec3 position) override;
    float PlayStageStartDirect(const IngameSessionInfo& session,
                               const std::vector<engine::Vec3>& missionIconPositions, int tutorial) override;
    void PlayIngameMissionMoveStart(engine::Vec3 position) override;
    float PlayIngameMissionMoveTarget(BlockType block, GimmickType gimmick, PropType prop, int mergeLevel,
                                      engine::Vec3 from, engine::Vec3 to,
                                      std::function<void()> onArrive) override;
    float PlayIngameMakeReward(engine::Vec3 from, engine::Vec3 to) override;
    void PlayBlockMakeSpecialBlock(engine::Vec3 position) override;

    // ISkillDirectEffects.
    void PlaySkillMoveTargetCurve(const KXSkillDirectSequenceInfoData& step, engine::Vec3 from,
                                  engine::Vec3 to, bool flipSide, float duration) override;
    void PlaySkillMoveTarget(const KXSkillDirectSequenceInfoData& step, engine::Vec3 from, engine::Vec3 to,
                             float scale, float duration) override;
    void PlaySkillNormal(const KXSkillDirectSequenceInfoData& step, engine::Vec3 position, float scale,
                         bool flip, float duration) override;
    void PlaySmoke(engine::Vec3 position) override;
    void PlaySkillBlockChangeComplete(engine::Vec3 position) override;

    void PlayFieldMergeBuilding(engine::Vec3 position);
    void PlayAddPointFactor(engine::Vec3 from, engine::Vec3 to, float factor, std::function<void()> onEnd);
    void PlayMoveBuilding(std::uint32_t buildingId, float iconScale, engine::Vec3 from, engine::Vec3 to,
                          std::function<void()> onEnd);
    // Splits the amount into pieces that fly one after the other; each reports its amount as it lands,
    // and the last callback runs right after the last piece's report (at once for an amount below 1).
    void PlayGoldIncDirect(engine::Vec3 from, engine::Vec3 to, float unused, int amount,
                           PieceCallback onPiece, std::function<void()> onLast);
    void PlayMaterialIncDirect(engine::Vec3 from, engine::Vec3 to, float unused, int amount,
                               PieceCallback onPiece, std::function<void()> onLast);

private:
    KXUIEffect* SpawnEffect(EffectKind kind);
    KXUIEffect* CreateEffect(EffectKind kind);
    bool EffectsDisabled() const;
    void PlayPieces(EffectKind kind, engine::Vec3 from, engine::Vec3 to, int amount, PieceCallback onPiece,
                    std::function<void()> onLast);
    engine::Vec3 GetRandomMiddlePoint(engine::Vec3 start) const;
    engine::Routine PieceFlightRoutine(EffectKind kind, float delay, int amount, int depthIndex,
                                       engine::Vec3 from, engine::Vec3 middle, engine::Vec3 to,
                                       PieceCallback onPiece, std::function<void()> onLast);

    std::unordered_map<EffectKind, std::string> templateTable_;
    IIngameSoundSystem* sound_ = nullptr;
    engine::Ref<engine::Node> normalParent_;
    engine::Ref<engine::Node> highParent_;
    engine::Ref<engine::Component> routineHost_;
    int sortingOrderBase_ = -1;
};

}  // namespace kx
