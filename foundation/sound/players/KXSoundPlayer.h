#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "foundation/sound/SoundRow.h"
#include "foundation/sound/players/KXAudioPlayer.h"

namespace kx {

// Plays rows of the sound table by sound id: looks the row up, takes the sound manager's one-second
// lock (unless forced) and hands the row to the subclass, which decides how it is heard.
class KXSoundPlayer : public KXAudioPlayer {
public:
    using RowPtr = std::shared_ptr<SoundRow>;
    using ClipPtr = std::shared_ptr<engine::audio::AudioClip>;

    // Template setting: the sound id as decimal text.
    std::string m_SaveSoundID;

    // One start per id and frame.
    virtual void Play();
    virtual float GetVolume() const = 0;
    virtual void SetVolume(float volume) = 0;

    void Pause() { OnPause(); }
    void Resume() { OnResume(); }
    void Stop();

    uint32_t GetSoundID() const { return soundId_; }
    // Also writes the decimal text into m_SaveSoundID.
    void SetSoundID(uint32_t id);
    bool GetIsForcePlay() const { return forcePlay_; }
    // Bypasses the one-second lock.
    void SetIsForcePlay(bool force) { forcePlay_ = force; }

    // None while the sound table is not loaded or has no such row.
    static RowPtr FindSoundData(uint32_t id);
    // The sound manager's cached clip; without a manager straight from the resource loader.
    static ClipPtr LoadClip(std::string_view path);
    static float MasterVolume();

    void Awake() override;
    void Update() override { OnUpdatePlayer(); }

protected:
    KXSoundPlayer() = default;
    KXSoundPlayer(const KXSoundPlayer&) = default;

    virtual void OnInitPlayer() {}
    virtual void PlayData(const RowPtr& row, float volumeScale) = 0;
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnStop() {}
    virtual void OnUpdatePlayer() {}

    // Once, at the given volume and the type's priority; out of earshot (not 2D and the listener
    // farther than maxDistance) nothing plays.
    void PlayOneShotAt(engine::audio::AudioSource* source, const ClipPtr& clip, bool is2D, float volume,
                       float minDistance, float maxDistance, SoundType type);
    // The source's own clip at the row's volume and the type's priority.
    static void PlayOnSource(engine::audio::AudioSource* source, const ClipPtr& clip, const SoundRow& row);

private:
    int64_t lastPlayFrame_ = -1;
    uint32_t lastPlayedId_ = 0;
    uint32_t soundId_ = 0;
    bool forcePlay_ = false;
};

}  // namespace kx
