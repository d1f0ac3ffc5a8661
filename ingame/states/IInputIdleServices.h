#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Math.h"

namespace kx {

// The reason sent with a gold payment.
enum class UseGoldPlace : std::int32_t { GoldBox = 0 };

// What the input state asks of the board view, the popups and the local server, which sit above the
// in-game logic; the composition root implements it.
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
    // The SkillSelect popup with those candidates.
    virtual void ShowSkillSelect(engine::Vec3 start, const std::vector<std::uint32_t>& candidates,
                                 SkillChoiceCallback choice) = 0;
    // Sends UseGold to the local server; the answer is not used.
    virtual void UseGold(UseGoldPlace place, std::int32_t amount) = 0;
};

}  // namespace kx
