#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Math.h"

namespace kx {

// The in-game popups opened the way their callers ask for them: the in-game screen's pause, the result
// state's level result and the input state's skill choice. Each answers false when no popup opened.
class IngamePopupRequests {
public:
    using Action = std::function<void()>;
    using SkillChoice = std::function<void(bool confirmed, std::uint32_t skillUid, engine::Vec3 target)>;

    // Restart and give-up are handed back as the popup's two actions; its own answers do nothing.
    static bool OpenPause(Action restart, Action giveUp);
    // Retry confirms, every other way out cancels.
    static bool OpenLevelResult(std::int32_t total, std::int32_t bonus, Action onConfirm, Action onCancel);
    // The pick answers (true, skill, where its item stood); the close button answers (false, 0, zero).
    static bool OpenSkillSelect(engine::Vec3 start, const std::vector<std::uint32_t>& candidates,
                                SkillChoice choice);
};

}  // namespace kx
