#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/Ref.h"
#include "foundation/sound/players/KXSoundPlayer.h"

namespace kx {

// Plays any row on a pool of audio sources of its own, so that many effects overlap. A source goes back
// to the pool once it has finished (one per frame).
class KXSoundMultiEffectPlayer : public engine::Cloneable<KXSoundMultiEffectPlayer, KXSoundPlayer> {
public:
    static constexpr int kCachedSourceCount = 25;

    // Editor test buttons: with the first set, each id of m_PlayID plays once.
    std::array<bool, 3> m_PlayButton{};
    std::array<int, 3> m_PlayID{};
    std::array<bool, 3> m_PlayState{};
    // Editor switch: destroys every source of the pool.
    bool m_Clear = false;

    KXSoundMultiEffectPlayer() = default;
    // A copy starts with an empty pool; the sources belong to the original's node.
    KXSoundMultiEffectPlayer(const KXSoundMultiEffectPlayer& other);

    float GetVolume() const override { return 0.0f; }
    void SetVolume(float volume) override {}

    // Adds kCachedSourceCount sources to the node and queues them for reuse.
    void Caching();

    size_t GetFreeCount() const { return free_.size(); }
    size_t GetPlayingCount() const { return playing_.size(); }

protected:
    void PlayData(const RowPtr& row, float volumeScale) override;
    void OnUpdatePlayer() override;

private:
    engine::audio::AudioSource* AddSource();
    void RecycleOne();
    void DestroySources();

    std::deque<engine::Ref<engine::audio::AudioSource>> free_;
    std::vector<engine::Ref<engine::audio::AudioSource>> playing_;
};

}  // namespace kx
