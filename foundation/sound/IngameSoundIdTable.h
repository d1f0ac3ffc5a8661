#pragma once

#include <cstdint>

#include "foundation/sound/IngameSoundType.h"

namespace kx {

// Sound ids of the in-game sound kinds and of the scene musics.
class IngameSoundIdTable {
public:
    static constexpr uint32_t FieldBgmSoundId = 1538;
    static constexpr uint32_t IngameBgmSoundId = 1003523;
    static constexpr uint32_t DummyBgmSoundId = 189187;

    // 0 for None, MaxCount and any value that is no sound kind.
    static uint32_t GetSoundId(IngameSoundType type);
};

}  // namespace kx
