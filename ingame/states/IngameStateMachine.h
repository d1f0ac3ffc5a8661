#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/kinds/BoardPoint.h"
#include "ingame/input/IIngameInputHandler.h"
#include "ingame/setup/IngameValueRecord.h"
#include "ingame/states/IngameState.h"
#include "ingame/states/IngameStateRefs.h"

namespace kx {

class IInputIdleRequests;
class IngameStateBase;
class IngameStateFactory;
class IngameStateInputIdle;
class IngameStateParam;

// Runs the turn flow: each frame it either moves to the successor a finished state names or lets the
// current state take up to ten steps while nothing holds it, so a logical chain (turn start, matching,
// refill) costs no frames while the presentation has nothing to show. Input actions go to the InputIdle
// state.
class IngameStateMachine : public IIngameInputHandler {
public:
    static constexpr std::int32_t kMaxStepsPerFrame = 10;

    IngameStateMachine();
    IngameStateMachine(const IngameStateMachine&) = delete;
    IngameStateMachine& operator=(const IngameStateMachine&) = delete;
    ~IngameStateMachine() override;

    void SwapBlock(std::uint32_t blockId1, std::uint32_t blockId2) override;
    void SrcSelectSwapBlock(std::uint32_t blockId) override;
    void SelectBlock(std::uint32_t blockId) override;
    void SelectItem(std::uint32_t itemUID) override;
    void CancelSelectBlockMode() override;

    // True would drop every wait and presentation branch of the states.
    virtual bool IsAutoMode() const { return false; }
    virtual float GetPlayTime() const { return 0.0f; }
    virtual void GoPreStartTurn();
    virtual bool TryGoPreStartTurn();
    virtual bool RequestSwap(const std::string& playerId, BoardPoint cell1, BoardPoint cell2, bool flag);
    virtual bool TryGoInputIdle();
    virtual bool ExecuteItem(const std::string& playerId, std::uint32_t itemUID, BoardPoint cell1,
                             BoardPoint cell2);
    virtual bool NotifyItem(const std::string& playerId, std::uint32_t value);
    virtual void SetPlayTime(std::int32_t) {}

    // The states are built by the factory from its references.
    bool Init(IngameStateFactory& factory);
    void Release();
    void Tick();
    bool ChangeState(IngameState state, const IngameStateParam* param = nullptr);
    bool EnterStartGame();
    void Reset();

    bool IsInputIdle() const;
    bool IsBeforeGameEnd() const;
    bool IsEnding() const;
    void SelectSkillByGoldBox(std::int32_t price);
    void ClearSavedStage();
    // Items bought in the shop during the stage: during input each ends the turn's input like a shop
    // purchase there, otherwise it is only added to the player's items.
    void AddBoughtItems(const std::vector<IngameValueRecord>& records);
    void OpenInAppShop(std::uint32_t itemUID);
    // The EndStage message (end mode None): queued for the dispatcher's next tick, or delivered at once.
    static void PostEndStage();
    static void SendEndStage();

    // The block loop hands the end of the turn a board on which its last resolve found nothing, so that
    // the end of the turn need not resolve the same board again; taking the note clears it.
    void NoteSettledBoard() { settledBoard_ = true; }
    bool TakeSettledBoard() { return std::exchange(settledBoard_, false); }

    IngameStateBase* GetCurrentState() const { return current_; }
    IngameState GetCurrentStateId() const;
    IngameStateBase* GetState(IngameState state) const;
    // The input state when it is the stage's own class; a test's factory may make another.
    IngameStateInputIdle* GetStageInputIdle() const { return stageInputIdle_; }

protected:
    virtual void OnTick() {}
    virtual bool OnInit() = 0;
    virtual void OnRelease() = 0;

private:
    void StepCurrentState();
    bool IsInputIdleCurrent() const;

    IngameStateBase* current_ = nullptr;
    std::array<std::unique_ptr<IngameStateBase>, kIngameStateCount> states_;
    IngameStateBase* inputIdle_ = nullptr;
    IngameStateInputIdle* stageInputIdle_ = nullptr;
    IInputIdleRequests* inputIdleRequests_ = nullptr;
    IngameStateRefs refs_;
    bool settledBoard_ = false;
};

}  // namespace kx
