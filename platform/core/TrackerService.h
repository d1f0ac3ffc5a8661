#pragma once

namespace kx {

// Holds the game's trackers; none exist in this game.
class TrackerManager {
public:
    void Initialize() {}
    void Release() {}
};

// Start-up and shut-down of the tracker manager singleton.
class TrackerService {
public:
    static bool Initialize();
    static void Release();
};

}  // namespace kx
