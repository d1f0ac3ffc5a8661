#pragma once

#include <algorithm>

namespace engine {

// The frame rate the program asks of the frame loop and how many display refreshes each presented
// frame waits for. The boot sets the rate; the developer tools change both while the game runs.
class FrameRate {
public:
    static constexpr int kMaxVSyncCount = 4;

    // -1: as fast as the loop runs.
    static int GetTargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int framesPerSecond) {
        targetFrameRate_ = framesPerSecond > 0 ? framesPerSecond : -1;
    }
    static int GetVSyncCount() { return vSyncCount_; }
    static void SetVSyncCount(int count) { vSyncCount_ = std::clamp(count, 0, kMaxVSyncCount); }

    static void Reset() {
        targetFrameRate_ = -1;
        vSyncCount_ = 1;
    }

private:
    static inline int targetFrameRate_ = -1;
    static inline int vSyncCount_ = 1;
};

}  // namespace engine
