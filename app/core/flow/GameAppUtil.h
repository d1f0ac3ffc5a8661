#pragma once

#include <string>

namespace kx {

// App-wide flow helpers that run on the scene framework manager: back to the intro, and timed input locks.
class GameAppUtil {
public:
    static constexpr const char* kQueueNextSceneLock = "QueueNextScene";

    // From any other scene: once no load runs, switches to the intro with the intro loading view. In the
    // intro: restarts its log-in. Nothing without a manager.
    static void ReturnToIntro();
    // Locks input under the name for that many seconds of game time; nothing without a manager or locker.
    static void LockInputForSeconds(const std::string& lockName, float seconds);
};

}  // namespace kx
