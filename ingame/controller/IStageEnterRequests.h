#pragma once

#include <cstdint>
#include <functional>

namespace kx {

// The stage-enter requests of a restart to the local game server. The answer carries its success and the
// field level the server entered.
class IStageEnterRequests {
public:
    using Callback = std::function<void(bool success, std::int32_t fieldLevel)>;

    virtual ~IStageEnterRequests() = default;
    virtual void EnterNormalStage(std::int32_t fieldLevel, Callback callback) = 0;
    virtual void EnterNormalRandomStage(std::int32_t fieldLevel, Callback callback) = 0;
};

}  // namespace kx
