#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/kinds/BoardPoint.h"
#include "engine/Math.h"
#include "ingame/states/UseGoldPlace.h"

namespace kx {

class BoardCell;

// The reason sent with a gold payment.
// What the input state asks of the board view, the in-game screen, the popups and the local server, which sit
// above the in-game logic; the composition root implements it.
class IInputIdleServices {
public:
    using AnswerCallback = std::function<void(bool)>;
    // Confirmed or not, the chosen skill and where its icon flew to.
    using SkillChoiceCallback =
        std::function<void(bool confirmed, std::uint32_t skillUID, engine::Vec3 target)>;

    virtual ~IInputIdleServices() = default;
    // Stops the possible-swap animations on the board.
    virtual void StopPossibleSwapHints() = 0;
    // The UseGoldBoxQuestion popup; it reads the player's gold itself and refuses when it is short.
    virtual void ShowUseGoldBoxQuestion(std::int32_t boxUseCount, std::int32_t priceCount, std::int32_t price,
                                        AnswerCallback answer) = 0;
    virtual bool IsUseGoldBoxQuestionShown() const = 0;
    virtual void CloseUseGoldBoxQuestion() = 0;
    // The SkillSelect popup with those candidates.
    virtual void ShowSkillSelect(engine::Vec3 start, const std::vector<std::uint32_t>& candidates,
                                 SkillChoiceCallback choice) = 0;
    // Sends UseGold to the local server; the answer is not used.
    virtual void UseGold(UseGoldPlace place, std::int32_t amount) = 0;

    // Settles the item use with the local server (a stored item is consumed, a free one is not) and then
    // hands it to the state machine's ExecuteItem. Targets are (-1, -1) when the skill has none.
    virtual void SendExecuteItem(const std::string& playerId, std::uint32_t itemUID, BoardPoint target1,
                                 BoardPoint target2) = 0;
    virtual void OpenInAppShop(std::uint32_t itemUID) = 0;

    // The in-game screen's block-select mode for that item's skill: item info and cancel button shown, skill
    // cancel button and no-match locker hidden.
    virtual void StartBlockSelectMode(std::uint32_t itemUID, bool immediate) = 0;
    // Leaves the block-select mode and enables all block colliders again.
    virtual void EndBlockSelectMode() = 0;
    virtual void SetGrayMode(const std::vector<BoardCell*>& cells) = 0;
    virtual void ClearGrayMode(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1) = 0;
    // The selected-block highlight of a tap or a first skill target.
    virtual void HighlightBlock(BoardPoint position) = 0;
    virtual void StopBlockHighlight() = 0;
    // The balloon of the building that the cell's merge level stands for.
    virtual void ShowBuildingBalloon(const BoardCell& cell) = 0;
    // A message that hides itself, shown at the origin even over other popups.
    virtual void ShowSelfHidingMessage(const std::string& text) = 0;
    virtual engine::Vec3 GetItemIconWorldPos(std::uint32_t itemUID) const = 0;
    virtual engine::Vec3 GetBlockWorldPos(std::uint32_t blockId) const = 0;
};

}  // namespace kx
