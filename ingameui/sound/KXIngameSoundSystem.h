#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "boardview/feedback/IIngameSoundSystem.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "foundation/sound/IngameSoundType.h"
#include "foundation/sound/players/KXSoundMultiEffectPlayer.h"

namespace kx {

// Plays the short sounds of the puzzle and the field by game-level kind, each sound id at most once per
// m_SoundNextPlayDelayTime seconds of game time, and raw sound ids at once or after a delay in game time.
class KXIngameSoundSystem final : public engine::Cloneable<KXIngameSoundSystem>, public IIngameSoundSystem {
public:
    static constexpr const char* kIngameNodeName = "IngameSoundSystem";
    static constexpr const char* kFieldNodeName = "FieldSoundSystem";
    static constexpr int kCachedSources = 25;

    struct SoundThrottleEntry {
        bool alwaysPlay = false;
        std::uint32_t soundId = 0;
        float lastPlayTime = 0;
    };
    struct DelayedSound {
        std::uint32_t soundId = 0;
        float delay = 0;
        float elapsed = 0;
    };

    KXIngameSoundSystem() = default;
    KXIngameSoundSystem(const KXIngameSoundSystem&) : Cloneable() {}

    bool Initialize();
    void Release();
    bool PlaySound(IngameSoundType type);
    void PlaySound(std::uint32_t soundId);
    void PlaySound(std::uint32_t soundId, float delay);
    void Play(IngameSoundType type) override { PlaySound(type); }

    KXSoundMultiEffectPlayer* GetPlayer() const { return player_.Get(); }
    int GetPendingCount() const { return static_cast<int>(delayed_.size()); }
    bool IsInitialized() const { return initialized_; }

    void Update() override { PlayQueued(); }

private:
    void PlayQueued();

    bool initialized_ = false;
    engine::Ref<KXSoundMultiEffectPlayer> player_;
    std::unordered_map<std::uint32_t, SoundThrottleEntry> throttle_;
    std::vector<DelayedSound> delayed_;
};

}  // namespace kx
