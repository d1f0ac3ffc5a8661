/*
 * Carries a stage from its end to what follows: it reports the result to the server, saves, keeps
 * the winnings for one pick-up, and opens the result popup or starts the stage again.
 * OnStageStarted must come first, as it sets the scene the other methods read and hands this
 * object to the result state. Server answers drive the rest: an end request saves and records
 * before it calls back, and a restart posts its message only once the entry request is answered.
 */
#include "app/stage/StageEndFlow.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/core/GameConstants.h"
#include "app/core/messages/StartStageImmediateMessage.h"
#include "app/core/scenes/KXSceneFrameworkManager.h"
#include "board/ai/AutoPlayController.h"
#include "engine/Log.h"
#include "foundation/messaging/MessagePost.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingame/player/IngamePlayer.h"
#include "ingame/session/IngameSessionInfo.h"
#include "ingame/setup/StageSetupBuilder.h"
#include "ingame/states/IngameStateFinishTimeDirect.h"
#include "ingame/states/IngameStateResultGame.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "ingameui/popups/IngamePopupRequests.h"
#include "ingameui/scene/SceneInGame.h"
#include "localserver/packets/StagePackets.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/server/ServerRequestApi.h"
#include "localserver/state/UserProgressQuery.h"
#include "platform/ads/AdsService.h"
#include "tables/records/FieldRecords.h"

namespace kx {
namespace {

KXSceneFrameworkManager* Manager() {
    return SingletonHelper<KXSceneFrameworkManager>::Instance();
}

// A new stage set-up in the scene that is still open.
void PostRestart(std::int32_t level, StageKind kind) {
    const auto* fields = SingletonHelper<KXFieldCategory>::Instance();
    const KXFieldData* row =
        fields != nullptr ? fields->GetFieldByLevel(FieldListKind::Normal, level) : nullptr;
    std::optional<IngameStartParams> params = StageSetupBuilder::BuildFromFieldData(row, kind);
    auto message = std::make_shared<StartStageImmediateMessage>();
    // The scene stays open across a restart, so the message asks for the board objects it already
    // has to be used again.
    message->ReuseBoardObjects = true;
    // Without parameters the scene leaves for the field, as after the end of a stage.
    if (params) {
        message->StartParams = std::move(*params);
    }
    MessagePost::Post(std::move(message));
}

// One line per stage end for whoever watches the log, a headless run above all.
std::string StageOutcomeLine(const std::string& stage, bool cleared, std::int32_t turnsUsed,
                             std::int32_t earnedMaterial) {
    return stage + (cleared ? " cleared" : " failed") + " in " + std::to_string(turnsUsed) +
           " turns, reward " + std::to_string(earnedMaterial) + " material";
}

}  // namespace

// Reads the live session, so the count belongs to the stage the scene holds at the moment of the
// call; 0 without a scene or controller.
std::int32_t StageEndFlow::TurnsUsed() const {
    IngameLogicController* controller = scene_ != nullptr ? scene_->Controller() : nullptr;
    return controller != nullptr ? controller->Session().TurnUseCount : 0;
}

void StageEndFlow::OnStageStarted(SceneInGame& scene) {
    // Borrowed, not owned, and replaced at the next start. It is set before the early returns
    // below, so the other methods see the new scene even when there is no state machine to bind.
    scene_ = &scene;
    // Only the last stage's winnings go to the field: a retry's earlier stage showed its own result.
    won_.clear();
    IngameLogicController* controller = scene.Controller();
    if (controller == nullptr || controller->Machine() == nullptr) {
        return;
    }
    KXUIIngameMain* screen = scene.MainScreen();
    StageStateMachine& machine = *controller->Machine();
    // The casts let a machine that lacks one of these states, or has another type in its place, go
    // on without that binding.
    if (auto* finish =
            dynamic_cast<IngameStateFinishTimeDirect*>(machine.GetState(IngameState::FinishTimeDirect))) {
        finish->BindUI(screen);
    }
    if (auto* result = dynamic_cast<IngameStateResultGame*>(machine.GetState(IngameState::ResultGame))) {
        // This object fills both of the result state's first two roles, so it has to outlive the
        // state's use of them.
        result->Bind(this, this, screen);
    }
    if (!autoPlay_ || scene.StartParams() == nullptr) {
        return;
    }
    // Auto play is switched on only for the player the stage was started for, not for others in
    // the session.
    IngamePlayer* player = controller->Players().FindById(scene.StartParams()->PlayerData.PlayerId);
    if (player != nullptr && player->AutoPlay != nullptr) {
        player->AutoPlay->SetEnabled(true);
    }
}

std::vector<ItemGetDisplayEntry> StageEndFlow::TakeWonEntries() {
    // Taking empties the list, so the same winnings cannot be shown twice: a second call returns
    // nothing until another stage end is recorded.
    return std::exchange(won_, {});
}

void StageEndFlow::RecordWon(std::int32_t material) {
    // Each record replaces the last, so the list holds one entry at most, and a stage that earned
    // 0 leaves it empty.
    won_.clear();
    if (material > 0) {
        ItemGetDisplayEntry entry;
        entry.itemId = GameConstants::MaterialItemUID;
        entry.count = material;
        won_.push_back(entry);
    }
}

void StageEndFlow::SaveTheEnd() {
    // On the disk before the caller lets the stage's resume record go, so no moment loses the clear.
    if (!LocalSaveManager::Get().SaveNow()) {
        // A failed save is only logged; the end goes on, so the player is not held in the finished
        // stage.
        engine::Log::Error("stage: the stage's end could not be saved");
    }
}

void StageEndFlow::EndNormalStage(std::int32_t fieldLevel, std::int32_t turnsUsed,
                                  std::int32_t rewardMaterial, bool cleared, Callback callback) {
    ServerRequestApi::EndNormalStage(
        fieldLevel, turnsUsed, rewardMaterial, cleared,
        [this, fieldLevel, turnsUsed, cleared, callback = std::move(callback)](ServerPacket& response) {
            const auto* answer = dynamic_cast<const EndNormalStageResponse*>(&response);
            // The server's amount counts, not the one requested: if 340 was asked for and the
            // answer says 300, then 300 is recorded and logged. A refused answer or one of another
            // type counts as 0.
            const std::int32_t earned = answer != nullptr && response.IsSuccess ? answer->EarnMaterial : 0;
            SaveTheEnd();
            // Recorded before the callback runs, because the callback may leave the stage and the
            // winnings must be ready to take by then.
            RecordWon(earned);
            engine::Log::Info(
                StageOutcomeLine("stage " + std::to_string(fieldLevel), cleared, turnsUsed, earned));
            // A failed answer still ends the stage: the field is the way out.
            if (callback) {
                callback();
            }
        });
}

void StageEndFlow::EndNormalRandomStage(std::int32_t rewardMaterial, bool cleared, Callback callback) {
    ServerRequestApi::EndNormalRandomStage(
        rewardMaterial, cleared,
        [this, rewardMaterial, cleared, callback = std::move(callback)](ServerPacket& response) {
            // Here only the answer's success is read, so the earned amount is the requested one or
            // 0. The turns are not part of this request either and are read from the session for
            // the log line.
            const std::int32_t earned = response.IsSuccess ? rewardMaterial : 0;
            SaveTheEnd();
            RecordWon(earned);
            engine::Log::Info(StageOutcomeLine("random stage", cleared, TurnsUsed(), earned));
            if (callback) {
                callback();
            }
        });
}

bool StageEndFlow::IsTutorialRunning() const {
    const IIngameTutorial* tutorial = scene_ != nullptr ? scene_->Tutorial() : nullptr;
    return tutorial != nullptr && tutorial->IsRunning();
}

// The action is taken by value so that it lives in the coroutine's frame until the frame ends; a
// reference could dangle across the wait.
engine::Routine StageEndFlow::AtEndOfFrame(Action action) {
    co_await engine::WaitEndOfFrame{};
    action();
}

void StageEndFlow::RunAtEndOfFrame(Action action) {
    if (KXSceneFrameworkManager* manager = Manager()) {
        // The scene manager hosts the routine. Without one nothing could resume it, so the action
        // runs at once rather than being lost.
        manager->StartRoutine(AtEndOfFrame(std::move(action)));
    } else {
        action();
    }
}

void StageEndFlow::SetActiveMultiLineBGTop(bool active) {
    if (KXUIIngameMain* screen = scene_ != nullptr ? scene_->MainScreen() : nullptr) {
        screen->SetActiveMultiLineBGTop(active);
    }
}

void StageEndFlow::SetActiveMultiLineBGBottom(bool active) {
    if (KXUIIngameMain* screen = scene_ != nullptr ? scene_->MainScreen() : nullptr) {
        screen->SetActiveMultiLineBGBottom(active);
    }
}

void StageEndFlow::OpenLevelResultPopup(std::int32_t rewardMaterial, std::int32_t buildingBonus,
                                        Action onConfirm, Action onCancel) {
    // The callbacks are passed on without a move because onCancel is still needed below when no
    // popup opens.
    const bool opened =
        IngamePopupRequests::OpenLevelResult(rewardMaterial, buildingBonus, onConfirm, onCancel);
    // No result popup: the stage must still lead back to the field.
    if (!opened && onCancel) {
        onCancel();
    }
}

void StageEndFlow::ShowInterstitialIfDue(Action continuation) {
    AdsService::ShowInterstitialIfDue(std::move(continuation));
}

void StageEndFlow::RestartStage(StageKind kind) {
    // A retry plays the stage that just ended again, cleared or not, in random mode too: the level asked
    // for is the one played, never 0 (which would let the server pick another).
    const IngameStartParams* played = scene_ != nullptr ? scene_->StartParams() : nullptr;
    if (kind == StageKind::NormalRandom) {
        ServerRequestApi::EnterNormalRandomStage(
            played != nullptr ? played->FieldLevel : 0, [](ServerPacket& response) {
                // The level to set up comes from the answer, not from the request, so the server
                // has the last word on what is played.
                const auto* answer = dynamic_cast<const EnterNormalRandomStageResponse*>(&response);
                PostRestart(answer != nullptr && response.IsSuccess ? answer->Level : 0,
                            StageKind::NormalRandom);
            });
        return;
    }
    // Without a started scene there is no played level to repeat, so the player's next stage is
    // entered instead.
    const std::int32_t level =
        played != nullptr ? played->FieldLevel : UserProgressQuery::GetNextStageLevel();
    // The answer's lambda captures nothing, so the restart does not depend on this object or its
    // scene still being there when the answer comes.
    ServerRequestApi::EnterNormalStage(level, [](ServerPacket& response) {
        const auto* answer = dynamic_cast<const EnterNormalStageResponse*>(&response);
        PostRestart(answer != nullptr && response.IsSuccess ? answer->Level : 0, StageKind::Normal);
    });
}

}  // namespace kx
