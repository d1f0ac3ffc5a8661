#pragma once

namespace kx {

// The player's stored sound option as the in-game popups read and change it; the local option store of
// the server layer implements it (registered through SingletonHelper).
class ISoundOptionAccess {
public:
    struct SoundOption {
        bool MasterBGMMute = false;
        bool SFXMute = false;
    };

    virtual ~ISoundOptionAccess() = default;
    virtual SoundOption GetSoundOption() const = 0;
    // Stores, saves and announces the new option.
    virtual void SetSoundOption(const SoundOption& option) = 0;
};

}  // namespace kx
