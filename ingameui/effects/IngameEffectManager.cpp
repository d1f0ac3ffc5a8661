/*
 * Plays the visual effects and sounds of a stage and flies gold and material pieces to their
 * target. Init must come first: it fills the template table and sets the sound system, layer
 * parents and routine host that the other methods share until Release drops them. A play method
 * asks Spawn for an effect, which SpawnEffect takes from the pool or, failing that, gets from
 * CreateEffect; the play method then sets it up and starts it. Prepare and PrepareForBoard fill
 * the pool ahead of play. PlayPieces splits an amount and starts one PieceFlightRoutine per piece.
 */
#include "ingameui/effects/IngameEffectManager.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "boardview/feedback/IIngameSoundSystem.h"
#include "boardview/tuning/BoardViewTuning.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/env/AppEnvironment.h"
#include "foundation/nodes/ComponentUtil.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/resources/ResourceCache.h"
#include "ingameui/effects/BlockMergeCompleteEffect.h"
#include "ingameui/effects/BoardFeedbackEffects.h"
#include "ingameui/effects/CurrencyEffects.h"
#include "ingameui/effects/EffectTemplatePaths.h"
#include "ingameui/effects/GimmickEffects.h"
#include "ingameui/effects/MissionMoveEffects.h"
#include "ingameui/effects/RewardEffects.h"
#include "ingameui/effects/StageEffectBudget.h"
#include "ingameui/effects/StageStartEffect.h"
#include "ingameui/effects/TimedEffects.h"
#include "ingameui/effects/UIEffectPool.h"
#include "ingameui/popups/skilleffects/KXUIEffect_SkillMoveTarget.h"
#include "ingameui/popups/skilleffects/KXUIEffect_SkillMoveTargetCurve.h"
#include "ingameui/popups/skilleffects/KXUIEffect_SkillNormal.h"

namespace kx {
namespace {
// Room reserved up front so that filling the table does not rehash it. It is no limit: with more
// than 50 kinds the table would simply grow.
constexpr std::size_t kTemplateTableCapacity = 50;
}

// May run again on the same manager, since the table is cleared and refilled and the collaborators
// are replaced. The sorting order base is left alone, so it can be set before or after this call.
void IngameEffectManager::Init(IIngameSoundSystem* sound, engine::Node* normalParent,
                               engine::Node* highParent, engine::Component* routineHost) {
    sound_ = sound;
    normalParent_ = normalParent;
    highParent_ = highParent;
    routineHost_ = routineHost;
    templateTable_.clear();
    templateTable_.reserve(kTemplateTableCapacity);
    // Walks the kinds as numbers from 0 to kEffectKindCount - 1, so the enum values must stay
    // contiguous from 0. Each path is copied into a string the table owns, which GetTemplatePath
    // later hands out as a view.
    for (int i = 0; i < kEffectKindCount; ++i) {
        const auto kind = static_cast<EffectKind>(i);
        templateTable_.emplace(kind, std::string(EffectTemplatePath(kind)));
    }
}

// Call this while the manager is still alive: a waiting PieceFlightRoutine uses the manager again
// when it wakes. The sorting order base survives, and Init can set up the rest anew.
void IngameEffectManager::Release() {
    templateTable_.clear();
    // The host has to be asked before routineHost_ is cleared below; the other way round there
    // would be nothing left to stop the pending pieces with.
    if (engine::Component* host = routineHost_.Get()) {
        host->StopAllRoutines();
    }
    sound_ = nullptr;
    normalParent_ = {};
    highParent_ = {};
    routineHost_ = {};
}

// Does nothing while sound_ is null, as before Init or after Release, so the play methods can call
// it without a check of their own.
void IngameEffectManager::PlaySound(IngameSoundType sound) {
    if (sound_ != nullptr) {
        sound_->Play(sound);
    }
}

// Low and Medium share the normal parent, and only High uses the high one. The result is null when
// the chosen layer has no node, and SpawnEffect passes that null on as the parent.
engine::Transform* IngameEffectManager::GetLayerParent(EffectDepthType depth) const {
    engine::Node* parent = nullptr;
    switch (depth) {
        case EffectDepthType::High:
            parent = highParent_.Get();
            break;
        case EffectDepthType::Low:
        case EffectDepthType::Medium:
            parent = normalParent_.Get();
            break;
    }
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

// The view points into the string held by the table, so it must not be kept past the next Init or
// Release, both of which clear the table.
std::string_view IngameEffectManager::GetTemplatePath(EffectKind kind) const {
    const auto found = templateTable_.find(kind);
    return found != templateTable_.end() ? std::string_view(found->second) : std::string_view{};
}

// SpawnEffect does not look at this flag. A play method that should stay silent on screen has to
// test it itself, before Spawn; those that do not test it show their effect even with the flag
// set.
bool IngameEffectManager::EffectsDisabled() const {
    return BoardViewTuning().m_DebugDisableEffect;
}

// Makes a fresh copy without asking the pool. The copy comes back with no layer parent or sorting
// order set here, so the caller finishes the job: SpawnEffect places and shows it, Prepare makes
// it wait. Null means the template did not load or holds no KXUIEffect.
KXUIEffect* IngameEffectManager::CreateEffect(EffectKind kind) {
    const engine::Node* prototype = ResourceCache::Load<engine::Node>(GetTemplatePath(kind));
    if (prototype == nullptr) {
        return nullptr;
    }
    engine::Node* node = NodeUtil::Instantiate(prototype);
    KXUIEffect* effect = ComponentUtil::Get<KXUIEffect>(node);
    // The copy already exists at this point, so it is destroyed before giving up; otherwise a node
    // that nobody holds would stay behind.
    if (effect == nullptr) {
        NodeUtil::Destroy(node);
        return nullptr;
    }
    effect->Initialize(kind);
    return effect;
}

// Returns an active, placed effect, or null if the pool has none and no copy can be made. Position
// and content are still those of the last use or of the template, so the caller must set them.
KXUIEffect* IngameEffectManager::SpawnEffect(EffectKind kind) {
    KXUIEffect* effect = UIEffectPool::Take(kind);
    if (effect == nullptr) {
        effect = CreateEffect(kind);
        if (effect == nullptr) {
            return nullptr;
        }
        // A new copy is active at birth; it joins the active list like a pooled one.
        effect->GetNode().SetActive(false);
    }
    // Parent and sorting order are set while the effect is inactive, so it does not appear in the
    // wrong layer first. Both are renewed on each spawn, which is how a changed sorting order base
    // reaches pooled effects. The layer comes from the effect's own m_DepthType, not from its
    // kind.
    effect->SetParent(GetLayerParent(effect->m_DepthType));
    effect->UpdateSortingOrder(sortingOrderBase_);
    effect->SetActive(true);
    return effect;
}

void IngameEffectManager::Prepare(EffectKind kind, int count) {
    // The idle count is read once and cast to int so that the difference can go below zero. With
    // count 5 and 2 idle, three copies are made; with count 2 and 5 idle, missing is -3 and the
    // loop does not run.
    for (int missing = count - static_cast<int>(UIEffectPool::IdleCount(kind)); missing > 0; --missing) {
        KXUIEffect* effect = CreateEffect(kind);
        // A template that failed once would fail for the remaining copies too, so the kind is
        // given up here.
        if (effect == nullptr) {
            return;
        }
        effect->WaitIdle();
    }
}

// Does the costly work before play starts: copies are made and lists are sized here, so that
// spawning during the stage mostly reuses what is there.
void IngameEffectManager::PrepareForBoard(const StageBlockKinds& board) {
    std::size_t total = 0;
    for (const EffectBudget& budget : StageEffectBudget(board)) {
        Prepare(budget.kind, budget.count);
        // Adds the whole budget, not just the copies Prepare had to make, because effects that
        // were already idle will need room in the lists as well.
        total += static_cast<std::size_t>(budget.count);
    }
    // All of them may play at once, under the layer parents.
    KXUIEffect::ReserveActiveList(total);
    // Each layer gets room for the full total, since the budgets do not say which layer an effect
    // will use. A missing parent is skipped.
    for (engine::Node* parent : {normalParent_.Get(), highParent_.Get()}) {
        if (parent != nullptr) {
            parent->ReserveChildren(total);
        }
    }
}

// Shows the pattern many methods below follow: leave if effects are off, spawn, set the position,
// then start. When Spawn returns null, for a missing template or one of another class, the call
// quietly shows nothing.
void IngameEffectManager::PlayBlockDestroyed(BlockType block, engine::Vec3 position, float value) {
    if (EffectsDisabled()) {
        return;
    }
    if (auto* effect = Spawn<KXUIEffect_BlockDestroyed>(EffectKind::BlockDestroyed)) {
        effect->SetWorldPosition(position);
        effect->StartAnimation(block, value);
    }
}

void IngameEffectManager::PlayBlockMakeBuilding(BlockType block, engine::Vec3 position, float value) {
    if (EffectsDisabled()) {
        return;
    }
    if (auto* effect = Spawn<KXUIEffect_BlockMakeBuilding>(EffectKind::BlockMakeBuilding)) {
        effect->SetWorldPosition(position);
        effect->StartAnimation(block, value);
    }
}

void IngameEffectManager::PlayBlockMatchEffect(engine::Vec3 position) {
    if (EffectsDisabled()) {
        return;
    }
    if (auto* effect = Spawn<KXUIEffect_BlockMatchEffect>(EffectKind::BlockMatchEffect)) {
        effect->SetWorldPosition(position);
        effect->StartAnimation();
    }
}

// The sound comes before the flag test, so a merge is still heard when effects are disabled. The
// two bools are passed on as 1 or 0.
void IngameEffectManager::PlayBlockMergeComplete(engine::Vec3 position, bool sideBySide, bool firstOnTop,
                                                 BlockType firstBlock, GimmickType firstGimmick,
                                                 BlockType secondBlock, GimmickType secondGimmick) {
    PlaySound(IngameSoundType::Common_MergeSuccess);
    if (EffectsDisabled()) {
        return;
    }
    if (auto* effect = Spawn<KXUIEffect_BlockMergeComplete>(EffectKind::BlockMergeComplete)) {
        effect->SetWorldPosition(position);
        effect->StartAnimation(sideBySide ? 1 : 0, firstOnTop ? 1 : 0, firstBlock, firstGimmick, secondBlock,
                               secondGimmick);
    }
}

void IngameEffectManager::PlayBlockMakeSpecialBlock(engine::Vec3 position) {
    if (EffectsDisabled()) {
        return;
    }
    if (auto* effect = Spawn<KXUIEffect_BlockMakeSpecialBlock>(EffectKind::BlockMakeSpecialBlock)) {
        effect->SetWorldPosition(position);
        effect->StartAnimation();
    }
}

// KXUIEffect_SimpleDestroy also serves PlayIngameMissionMoveStart; the kind, not the class,
// decides which template is shown.
void IngameEffectManager::PlayBlockMakeSpecialBlockCell(engine::Vec3 position) {
    if (EffectsDisabled()) {
        return;
    }
    if (auto* effect = Spawn<KXUIEffect_SimpleDestroy>(EffectKind::BlockMakeSpecialBlockCell)) {
        effect->SetWorldPosition(position);
        effect->Play();
    }
}

// No world position is set here, because Set receives both end points of the move.
void IngameEffectManager::PlayBlockSwapMove(engine::Vec3 from, engine::Vec3 to, float duration) {
    if (EffectsDisabled()) {
        return;
    }
    if (auto* effect = Spawn<KXUIEffect_BlockSwapMove>(EffectKind::BlockSwapMove)) {
        effect->Set(from, to, duration);
    }
}

void IngameEffectManager::PlayFieldMergeBuilding(engine::Vec3 position) {
    if (EffectsDisabled()) {
        return;
    }
    if (auto* effect = Spawn<KXUIEffect_FieldMergeBuilding>(EffectKind::FieldMergeBuilding)) {
        effect->SetWorldPosition(position);
        effect->StartAnimation();
    }
}

// RecalcPosition comes last, after both the position and the count are in place.
// PlayIngameMakeBuilding keeps the same order with its level.
void IngameEffectManager::PlayComboPlus(engine::Vec3 position, int comboCount) {
    if (EffectsDisabled()) {
        return;
    }
    if (auto* effect = Spawn<KXUIEffect_ComboPlus>(EffectKind::ComboPlus)) {
        effect->SetWorldPosition(position);
        effect->SetComboCount(comboCount);
        effect->RecalcPosition();
    }
}

void IngameEffectManager::PlayIngameMakeBuilding(engine::Vec3 position, int buildingLevel) {
    if (EffectsDisabled()) {
        return;
    }
    if (auto* effect = Spawn<KXUIEffect_IngameMakeBuilding>(EffectKind::IngameMakeBuilding)) {
        effect->SetWorldPosition(position);
        effect->SetLevel(buildingLevel);
        effect->RecalcPosition();
    }
}

// Does not test the disable flag, so the shuffle is shown as well as heard even when effects are
// turned off.
void IngameEffectManager::PlayShuffle(engine::Vec3 position) {
    PlaySound(IngameSoundType::Common_Shuffle);
    if (auto* effect = Spawn<KXUIEffect_Shuffle>(EffectKind::Shuffle)) {
        effect->Play(position);
    }
}

void IngameEffectManager::PlaySmoke(engine::Vec3 position) {
    if (EffectsDisabled()) {
        return;
    }
    if (auto* effect = Spawn<KXUIEffect_Smoke>(EffectKind::Smoke)) {
        effect->SetWorldPosition(position);
        effect->StartAnimation();
    }
}

// Feedback to a refused move: like the select warning below, it ignores the disable flag.
void IngameEffectManager::PlayImpossibleSwapBlockWarning(engine::Vec3 position) {
    PlaySound(IngameSoundType::Common_WrongSwap);
    if (auto* effect = Spawn<KXUIEffect_ImpossibleSwapBlockWarning>(EffectKind::ImpossibleSwapBlockWarning)) {
        effect->SetWorldPosition(position);
        // The reference width is passed in so that the warning can be placed relative to it; the
        // world position has to be set first.
        effect->RecalcPosition(AppEnvironment::GetReferenceWidth());
    }
}

void IngameEffectManager::PlayImpossibleSelectBlockWarning(engine::Vec3 position) {
    PlaySound(IngameSoundType::Common_WrongSelectBlock);
    if (auto* effect =
            Spawn<KXUIEffect_ImpossibleSelectBlockWarning>(EffectKind::ImpossibleSelectBlockWarning)) {
        effect->SetWorldPosition(position);
        effect->RecalcPosition(AppEnvironment::GetReferenceWidth());
    }
}

void IngameEffectManager::PlayGameWinAnim() {
    PlaySound(IngameSoundType::Common_WinMessage);
    if (auto* effect = Spawn<KXUIEffect_GameWinAnim>(EffectKind::GameWinAnim)) {
        effect->Play();
    }
}

// Returns how long the intro runs, or 0 when no effect could be spawned, so a caller that waits
// for the result does not wait for an intro that is not there. The sound plays in both cases.
float IngameEffectManager::PlayStageStartDirect(const IngameSessionInfo& session,
                                                const std::vector<engine::Vec3>& missionIconPositions,
                                                int tutorial) {
    PlaySound(IngameSoundType::Common_StageStart);
    auto* effect = Spawn<KXUIEffect_StageStartDirect>(EffectKind::StageStartDirectMatch);
    if (effect == nullptr) {
        return 0;
    }
    effect->StartDirect(session, missionIconPositions, tutorial);
    // The duration is asked for only after StartDirect has received the session and the tutorial.
    return effect->GetDuration();
}

// Shown regardless of the disable flag, unlike the curve variant below, which tests it.
void IngameEffectManager::PlaySkillMoveTarget(const KXSkillDirectSequenceInfoData& step, engine::Vec3 from,
                                              engine::Vec3 to, float scale, float duration) {
    if (auto* effect = Spawn<KXUIEffect_SkillMoveTarget>(EffectKind::SkillMoveTarget)) {
        effect->SetWorldPosition(from);
        effect->StartAnimation(step, from, to, scale, duration);
    }
}

void IngameEffectManager::PlaySkillMoveTargetCurve(const KXSkillDirectSequenceInfoData& step,
                                                   engine::Vec3 from, engine::Vec3 to, bool flipSide,
                                                   float duration) {
    if (EffectsDisabled()) {
        return;
    }
    if (auto* effect = Spawn<KXUIEffect_SkillMoveTargetCurve>(EffectKind::SkillMoveTargetCurve)) {
        effect->SetWorldPosition(from);
        // Note the order: duration comes before flipSide here, the reverse of this method's own
        // parameters. A bool and a float convert into each other silently, so a swap would still
        // compile.
        effect->StartAnimation(step, from, to, duration, flipSide);
    }
}

void IngameEffectManager::PlaySkillNormal(const KXSkillDirectSequenceInfoData& step, engine::Vec3 position,
                                          float scale, bool flip, float duration) {
    if (auto* effect = Spawn<KXUIEffect_SkillNormal>(EffectKind::SkillNormal)) {
        effect->SetWorldPosition(position);
        effect->StartAnimation(step, scale, flip, duration);
    }
}

void IngameEffectManager::PlaySkillBlockChangeComplete(engine::Vec3 position) {
    if (EffectsDisabled()) {
        return;
    }
    if (auto* effect = Spawn<KXUIEffect_SkillBlockChangeComplete>(EffectKind::SkillBlockChangeComplete)) {
        effect->SetWorldPosition(position);
        effect->StartAnimation();
    }
}

// Ownership of onEnd moves into the effect, which receives the end points and the factor in the
// same call.
void IngameEffectManager::PlayAddPointFactor(engine::Vec3 from, engine::Vec3 to, float factor,
                                             std::function<void()> onEnd) {
    if (auto* effect = Spawn<KXUIEffect_IngameAddPointFactor>(EffectKind::AddPointFactor)) {
        effect->Set(from, to, factor, std::move(onEnd));
    }
}

// Returns the total time of the flight, or 0 when there is no effect to fly. The disable flag is
// not tested, because the call also carries the onArrive callback.
float IngameEffectManager::PlayIngameMissionMoveTarget(BlockType block, GimmickType gimmick, PropType prop,
                                                       int mergeLevel, engine::Vec3 from, engine::Vec3 to,
                                                       std::function<void()> onArrive) {
    auto* effect = Spawn<KXUIEffect_IngameMissonMoveToTarget>(EffectKind::IngameMissionMoveTarget);
    if (effect == nullptr) {
        return 0;
    }
    effect->Set(block, gimmick, prop, mergeLevel, from, to, std::move(onArrive));
    return effect->GetTotalDirectTime();
}

// No start call follows: Spawn has already activated the effect, and only its position is left to
// set. The heart ring box hit and target change below work the same way.
void IngameEffectManager::PlayIngameMissionMoveStart(engine::Vec3 position) {
    if (EffectsDisabled()) {
        return;
    }
    if (auto* effect = Spawn<KXUIEffect_SimpleDestroy>(EffectKind::IngameMissionMoveStart)) {
        effect->SetWorldPosition(position);
    }
}

// The callback runs with or without a flight, so callers may hang the landing of the building on
// it. Without an effect it runs before this method returns.
void IngameEffectManager::PlayMoveBuilding(std::uint32_t buildingId, float iconScale, engine::Vec3 from,
                                           engine::Vec3 to, std::function<void()> onEnd) {
    if (auto* effect = Spawn<KXUIEffect_FieldMoveBuilding>(EffectKind::MoveBuilding)) {
        effect->Set(buildingId, from, to, iconScale, std::move(onEnd));
    } else if (onEnd) {
        // The building still lands where it was going, without its flight.
        onEnd();
    }
}

// A result of 0 covers both disabled effects and a failed spawn; the caller cannot tell them apart
// and has nothing to wait for in either case.
float IngameEffectManager::PlayIngameMakeReward(engine::Vec3 from, engine::Vec3 to) {
    if (EffectsDisabled()) {
        return 0;
    }
    auto* effect = Spawn<KXUIEffect_IngameMakeReward>(EffectKind::IngameMakeReward);
    if (effect == nullptr) {
        return 0;
    }
    effect->Set(from, to);
    return effect->GetDuration();
}

// The building id and the duration are part of the interface but unused here, hence the unnamed
// parameters; only the two end points shape the effect.
void IngameEffectManager::PlaySpiderWebMoveTarget(std::uint32_t, engine::Vec3 from, engine::Vec3 to, float) {
    if (EffectsDisabled()) {
        return;
    }
    if (auto* effect = Spawn<KXUIEffect_BlockCandyLightning>(EffectKind::SpiderWebMoveTarget)) {
        effect->StartAnimation(from, to);
    }
}

void IngameEffectManager::PlayGimmickHeartRingBoxHit(engine::Vec3 position) {
    if (EffectsDisabled()) {
        return;
    }
    if (auto* effect = Spawn<KXUIEffect_GimmickCommonHit>(EffectKind::GimmickHeartRingBoxHit)) {
        effect->SetWorldPosition(position);
    }
}

void IngameEffectManager::PlayGimmickHeartRingBoxMoveTarget(engine::Vec3 from, engine::Vec3 to,
                                                            float duration) {
    if (EffectsDisabled()) {
        return;
    }
    if (auto* effect =
            Spawn<KXUIEffect_GimmickHeartRingBoxMoveTarget>(EffectKind::GimmickHeartRingBoxMoveTarget)) {
        effect->Set(from, to, duration);
    }
}

void IngameEffectManager::PlayGimmickHeartRingBoxTargetChange(engine::Vec3 position) {
    if (EffectsDisabled()) {
        return;
    }
    if (auto* effect = Spawn<KXUIEffect_GimmickCommonHit>(EffectKind::GimmickHeartRingBoxTargetChange)) {
        effect->SetWorldPosition(position);
    }
}

// The hit is heard even with effects disabled, and remaining is handed to the animation.
// PlayBubbleDecreaserHP follows the same order.
void IngameEffectManager::PlayGimmickBrickHit(int remaining, engine::Vec3 position) {
    PlaySound(IngameSoundType::Gimmick_BrickHit);
    if (EffectsDisabled()) {
        return;
    }
    if (auto* effect = Spawn<KXUIEffect_GimmickBrickHit>(EffectKind::GimmickBrickHit)) {
        effect->SetWorldPosition(position);
        effect->StartAnimation(remaining);
    }
}

void IngameEffectManager::PlayBubbleDecreaserHP(int remaining, engine::Vec3 position) {
    PlaySound(IngameSoundType::Gimmick_BubbleHit);
    if (EffectsDisabled()) {
        return;
    }
    if (auto* effect = Spawn<KXUIEffect_GimmickBubbleHit>(EffectKind::BubbleDecreaserHP)) {
        effect->SetWorldPosition(position);
        effect->StartAnimation(remaining);
    }
}

// Unlike the brick and bubble hits above, this one is shown even when effects are disabled.
void IngameEffectManager::PlayIceBrickDecreaseHP(engine::Vec3 position) {
    PlaySound(IngameSoundType::Gimmick_IceHit);
    if (auto* effect = Spawn<KXUIEFfect_IceBrickDecreaseHP>(EffectKind::IceBrickDecreaseHP)) {
        effect->SetWorldPosition(position);
        effect->StartAnimation();
    }
}

// The unnamed float is ignored: the pace comes from the tuning's interval, and the flight time
// from each piece.
void IngameEffectManager::PlayGoldIncDirect(engine::Vec3 from, engine::Vec3 to, float, int amount,
                                            PieceCallback onPiece, std::function<void()> onLast) {
    PlayPieces(EffectKind::GoldIncDirect, from, to, amount, std::move(onPiece), std::move(onLast));
}

// Differs from the gold version only in the kind, and thus in the template; split, interval and
// start bounds come from the same gold settings.
void IngameEffectManager::PlayMaterialIncDirect(engine::Vec3 from, engine::Vec3 to, float, int amount,
                                                PieceCallback onPiece, std::function<void()> onLast) {
    PlayPieces(EffectKind::MaterialIncDirect, from, to, amount, std::move(onPiece), std::move(onLast));
}

// Callbacks may run before this returns (nothing to grant, or no host) or later from the routines,
// so callers must be ready for both.
void IngameEffectManager::PlayPieces(EffectKind kind, engine::Vec3 from, engine::Vec3 to, int amount,
                                     PieceCallback onPiece, std::function<void()> onLast) {
    // Nothing is granted for 0 or less, so onPiece is not called, but whoever waits for the end is
    // still told.
    if (amount < 1) {
        if (onLast) {
            onLast();
        }
        return;
    }
    const GamePropertyValues& tuning = BoardViewTuning();
    const std::vector<int> pieces =
        UIDisplayUtil::SplitAmount(amount, tuning.m_IncGoldDirectAddGoldAmount,
                                   tuning.m_IncGoldDirectMinCount, tuning.m_IncGoldDirectMaxCount);
    engine::Component* host = routineHost_.Get();
    if (host == nullptr) {
        // Nothing can fly the pieces: the counter still gets the whole grant, piece by piece, at once.
        for (int piece : pieces) {
            if (onPiece) {
                onPiece(piece);
            }
        }
        if (onLast) {
            onLast();
        }
        return;
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Only the final piece carries onLast; the others get an empty function, which the routine
        // skips.
        const bool last = i + 1 == pieces.size();
        // Start times are spread by the index: with an interval of 0.1, three pieces start after
        // 0, 0.1 and 0.2 seconds. onPiece is copied, not moved, because each routine needs its
        // own. The middle point is drawn now, not when the piece takes off.
        host->StartRoutine(PieceFlightRoutine(
            kind, tuning.m_GoldIncDirectInterval * static_cast<float>(i), pieces[i], static_cast<int>(i),
            from, GetRandomMiddlePoint(from), to, onPiece, last ? onLast : nullptr));
    }
}

// Picks the point a piece passes through on its way, at random around the start, so that the
// pieces fan out instead of following one line.
engine::Vec3 IngameEffectManager::GetRandomMiddlePoint(engine::Vec3 start) const {
    const GamePropertyValues& tuning = BoardViewTuning();
    // Without a normal parent the scale stays 1 and the settings are used as they are.
    engine::Vec3 parentScale{1, 1, 1};
    if (engine::Node* parent = normalParent_.Get()) {
        parentScale = parent->GetTransform().GetLossyScale();
    }
    // Bounds centred on zero, as wide and high as the settings in the parent's units.
    const float width = tuning.m_GoldIncStartLocalBoundWidth * parentScale.x;
    const float height = tuning.m_GoldIncStartLocalBoundHeight * parentScale.y;
    const float rx = engine::Random::Range(-width * 0.5f, width * 0.5f);
    const float ry = engine::Random::Range(-height * 0.5f, height * 0.5f);
    // The wave scales the vertical spread by horizontal place. With width 200 and start.x 0, rx
    // 100 gives sin(pi/2) = 1 and the full ry, while rx 0 gives 0 and no spread. The test avoids
    // dividing by a zero width; y is then just the start plus the offset.
    const float wave = width > 0 ? std::sin((rx + start.x) * std::numbers::pi_v<float> / width) : 0.0f;
    return {start.x + rx, start.y + ry * wave + tuning.m_GoldIncStartLocalBoundOffsetHeight * parentScale.y,
            0};
}

// The parameters are taken by value on purpose of lifetime: the routine outlives the PlayPieces
// call, so references to that call's locals would dangle after the first wait.
engine::Routine IngameEffectManager::PieceFlightRoutine(EffectKind kind, float delay, int amount,
                                                        int depthIndex, engine::Vec3 from,
                                                        engine::Vec3 middle, engine::Vec3 to,
                                                        PieceCallback onPiece, std::function<void()> onLast) {
    if (delay > 0) {
        co_await engine::WaitSeconds{delay};
    }
    // Stays 0 if no effect can be spawned. The amount is then still reported below, so the total
    // the counter receives does not depend on the visuals.
    float flight = 0;
    if (auto* piece = Spawn<KXUIEffect_GoldIncDirect>(kind)) {
        piece->Set(from, middle, to, depthIndex);
        flight = piece->GetTotalDirectTime();
    }
    // The piece is not touched after this wait; only its flight time was kept, so it may go back
    // to the pool in the meantime.
    co_await engine::WaitSeconds{flight};
    if (onPiece) {
        onPiece(amount);
    }
    if (onLast) {
        onLast();
    }
}

}  // namespace kx
