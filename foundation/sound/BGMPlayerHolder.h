#pragma once

#include <cstdint>

namespace kx {

class KXSoundBGMPlayer;

// Keeps the one music player of the process alive across scenes, so that any code can start a music by
// sound id.
class BGMPlayerHolder {
public:
    // A new "BGMPlayer" node that survives scene loads, carrying the player.
    static void Init();
    // Forgets the player; its node is left alone.
    static void Release();
    // Nothing without a player; the table row, the one-second lock and the BGM type decide the rest.
    static void Play(uint32_t soundId);
    static KXSoundBGMPlayer* GetPlayer();
};

}  // namespace kx
