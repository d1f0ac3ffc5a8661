#pragma once

#include "ingameui/popups/services/ISoundOptionAccess.h"

namespace kx {

// The in-game popups' sound option over the process's option store; without a store the defaults.
class OptionSoundAccess final : public ISoundOptionAccess {
public:
    SoundOption GetSoundOption() const override;
    void SetSoundOption(const SoundOption& option) override;
};

}  // namespace kx
