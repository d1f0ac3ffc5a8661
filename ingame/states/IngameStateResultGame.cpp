/*
 * Waits until the presentation and any tutorial are over, sends the stage end to the request
 * interface, and continues from its answer. The answer clears the saved stage and, at the end of
 * the frame, opens the result popup for a cleared stage or leaves for the field. Each callback
 * that touches the state goes through WhileAlive, because the state may be destroyed before it
 * runs.
 */
#include "ingame/states/IngameStateResultGame.h"

#include "app/core/messages/EndStageMessage.h"
#include "foundation/messaging/MessagePost.h"
#include "ingame/session/IngameSessionInfo.h"
#include "ingame/states/IFinishTimeUI.h"
#include "ingame/states/IIngameStateUI.h"
#include "ingame/states/IStageEndRequests.h"
#include "ingame/states/IStageResultFlow.h"
#include "ingame/states/IngameStateMachine.h"

namespace kx {

namespace {

void PostLeaveForField() {
    auto message = std::make_shared<EndStageMessage>();
    message->EndMode = EndStageMode::ImmediateField;
    MessagePost::Post(std::move(message));
}

// Runs the member on the state while it still exists.
template <typename F>
auto WhileAlive(const std::shared_ptr<IngameStateResultGame*>& alive, F body) {
    // Holds only a weak pointer: a stored callback that owned alive_ would keep the lock
    // succeeding after the state was destroyed, and body would run on a dangling pointer.
    return [weak = std::weak_ptr<IngameStateResultGame*>(alive), body] {
        if (const auto state = weak.lock()) {
            body(**state);
        }
    };
}

}  // namespace

void IngameStateResultGame::Bind(IStageEndRequests* requests, IStageResultFlow* flow,
                                 IFinishTimeUI* finishUI) {
    requests_ = requests;
    flow_ = flow;
    finishUI_ = finishUI;
}

bool IngameStateResultGame::OnEnter(const IngameStateParam*) {
    // Entering outside auto mode arms the report again, so a state object that is entered a second
    // time sends a second stage end.
    if (!Refs().Machine->IsAutoMode()) {
        step_ = ResultStep::ProcessSingle;
    }
    return true;
}

void IngameStateResultGame::OnStep() {
    if (Refs().Machine->IsAutoMode() || Refs().Session->HasPendingDirects() ||
        step_ != ResultStep::ProcessSingle) {
        return;
    }
    if (flow_ != nullptr && flow_->IsTutorialRunning()) {
        return;
    }
    // Cleared before sending, so later steps return early and the report is not repeated.
    step_ = ResultStep::None;
    // The finish time's skip button stays offered until here: the result shows next.
    WithdrawSkip();
    SendStageEnd();
}

void IngameStateResultGame::OnExit() {
    // A stage left or restarted while the last flights land: the button must not outlive the finish time.
    WithdrawSkip();
}

void IngameStateResultGame::WithdrawSkip() {
    if (finishUI_ != nullptr) {
        finishUI_->SetSkipHandler({});
        finishUI_->SetActiveFinishTimeSkipBtn(false);
    }
}

void IngameStateResultGame::SendStageEnd() {
    if (requests_ == nullptr) {
        return;
    }
    const IngameSessionInfo& session = *Refs().Session;
    // The outcome and reward are captured by value, so the answer works with what was sent even if
    // the session changes in the meantime.
    const bool cleared = IsStageComplete();
    const std::int32_t reward = session.RewardMaterial;
    auto answered = WhileAlive(alive_, [cleared, reward](IngameStateResultGame& state) {
        state.OnStageEndAnswered(cleared, reward);
    });
    if (session.StageKind == StageKind::NormalRandom) {
        requests_->EndNormalRandomStage(reward, cleared, answered);
    } else {
        requests_->EndNormalStage(session.FieldLevel, session.TurnUseCount, reward, cleared, answered);
    }
}

void IngameStateResultGame::OnStageEndAnswered(bool cleared, std::int32_t rewardMaterial) {
    // The end is granted and on the disk now, so the record that would play it again goes.
    Refs().Machine->ClearSavedStage();
    if (flow_ == nullptr) {
        return;
    }
    // Guarded a second time, since the state can also go between the answer and the end of the
    // frame.
    flow_->RunAtEndOfFrame(WhileAlive(alive_, [cleared, rewardMaterial](IngameStateResultGame& state) {
        if (cleared) {
            state.OpenLevelResult(rewardMaterial);
        } else {
            state.ShowInterstitialThenLeave();
        }
    }));
}

void IngameStateResultGame::OpenLevelResult(std::int32_t rewardMaterial) {
    if (Refs().Machine == nullptr) {
        return;
    }
    if (Refs().MainUI != nullptr) {
        Refs().MainUI->SetNotBGGroupHide(true);
    }
    // flow_ needs no check here: the only way in is through OnStageEndAnswered, which returns
    // early without a flow.
    flow_->SetActiveMultiLineBGBottom(false);
    flow_->SetActiveMultiLineBGTop(false);
    if (finishUI_ != nullptr) {
        finishUI_->SetActiveFinishTimeDirectGroup(false);
    }
    const StageKind kind = Refs().Session->StageKind;
    // Confirming restarts the same kind of stage, but only after the interstitial step calls back.
    // That later callback gets its own guard, because the state may have gone by then.
    auto confirm = WhileAlive(alive_, [kind](IngameStateResultGame& state) {
        IStageResultFlow* flow = state.flow_;
        flow->ShowInterstitialIfDue(WhileAlive(
            state.alive_, [kind](IngameStateResultGame& later) { later.flow_->RestartStage(kind); }));
    });
    auto cancel = WhileAlive(alive_, [](IngameStateResultGame& state) { state.ShowInterstitialThenLeave(); });
    flow_->OpenLevelResultPopup(rewardMaterial, Refs().Session->GetClearBuildingBonus(), confirm, cancel);
}

void IngameStateResultGame::ShowInterstitialThenLeave() {
    // The last action is a free function that uses nothing of the state, so it needs no guard and
    // still posts the message if the state has gone.
    flow_->ShowInterstitialIfDue(PostLeaveForField);
}

}  // namespace kx
