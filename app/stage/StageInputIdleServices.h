/*
 * Declares the input state's service interface as implemented for one scene; its only state is the
 * reference to that scene, so everything else is fetched when a call needs it.
 */
#pragma once

#include "ingame/states/IInputIdleServices.h"

namespace kx {

class SceneInGame;

// What the input state asks of the board view, the in-game screen, the popups and the local server, for
// the stage of one in-game scene.
class StageInputIdleServices final : public IInputIdleServices {
public:
    explicit StageInputIdleServices(SceneInGame& scene) : scene_(scene) {}

    void StopPossibleSwapHints() override;
    void ShowUseGoldBoxQuestion(std::int32_t boxUseCount, std::int32_t priceCount, std::int32_t price,
                                AnswerCallback answer) override;
    bool IsUseGoldBoxQuestionShown() const override;
    void CloseUseGoldBoxQuestion() override;
    void ShowSkillSelect(engine::Vec3 start, const std::vector<std::uint32_t>& candidates,
                         SkillChoiceCallback choice) override;
    // The place makes no difference: every amount is paid as a gold box payment.
    void UseGold(UseGoldPlace place, std::int32_t amount) override;
    // Does nothing if the player, the item or the state machine is not found. The item may run
    // only after this has returned, so a caller cannot take the return as proof of use.
    void SendExecuteItem(const std::string& playerId, std::uint32_t itemUID, BoardPoint target1,
                         BoardPoint target2) override;
    void OpenInAppShop(std::uint32_t itemUID) override;
    void StartBlockSelectMode(std::uint32_t itemUID, bool immediate) override;
    void EndBlockSelectMode() override;
    void SetGrayMode(const std::vector<BoardCell*>& cells) override;
    // The four bounds are not read; the board's active area is cleared whatever they say.
    void ClearGrayMode(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1) override;
    void HighlightBlock(BoardPoint position) override;
    void StopBlockHighlight() override;
    void ShowBuildingBalloon(const BoardCell& cell) override;
    void ShowSelfHidingMessage(const std::string& text) override;
    engine::Vec3 GetItemIconWorldPos(std::uint32_t itemUID) const override;
    engine::Vec3 GetBlockWorldPos(std::uint32_t blockId) const override;

private:
    // Not owned; the scene has to outlive this object.
    SceneInGame& scene_;
};

}  // namespace kx
