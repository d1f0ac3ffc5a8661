#pragma once

namespace kx {

class ScriptedAdNetwork;

// Puts the ads together for a running game: the stand-in network played by the build settings' fill
// plan, the ads manager on it, and the ads service on the manager, the input locker, toasts and player.
class AdsWiring {
public:
    // After the input locker exists; the ads manager starts the network on its first frame.
    static void Install();
    // Drops the manager, the network and every link; safe without Install.
    static void Release();
    // The installed network (tests look at what it was asked); none when not installed.
    static ScriptedAdNetwork* Network();
};

}  // namespace kx
