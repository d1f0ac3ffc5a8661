#pragma once

#include <cstdint>
#include <functional>

namespace kx {

// The stage-end requests to the local game server. The answer comes through the callback once what the
// stage earned is saved; the result flow goes on whatever the answer, so the callback carries none.
class IStageEndRequests {
public:
    using Callback = std::function<void()>;

    virtual ~IStageEndRequests() = default;
    virtual void EndNormalStage(std::int32_t fieldLevel, std::int32_t turnsUsed, std::int32_t rewardMaterial,
                                bool cleared, Callback callback) = 0;
    virtual void EndNormalRandomStage(std::int32_t rewardMaterial, bool cleared, Callback callback) = 0;
};

}  // namespace kx
