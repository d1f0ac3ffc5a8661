/*
 * Presents the stage opening, a mission block's flight and a reward's flight, each timed by an
 * engine routine. The two flights are free routines that own copies of all they need, so their
 * directs finish without waiting for them. While they fly, the session's flying-direct count stays
 * raised, and each routine lowers it on landing. The opening instead runs as a member routine that
 * ends its own direct, so that direct stays unfinished until the routine is through.
 */
#include "boardview/directs/StageFlowDirects.h"

#include <algorithm>
#include <vector>

#include "board/directs/NoticeDirectData.h"
#include "board/directs/SnapshotDirectData.h"
#include "boardview/actors/IngameBlockActor.h"
#include "boardview/actors/RenderBlockPool.h"
#include "boardview/directs/IDirectEffectPlayer.h"
#include "boardview/feedback/IIngameSoundSystem.h"
#include "boardview/views/IIngameMainUI.h"
#include "engine/Component.h"
#include "ingame/session/IngameSessionInfo.h"

namespace kx {
namespace {

// The routines keep their own copies of the services: the direct may be pooled and replay another record
// while they run.
struct FlightServices {
    IIngameMainUI* mainUI = nullptr;
    IDirectEffectPlayer* effects = nullptr;
    IIngameSoundSystem* sound = nullptr;
    IngameSessionInfo* session = nullptr;
    RenderBlockPool* pool = nullptr;

    explicit FlightServices(const DirectContext& context)
        : mainUI(context.mainUI),
          effects(context.effects),
          sound(context.sound),
          session(context.session),
          pool(context.blockPool) {}

    void Play(IngameSoundType type) const {
        if (sound != nullptr) {
            sound->Play(type);
        }
    }
};

// The arguments are taken by value because the record and the snapshot may be gone when the
// routine resumes.
engine::Routine MissionFlight(FlightServices services, float startDelay, std::uint32_t blockId,
                              BlockType block, GimmickType gimmick, PropType prop, int mergeLevel,
                              int missionIndex, bool missionComplete) {
    if (services.session != nullptr) {
        // Raised before the first wait, so the start delay already counts as flying; the matching
        // decrement follows the flight.
        services.session->IncFlyingDirectCount();
    }
    co_await engine::WaitSeconds{startDelay};
    engine::Vec3 from{};
    // The actor may be gone after the delay: the block then flies from the origin.
    if (const IngameBlockActor* actor =
            services.pool != nullptr ? services.pool->GetActor(blockId) : nullptr) {
        // Read only after the delay, so the flight starts from where the actor's view is by then.
        from = actor->GetViewWorldPosition();
        from.z = 0;
    }
    const engine::Vec3 to = services.mainUI != nullptr
                                ? services.mainUI->GetMissionIconObjectWorldPos(missionIndex)
                                : engine::Vec3{};
    // Stays zero without an effects player, so the count is lowered and the icon updated without a
    // flight.
    float flight = 0;
    if (services.effects != nullptr) {
        services.effects->PlayIngameMissionMoveStart(from);
        // The landing callback is left empty: this routine does the landing work itself after
        // waiting for the returned flight time.
        flight =
            services.effects->PlayIngameMissionMoveTarget(block, gimmick, prop, mergeLevel, from, to, [] {});
    }
    co_await engine::WaitSeconds{flight};
    if (services.session != nullptr) {
        services.session->DecFlyingDirectCount();
    }
    // A block recorded with its mission complete lands without raising the icon's count or playing
    // the sound.
    if (!missionComplete) {
        if (services.mainUI != nullptr) {
            services.mainUI->IncMissionIconObjectCount(missionIndex);
        }
        services.Play(IngameSoundType::Common_IncMission);
    }
}

// Expects the caller to have raised the flying count already, unlike MissionFlight, which raises
// its own.
engine::Routine RewardFlight(FlightServices services, float flight, int amount) {
    co_await engine::WaitSeconds{flight};
    if (services.session != nullptr) {
        // Lowered before the skip check, so the early return cannot leave the count raised.
        services.session->DecFlyingDirectCount();
        // After the player's skip the counter already shows the whole reward.
        if (services.session->IsFinishTimeSkipped) {
            co_return;
        }
    }
    if (services.mainUI != nullptr) {
        services.mainUI->AddRewardMaterial(amount);
    }
}

}  // namespace

bool StageStartDirect::OnBegin(DirectData& record) {
    const bool tutorial = static_cast<DirectStageStartData&>(record).StageStartTutorial;
    float showDuration = 0;
    if (IIngameMainUI* screen = Context().mainUI) {
        screen->PlayIngameShowAnimTransform();
        showDuration = screen->GetIngameShowAnimationDuration();
    }
    if (Context().routineHost == nullptr) {
        // Nothing can wait for the opening: it is skipped.
        Finish();
        return true;
    }
    Context().routineHost->StartRoutine(StageStartSequence(showDuration, tutorial));
    return true;
}

// Uses the direct's own members after its waits, so the direct must not be reused before the
// Finish at the end.
engine::Routine StageStartDirect::StageStartSequence(float showDuration, bool tutorial) {
    IIngameMainUI* screen = Context().mainUI;
    const IngameSessionInfo* session = Context().session;
    std::vector<engine::Vec3> positions;
    const RoundMissionSet* round = session != nullptr ? session->GetCurrentRoundMissions() : nullptr;
    const int missions = round != nullptr ? static_cast<int>(round->Missions.size()) : 0;
    for (int i = 0; i < missions; ++i) {
        // Keeps one position per mission even without a screen, so an index in this list always
        // matches the mission's index.
        positions.push_back(screen != nullptr ? screen->GetMissionIconObjectWorldPos(i) : engine::Vec3{});
    }
    float banner = 0;
    if (Context().effects != nullptr && session != nullptr) {
        banner = Context().effects->PlayStageStartDirect(*session, positions, tutorial ? 1 : 0);
    }
    // Both animations run side by side, so the longer one decides: a banner of 1.2 and a show time
    // of 0.8 wait for 1.2.
    co_await engine::WaitSeconds{std::max(banner, showDuration)};
    if (screen != nullptr) {
        screen->SetActiveMissionIconAll(true);
    }
    // Lets the frame that switched the icons on complete before the direct ends.
    co_await engine::WaitEndOfFrame{};
    Finish();
}

bool MoveTargetMissionBlockDirect::OnBegin(DirectData& record) {
    auto& mission = static_cast<DirectMoveTargetMissionBlockData&>(record);
    // Ownership moves from the record to the direct; the routine gets plain values, so the
    // snapshot can be released while the block is still flying.
    block_ = std::move(mission.Block);
    if (block_ && Context().routineHost != nullptr) {
        Context().routineHost->StartRoutine(
            MissionFlight(FlightServices(Context()), mission.StartDelay, block_->BlockId, block_->BlockType,
                          block_->GimmickType, block_->PropType, block_->ShownLevel, mission.MissionIndex,
                          mission.MissionComplete));
    }
    Finish();
    return true;
}

void MoveTargetMissionBlockDirect::OnFinish() {
    if (block_) {
        BlockSnapshot::Release(std::move(block_));
    }
}

bool MakeRewardMaterialDirect::OnBegin(DirectData& record) {
    const auto& reward = static_cast<DirectMakeRewardMaterialData&>(record);
    // The values are copied because the work happens later in OnStep, which does not see the
    // record.
    cellX_ = reward.CellX;
    cellY_ = reward.CellY;
    amount_ = reward.Amount;
    return true;
}

// Runs once, as it finishes the direct at its end.
void MakeRewardMaterialDirect::OnStep() {
    const FlightServices services(Context());
    services.Play(IngameSoundType::Common_MakeRewardMataterial);
    engine::Vec3 from = CellWorld(static_cast<float>(cellX_), static_cast<float>(cellY_));
    from.z = 0;
    const engine::Vec3 to =
        services.mainUI != nullptr ? services.mainUI->GetRewardUIIconWorldPos() : engine::Vec3{};
    float flight = 0;
    if (services.effects != nullptr) {
        services.effects->PlayBlockDestroyed(BlockType::Gimmick, from, 0.1f);
        flight = services.effects->PlayIngameMakeReward(from, to);
    }
    if (Context().routineHost != nullptr) {
        // The count goes up here because RewardFlight starts with a wait and only lowers it.
        if (services.session != nullptr) {
            services.session->IncFlyingDirectCount();
        }
        Context().routineHost->StartRoutine(RewardFlight(services, flight, amount_));
    } else if (services.mainUI != nullptr) {
        // Without a routine host the amount is added right away, so the counter still receives the
        // reward.
        services.mainUI->AddRewardMaterial(amount_);
    }
    Finish();
}

}  // namespace kx
