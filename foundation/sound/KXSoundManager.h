#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "foundation/sound/SoundRow.h"
#include "foundation/sound/SoundThrottleTimer.h"

namespace engine {
class Transform;
}

namespace kx {

// The process-wide sound service (SingletonHelper<KXSoundManager>): the scene's listener, one source for
// interface one-shots and two looping music sources that cross-fade when the music changes. Clips are
// cached by path; a sound id may start only once per second of game time.
class KXSoundManager : public engine::Cloneable<KXSoundManager> {
public:
    using ClipPtr = std::shared_ptr<engine::audio::AudioClip>;

    static inline float FadeInOutTime = 2.0f;

    // A music that plays (fading in) or fades out.
    struct SoundFade {
        // The clip path the music was started with; operations address the music by it.
        std::string Name;
        ClipPtr Clip;
        // Current music: its full volume. Fading music: the volume it fades out from.
        float Volume = 0;
        float Level = 0;
        float StartTime = 0;
        float Length = 0;
        engine::Ref<engine::audio::AudioSource> Source;
        bool Finished = false;
    };

    KXSoundManager() = default;
    KXSoundManager(const KXSoundManager& other);

    void PlayBGM(const std::string& path, float volume);
    // Stops the music of that path at once, with no fade.
    void StopBGM(std::string_view path);
    void StopBGM();
    void PauseBGM(std::string_view path);
    void ResumeBGM(std::string_view path);
    // Overwritten again by a running fade-in.
    void BGMVolume(std::string_view path, float volume);
    float GetBGMVolume(std::string_view path) const;
    void StopCurrBGM();
    void PauseCurrBGM();
    void PlayCurrBGM();
    void ResumeCurrBGM();
    bool IsPlayBGM(const ClipPtr& clip) const;

    void PlayUIOneShot(std::string_view path, float volume);
    void StopAudio2DSource();
    // Cached clip of the path; none when there is none (asked for again next time).
    ClipPtr GetClip(std::string_view path);

    // Takes the one-second lock of the row's sound id; false for none or while the id is locked.
    bool RegistPlaySound(const SoundRow* row);

    bool GetBGMMute() const { return bgmMute_; }
    // Also silences the music that plays now.
    void SetBGMMute(bool mute);
    bool GetUIMute() const { return uiMute_; }
    // Later one-shots play at volume 0; the ones that sound now stop at once.
    void SetUIMute(bool mute);
    float MasterUIVolume() const { return uiMute_ ? 0.0f : 1.0f; }

    // The listener's transform; with the listener gone, the main UI camera's; none without either.
    engine::Transform* ListenerTransform() const;

    // Before the manager is destroyed: forgets clips, locks, the listener and the music sources.
    void Clear();

    const std::optional<SoundFade>& GetCurrentMusic() const { return current_; }
    const std::optional<SoundFade>& GetFadingMusic() const { return fading_; }
    engine::audio::AudioSource* GetFrontSource() const { return front_.Get(); }
    engine::audio::AudioSource* GetBackSource() const { return back_.Get(); }
    engine::audio::AudioSource* GetOneShotSource() const { return oneShot_.Get(); }
    const std::vector<engine::Ref<engine::audio::AudioSource>>& GetMusicSources() const {
        return musicSources_;
    }

    void Awake() override;
    void Update() override;

private:
    engine::audio::AudioSource* AddSource(bool loop);
    engine::Ref<engine::audio::AudioSource> OtherMusicSource(const engine::audio::AudioSource* source) const;
    static SoundFade NewFade(std::string name, ClipPtr clip, float volume,
                             engine::Ref<engine::audio::AudioSource> source);
    void AdvanceFades();
    void AdvanceThrottles();

    std::unordered_map<uint32_t, SoundThrottleTimer> throttles_;
    std::vector<uint32_t> finished_;
    std::unordered_map<std::string, ClipPtr> clips_;
    engine::Ref<engine::Node> listener_;
    engine::Ref<engine::audio::AudioSource> oneShot_;
    std::vector<engine::Ref<engine::audio::AudioSource>> musicSources_;
    engine::Ref<engine::audio::AudioSource> front_;
    engine::Ref<engine::audio::AudioSource> back_;
    bool bgmMute_ = false;
    bool uiMute_ = false;
    std::optional<SoundFade> current_;
    std::optional<SoundFade> fading_;
};

}  // namespace kx
