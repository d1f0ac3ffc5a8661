#pragma once

#include "foundation/sound/SoundType.h"

namespace kx {

// Audio source priority by sound type; lower is more important.
class SoundPriority {
public:
    static constexpr int Of(SoundType type) {
        switch (type) {
            case SoundType::BGM:
                return 50;
            case SoundType::UI:
                return 150;
            default:
                return 128;
        }
    }
};

}  // namespace kx
