#pragma once

#include <cstdint>
#include <string>

#include "foundation/sound/SoundType.h"

namespace kx {

// One row of the sound table as the sound players read it. The tables layer fills these from its sound
// category; a player that writes Volume changes the row every player sees.
struct SoundRow {
    uint32_t UID = 0;
    std::string Name;
    kx::SoundType SoundType = kx::SoundType::BGM;
    // Resources path of the audio clip.
    std::string SoundClip;
    float Volume = 0;
    bool IsLoop = false;
};

}  // namespace kx
