/*
 * Owns one object per state and moves control between them, exiting the old state before entering
 * the new. Each Tick first follows the successor of a finished state, otherwise ticks the current
 * state and lets it step. Player input takes another path: it is forwarded through
 * inputIdleRequests_, which Init derives from the InputIdle state and Release clears. Some
 * forwards work whatever state is current, while RequestSwap and ExecuteItem need InputIdle to be
 * current. Init must run before the other calls, since the states and refs_ come from it.
 */
#include "ingame/states/IngameStateMachine.h"

#include <typeinfo>

#include "app/core/messages/EndStageMessage.h"
#include "foundation/messaging/MessagePost.h"
#include "ingame/commands/IngameCommandQueue.h"
#include "ingame/session/IngameSessionInfo.h"
#include "ingame/states/IInputIdleRequests.h"
#include "ingame/states/IInputIdleServices.h"
#include "ingame/states/IStageResumeStore.h"
#include "ingame/states/IngameStateBase.h"
#include "ingame/states/IngameStateFactory.h"
#include "ingame/states/IngameStateInputIdle.h"
#include "ingame/states/IngameStateParam.h"

namespace kx {

namespace {
// States after whose step the frame's step loop ends, even if they could step again. ResultGame is
// held to one step by its own test in the loop.
bool StopsStepLoop(IngameState state) {
    return state == IngameState::InputIdle || state == IngameState::None || state == IngameState::StartGame ||
           state == IngameState::EndGame;
}
}  // namespace

IngameStateMachine::IngameStateMachine() = default;

IngameStateMachine::~IngameStateMachine() = default;

// Forwarded even when InputIdle is not current, so the input state itself decides what a swap
// tried during another state does.
void IngameStateMachine::SwapBlock(std::uint32_t blockId1, std::uint32_t blockId2) {
    if (inputIdleRequests_ != nullptr) {
        inputIdleRequests_->SwapBlock(blockId1, blockId2);
    }
}

void IngameStateMachine::SrcSelectSwapBlock(std::uint32_t blockId) {
    // Unlike the other selections, this one is dropped once the stage is in one of its ending
    // states.
    if (inputIdleRequests_ != nullptr && !IsEnding()) {
        inputIdleRequests_->SrcSelectSwapBlock(blockId);
    }
}

void IngameStateMachine::SelectBlock(std::uint32_t blockId) {
    if (inputIdleRequests_ != nullptr) {
        inputIdleRequests_->SelectBlock(blockId);
    }
}

void IngameStateMachine::SelectItem(std::uint32_t itemUID) {
    if (inputIdleRequests_ != nullptr) {
        inputIdleRequests_->SelectItem(itemUID);
    }
}

void IngameStateMachine::CancelSelectBlockMode() {
    if (inputIdleRequests_ != nullptr) {
        inputIdleRequests_->CancelSelectBlockMode();
    }
}

void IngameStateMachine::GoPreStartTurn() {
    ChangeState(IngameState::PreStartTurn);
}

// True does not mean that the state changed: ChangeState may have refused because PreStartTurn is
// already current.
bool IngameStateMachine::TryGoPreStartTurn() {
    ChangeState(IngameState::PreStartTurn);
    return true;
}

// Reports true even when the swap was dropped because InputIdle is not current; the player id and
// the flag are not used.
bool IngameStateMachine::RequestSwap(const std::string&, BoardPoint cell1, BoardPoint cell2, bool) {
    if (IsInputIdleCurrent() && inputIdleRequests_ != nullptr) {
        inputIdleRequests_->RequestSwap(cell1, cell2);
    }
    return true;
}

bool IngameStateMachine::TryGoInputIdle() {
    // Lives only for this call, so the state must read it while being entered and keep no pointer
    // to it.
    const InputIdleParam param;
    ChangeState(IngameState::InputIdle, &param);
    return true;
}

bool IngameStateMachine::ExecuteItem(const std::string&, std::uint32_t itemUID, BoardPoint cell1,
                                     BoardPoint cell2) {
    if (IsInputIdleCurrent() && inputIdleRequests_ != nullptr) {
        inputIdleRequests_->ExecuteItem(itemUID, cell1, cell2);
    }
    return true;
}

bool IngameStateMachine::NotifyItem(const std::string&, std::uint32_t) {
    return true;
}

bool IngameStateMachine::Init(IngameStateFactory& factory) {
    // Set before the hook at the end, so OnInit finds both the references and the states ready.
    refs_ = factory.Refs();
    for (std::int32_t id = static_cast<std::int32_t>(IngameState::StartGame); id < kIngameStateCount; ++id) {
        states_[static_cast<std::size_t>(id)] = factory.Create(static_cast<IngameState>(id));
    }
    inputIdle_ = GetState(IngameState::InputIdle);
    // The stage's own class is final, so its exact type decides cheaply; only a test factory's state needs
    // the cross-cast.
    stageInputIdle_ = inputIdle_ != nullptr && typeid(*inputIdle_) == typeid(IngameStateInputIdle)
                          ? static_cast<IngameStateInputIdle*>(inputIdle_)
                          : nullptr;
    inputIdleRequests_ =
        stageInputIdle_ != nullptr ? stageInputIdle_ : dynamic_cast<IInputIdleRequests*>(inputIdle_);
    return OnInit();
}

void IngameStateMachine::Release() {
    // The hook runs while the states still exist; after the loop the raw pointers below would
    // dangle, so they are cleared too.
    OnRelease();
    for (auto& state : states_) {
        if (state) {
            state->Release();
        }
        state.reset();
    }
    inputIdle_ = nullptr;
    stageInputIdle_ = nullptr;
    inputIdleRequests_ = nullptr;
    current_ = nullptr;
    refs_ = IngameStateRefs{};
}

void IngameStateMachine::Tick() {
    if (current_ != nullptr) {
        if (current_->IsFinished()) {
            const IngameState next = current_->GetNext();
            if (next == IngameState::None) {
                // No successor ends the flow: nothing is current until the next ChangeState, and
                // only OnTick still runs.
                current_->Exit();
                current_ = nullptr;
            } else if (ChangeState(next)) {
                // The new state takes its first step next frame.
                return;
            }
        }
        // If the change was refused, the finished state is still current and gets its tick;
        // otherwise current_ may just have been cleared.
        if (current_ != nullptr) {
            current_->Tick();
            StepCurrentState();
        }
    }
    OnTick();
}

void IngameStateMachine::StepCurrentState() {
    // Once per frame, not per step, so several steps in one frame do not speed up the state's
    // timer.
    current_->AdvanceTimer();
    std::int32_t counter = 0;
    while (current_->CanStep()) {
        current_->Step();
        // A direct change inside the step makes another state current at once.
        if (current_->IsFinished()) {
            // The successor is entered by the next Tick, not here.
            return;
        }
        const IngameState state = current_->GetStateId();
        // The counter is 0 after the first step and 9 after the tenth, so with a limit of 10 the
        // tenth step is the last of the frame.
        if (StopsStepLoop(state) || counter >= kMaxStepsPerFrame - 1) {
            return;
        }
        ++counter;
        if (state == IngameState::ResultGame) {
            return;
        }
    }
}

bool IngameStateMachine::ChangeState(IngameState state, const IngameStateParam* param) {
    IngameStateBase* target = GetState(state);
    // Refused before anything is exited, so a failed change leaves the current state untouched.
    // Entering the current state again is refused as well.
    if (target == nullptr || target == current_) {
        return false;
    }
    if (current_ != nullptr) {
        current_->Exit();
    }
    // Set before Enter, so code that asks the machine for its state during entry already sees the
    // new one.
    current_ = target;
    current_->Enter(param);
    return true;
}

bool IngameStateMachine::EnterStartGame() {
    ChangeState(IngameState::StartGame);
    return true;
}

void IngameStateMachine::Reset() {
    if (current_ != nullptr) {
        current_->Exit();
    }
    current_ = nullptr;
    // The note belongs to the board being left and must not reach the next turn flow. The states
    // stay built, so a later ChangeState can start again.
    settledBoard_ = false;
}

// Having no current state counts as idle here, whereas IsInputIdleCurrent demands that InputIdle
// really is current.
bool IngameStateMachine::IsInputIdle() const {
    return (current_ == nullptr || current_ == inputIdle_) && !refs_.Session->IsBlockSelectMode;
}

bool IngameStateMachine::IsBeforeGameEnd() const {
    // Relies on the numeric order of IngameState: a state added to the enum falls before or after
    // the game end by its place relative to EndTurn.
    return (current_ == nullptr || current_->GetStateId() <= IngameState::EndTurn) &&
           !refs_.Session->IsBlockSelectMode;
}

bool IngameStateMachine::IsEnding() const {
    const IngameState state = GetCurrentStateId();
    return state == IngameState::EndGame || state == IngameState::FinishTimeDirect ||
           state == IngameState::ResultGame;
}

void IngameStateMachine::SelectSkillByGoldBox(std::int32_t price) {
    if (inputIdleRequests_ != nullptr) {
        inputIdleRequests_->SelectSkillByGoldBox(price);
    }
}

void IngameStateMachine::ClearSavedStage() {
    // While the last stage is being loaded, its saved data is kept.
    if (refs_.CommandQueue->Mode != StartMode::LoadLastStage && refs_.ResumeStore != nullptr) {
        refs_.ResumeStore->ClearStageInfo();
    }
}

void IngameStateMachine::AddBoughtItems(const std::vector<IngameValueRecord>& records) {
    IngameStateInputIdle* inputIdle = stageInputIdle_;
    if (inputIdle == nullptr) {
        return;
    }
    // Read once before the loop, so all records take the same path even if adding one of them
    // changes the state.
    const bool duringInput = current_ == inputIdle_;
    for (const IngameValueRecord& record : records) {
        if (duringInput) {
            inputIdle->AddBoughtItemsEndTurn(record.ItemUID, record.Count);
        } else {
            inputIdle->AddBoughtItems(record.ItemUID, record.Count, IngameCommandType::BuyItemCashShop);
        }
    }
}

void IngameStateMachine::OpenInAppShop(std::uint32_t itemUID) {
    IngameStateInputIdle* inputIdle = stageInputIdle_;
    if (inputIdle != nullptr && inputIdle->Services() != nullptr) {
        inputIdle->Services()->OpenInAppShop(itemUID);
    }
}

namespace {
std::shared_ptr<EndStageMessage> MakeEndStage() {
    auto message = std::make_shared<EndStageMessage>();
    message->EndMode = EndStageMode::None;
    return message;
}
}  // namespace

void IngameStateMachine::PostEndStage() {
    MessagePost::Post(MakeEndStage());
}

void IngameStateMachine::SendEndStage() {
    MessagePost::Send(MakeEndStage());
}

IngameState IngameStateMachine::GetCurrentStateId() const {
    return current_ != nullptr ? current_->GetStateId() : IngameState::None;
}

IngameStateBase* IngameStateMachine::GetState(IngameState state) const {
    const auto index = static_cast<std::int32_t>(state);
    // Zero, negative and too large values give null instead of an index outside the array, which
    // is how ChangeState comes to refuse them.
    if (index <= 0 || index >= kIngameStateCount) {
        return nullptr;
    }
    return states_[static_cast<std::size_t>(index)].get();
}

bool IngameStateMachine::IsInputIdleCurrent() const {
    return current_ != nullptr && current_ == inputIdle_;
}

}  // namespace kx
