#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "board/kinds/BoardPoint.h"
#include "engine/Math.h"
#include "ingame/commands/IngameCommand.h"
#include "ingame/input/TurnRule.h"
#include "ingame/states/IInputIdleRequests.h"
#include "ingame/states/IngameStateBase.h"

namespace kx {

class BoardCell;
class IInputIdleServices;
class IngameItemSlot;
class IngamePlayer;
class IngameSkillSlot;

enum class SkillBoxType : std::int32_t { GoldBox = 0, PresentBox = 1 };

// The state in which the player makes the move of a turn: exactly one swap, item use or box skill per turn,
// each recorded as a command. Swaps tried while the previous move still plays out only show a preview. While
// a resumed stage is replayed, the move comes from the replay queue instead.
class IngameStateInputIdle final : public IngameStateBase, public IInputIdleRequests {
public:
    // The view, popups and server side; without them there are no hints, boxes, item uses or taps.
    void SetServices(IInputIdleServices* services) { services_ = services; }
    IInputIdleServices* Services() const { return services_; }

    void SwapBlock(std::uint32_t blockId1, std::uint32_t blockId2) override;
    void SrcSelectSwapBlock(std::uint32_t blockId) override;
    void SelectBlock(std::uint32_t blockId) override;
    void SelectItem(std::uint32_t itemUID) override;
    void CancelSelectBlockMode() override;
    void RequestSwap(BoardPoint cell1, BoardPoint cell2) override { ExecuteSwap(cell1, cell2); }
    void ExecuteItem(std::uint32_t itemUID, BoardPoint cell1, BoardPoint cell2) override {
        UseItem(itemUID, cell1, cell2);
    }
    void SelectSkillByGoldBox(std::int32_t price) override;

    bool TrySwap(std::uint32_t blockId1, std::uint32_t blockId2);
    bool ExecuteSwap(BoardPoint from, BoardPoint to);
    bool ExecuteCommand(const IngameCommand* command);
    // Targets are (-1, -1) when the skill has none.
    bool UseItem(std::uint32_t itemUID, BoardPoint target1, BoardPoint target2);
    bool SelectItemTarget(std::uint32_t blockId);
    bool TapSwap(std::uint32_t blockId);
    bool ShowBuildingInfo(std::uint32_t blockId);
    // Opens one triggered present box; false when none is triggered or its replayed command failed.
    bool SelectSkillByPresentBoxPlayer();
    // Bought items that arrive while another state is current (cash shop).
    bool AddBoughtItems(std::uint32_t itemUID, std::int32_t count, IngameCommandType type);
    // Bought items that arrive while this state is current; the turn goes on without a move.
    bool AddBoughtItemsEndTurn(std::uint32_t itemUID, std::int32_t count);

    bool IsAwaitingChoice() const { return awaitingChoice_; }
    bool AreHintsOn() const { return hintsOn_; }
    std::uint32_t GetSelectedItemUID() const { return selectedItemUID_; }
    std::uint32_t GetTargetBlockId() const { return targetBlockId_; }
    std::uint32_t GetTapBlockId() const { return tapBlockId_; }

protected:
    bool OnInit() override { return true; }
    void OnRelease() override {}
    bool OnEnter(const IngameStateParam* param) override;
    void OnExit() override;
    void OnStep() override;
    void OnTick() override;

private:
    IngamePlayer* CurrentPlayer() const;
    bool IsInputOpen() const;
    bool IsMoveAllowed() const;
    bool IsPlayerAutoPlay() const;
    bool IsSwappablePosition(BoardPoint point, const BoardCell& cell) const;

    // The item slot and the skill it carries; false when either is missing.
    bool FindItemSkill(std::uint32_t itemUID, IngameItemSlot*& item, IngameSkillSlot*& skill) const;
    bool IsTargetCandidate(const IngameSkillSlot& skill, const BoardCell& cell) const;
    void SendExecuteItem(std::uint32_t itemUID, bool immediate);
    bool EnterBlockSelectMode(const IngameSkillSlot& skill, std::uint32_t itemUID, bool immediate);
    void WarnOnBlock(const BoardCell& cell);
    void ClearTapSelection();
    void SelectTapBlock(const BoardCell& cell);

    void ReserveSwap(std::uint32_t blockId1, std::uint32_t blockId2);
    void AcceptSwap(BoardPoint from, BoardPoint to, const BoardCell& cell1, const BoardCell& cell2);
    void EndInput(TurnRule rule);
    void PushCommand(IngameCommandType type, std::uint32_t arg1, std::uint32_t arg2, std::uint32_t arg3);
    void FailResume();

    void RestartHints();
    void StopHints();
    void TickHints();
    // Whether any swap matches. For the automatic player about to choose its move, the possible swaps
    // themselves answer, which the finder keeps for the choice that follows: the same answer, one search.
    bool HasPossibleMove(bool autoPlayerChoosing) const;
    // The current player when it plays automatically and may choose now, else none.
    IngamePlayer* AutoPlayerAboutToChoose() const;
    void LetAutoPlayerChoose(IngamePlayer& player);
    // A tutorial step waits for what the player does by hand (anything but the next ready input): the
    // automatic player waits for it too, so the step's own action (the guided swap, the item) is what the
    // player makes.
    bool IsTutorialStepForTheHand() const;

    void ShowUseGoldBoxQuestion();
    void OnGoldBoxAnswer(bool yes);
    void ShowSelectSkillUI(SkillBoxType boxType, engine::Vec3 position, std::int32_t price);
    void UseBoxSkill(std::uint32_t skillUID, engine::Vec3 position, SkillBoxType boxType);
    void LogStageEvent(const char* name) const;

    // What TrySwap found of the swap it requests, while the request runs: the state machine hands the
    // request straight back to ExecuteSwap, which would ask the finder the same of the same board again.
    // Kept with the board's epoch and change count it was found at.
    struct CheckedSwap {
        BoardPoint From;
        BoardPoint To;
        std::uint64_t Epoch = 0;
        std::uint64_t Count = 0;
        bool Merges = false;
        bool Matches = false;
    };
    std::optional<CheckedSwap> checkedSwap_;

    IInputIdleServices* services_ = nullptr;
    bool hintsOn_ = true;
    float hintDelay_ = 0.0f;
    float hintClock_ = 0.0f;
    float lastWarningTime_ = 0.0f;
    bool awaitingChoice_ = false;
    std::uint32_t targetBlockId_ = 0;
    std::uint32_t selectedItemUID_ = 0;
    std::uint32_t tapBlockId_ = 0;
    std::vector<BoardCell*> targetCells_;
    std::vector<BoardCell*> grayCells_;
    std::vector<BoardCell*> presentBoxCells_;
};

}  // namespace kx
