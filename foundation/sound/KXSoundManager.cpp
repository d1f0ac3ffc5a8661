/*
 * Cross-fades music between two looping sources, plays interface one-shots and locks sound ids
 * against quick repeats. Awake creates the listener and the sources, so it has to run before
 * anything can sound. PlayBGM turns the current music record into the fading one, swaps the
 * sources and starts the new music at volume 0; Update then moves both volumes on game time. The
 * records current_ and fading_ each name the source they play on, and the path given to PlayBGM is
 * the key by which later calls find a music.
 */
#include "foundation/sound/KXSoundManager.h"

#include "engine/Destroy.h"
#include "engine/audio/AudioListener.h"
#include "engine/ui/UICamera.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/sound/SoundPriority.h"
#include "foundation/time/TimeHelper.h"

namespace kx {

using engine::audio::AudioSource;

namespace {

constexpr float kThrottleSeconds = 1.0f;

}  // namespace

// A copy is a fresh manager: sources, listener and music belong to the original's node.
KXSoundManager::KXSoundManager(const KXSoundManager& other)
    : Cloneable(other), bgmMute_(other.bgmMute_), uiMute_(other.uiMute_) {}

void KXSoundManager::Awake() {
    engine::Node* listener = engine::Node::Create("Listener");
    listener->AddComponent<engine::audio::AudioListener>();
    listener->SetSurviveSceneLoad(true);
    listener_ = listener;
    if (!oneShot_) {
        oneShot_ = AddSource(false);
    }
    for (int i = 0; i < 2; ++i) {
        AudioSource* music = AddSource(true);
        // A mute set or copied before Awake exists only as a flag, and this is where it reaches
        // the new sources.
        music->SetMute(bgmMute_);
        musicSources_.emplace_back(music);
    }
    // back_ stays empty until the first change of music, when PlayBGM moves the front source
    // there.
    front_ = musicSources_.front();
}

AudioSource* KXSoundManager::AddSource(bool loop) {
    auto* source = GetNode().AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->loop = loop;
    return source;
}

// With two sources this answers the one that is not playing the current music. An empty list, as
// after Clear, gives an empty reference, which callers check before use.
engine::Ref<AudioSource> KXSoundManager::OtherMusicSource(const AudioSource* source) const {
    for (const auto& music : musicSources_) {
        if (music.Get() != source) {
            return music;
        }
    }
    return {};
}

KXSoundManager::SoundFade KXSoundManager::NewFade(std::string name, ClipPtr clip, float volume,
                                                  engine::Ref<AudioSource> source) {
    SoundFade fade;
    fade.Name = std::move(name);
    fade.Clip = std::move(clip);
    fade.Volume = volume;
    fade.StartTime = TimeHelper::GetTime();
    fade.Length = FadeInOutTime;
    fade.Source = std::move(source);
    return fade;
}

void KXSoundManager::PlayBGM(const std::string& path, float volume) {
    ClipPtr clip = GetClip(path);
    if (current_) {
        // The same clip object: not even an unfinished fade-in is touched. Two missing clips count
        // as the same.
        if (current_->Clip == clip) {
            return;
        }
        // A settled music fades out from its full volume. If a fade-out is still running, the
        // level its source has now is taken instead: at volume 0.8, halfway through the fade-in,
        // that is 0.4, which avoids a jump up to 0.8.
        float fadeFrom = current_->Volume;
        if (fading_) {
            // The previous fade-out is cut off; the current music fades from where it is now.
            if (AudioSource* back = back_.Get()) {
                back->Stop();
            }
            fading_.reset();
            AudioSource* source = current_->Source.Get();
            fadeFrom = source != nullptr ? source->GetVolume() : 0.0f;
        }
        // The order matters: the old front is saved as back before the swap, so that the fading
        // record below gets the source its music really plays on.
        back_ = front_;
        front_ = OtherMusicSource(front_.Get());
        fading_ = NewFade(current_->Name, current_->Clip, fadeFrom, back_);
    }
    // Replaces the record only after its name and clip have been copied into fading_.
    current_ = NewFade(path, clip, volume, front_);
    if (AudioSource* front = front_.Get()) {
        front->clip = clip;
        // Starts silent; AdvanceFades raises the volume from the next Update on.
        front->SetVolume(0);
        front->priority = SoundPriority::Of(SoundType::BGM);
        // Music without a recording stays silent, as a one-shot without one does.
        if (clip) {
            front->Play();
        }
    }
}

void KXSoundManager::StopBGM(std::string_view path) {
    // Stopping the current music also ends the one fading out beneath it, so nothing is left
    // sounding. If the path names only the fading music, the current one plays on.
    if (current_ && current_->Name == path) {
        if (fading_) {
            if (AudioSource* source = fading_->Source.Get()) {
                source->Stop();
            }
            fading_.reset();
        }
        if (AudioSource* source = current_->Source.Get()) {
            source->Stop();
        }
        current_.reset();
    } else if (fading_ && fading_->Name == path) {
        if (AudioSource* source = fading_->Source.Get()) {
            source->Stop();
        }
        fading_.reset();
    }
}

void KXSoundManager::StopBGM() {
    // Goes through the sources and not the records, so a source that neither record refers to is
    // stopped as well.
    for (const auto& music : musicSources_) {
        if (AudioSource* source = music.Get()) {
            source->Stop();
        }
    }
    current_.reset();
    fading_.reset();
}

// Holds only the source. The fade is timed by game time and keeps running during the pause.
void KXSoundManager::PauseBGM(std::string_view path) {
    for (const auto* fade : {&current_, &fading_}) {
        if (*fade && (*fade)->Name == path) {
            if (AudioSource* source = (*fade)->Source.Get()) {
                source->Pause();
            }
        }
    }
}

void KXSoundManager::ResumeBGM(std::string_view path) {
    for (const auto* fade : {&current_, &fading_}) {
        if (*fade && (*fade)->Name == path) {
            if (AudioSource* source = (*fade)->Source.Get()) {
                source->UnPause();
            }
        }
    }
}

void KXSoundManager::BGMVolume(std::string_view path, float volume) {
    if (current_ && current_->Name == path) {
        if (AudioSource* front = front_.Get()) {
            // Changes the source but not the record's Volume, so a later fade-out may still start
            // from the volume given to PlayBGM.
            front->SetVolume(volume);
        }
    }
}

float KXSoundManager::GetBGMVolume(std::string_view path) const {
    if (current_ && current_->Name == path) {
        if (const AudioSource* front = front_.Get()) {
            return front->GetVolume();
        }
    }
    return 0.0f;
}

// Keeps the record, unlike StopBGM, so that PlayCurrBGM can start the same music again. Until then
// PlayBGM with the same clip returns early and stays silent.
void KXSoundManager::StopCurrBGM() {
    if (AudioSource* source = current_ ? current_->Source.Get() : nullptr) {
        source->Stop();
    }
}

void KXSoundManager::PauseCurrBGM() {
    if (AudioSource* source = current_ ? current_->Source.Get() : nullptr) {
        source->Pause();
    }
}

void KXSoundManager::PlayCurrBGM() {
    if (AudioSource* source = current_ && current_->Clip ? current_->Source.Get() : nullptr) {
        source->Play();
    }
}

void KXSoundManager::ResumeCurrBGM() {
    if (AudioSource* source = current_ ? current_->Source.Get() : nullptr) {
        source->UnPause();
    }
}

bool KXSoundManager::IsPlayBGM(const ClipPtr& clip) const {
    // Compares paths, so a reloaded clip object still matches. The answer comes from the record
    // alone and stays true while the music is paused.
    return current_ && clip && current_->Clip && current_->Clip->GetPath() == clip->GetPath();
}

void KXSoundManager::PlayUIOneShot(std::string_view path, float volume) {
    ClipPtr clip = GetClip(path);
    AudioSource* source = oneShot_.Get();
    if (!clip || source == nullptr) {
        return;
    }
    source->priority = SoundPriority::Of(SoundType::UI);
    // Muting works through the factor 0 here, which is why SetUIMute has nothing to restore when
    // the mute is lifted.
    source->PlayOneShot(clip, volume * MasterUIVolume());
}

void KXSoundManager::StopAudio2DSource() {
    if (AudioSource* source = oneShot_.Get()) {
        source->Stop();
    }
}

KXSoundManager::ClipPtr KXSoundManager::GetClip(std::string_view path) {
    const std::string key(path);
    if (auto found = clips_.find(key); found != clips_.end()) {
        return found->second;
    }
    ClipPtr clip = ResourceCache::Load<engine::audio::AudioClip>(key);
    // Only found clips are stored; a null entry would make a failed load permanent until Clear.
    if (clip) {
        clips_.emplace(key, clip);
    }
    return clip;
}

bool KXSoundManager::RegistPlaySound(const SoundRow* row) {
    // A refused call leaves the running lock as it is, so repeated requests cannot extend it. An
    // id started at time 10 is free again after the first Update at 11 or later.
    if (row == nullptr || throttles_.contains(row->UID)) {
        return false;
    }
    throttles_.emplace(row->UID, SoundThrottleTimer(row->UID, kThrottleSeconds));
    return true;
}

void KXSoundManager::SetBGMMute(bool mute) {
    bgmMute_ = mute;
    for (const auto& music : musicSources_) {
        if (AudioSource* source = music.Get()) {
            source->SetMute(mute);
        }
    }
}

void KXSoundManager::SetUIMute(bool mute) {
    uiMute_ = mute;
    if (AudioSource* source = mute ? oneShot_.Get() : nullptr) {
        source->StopOneShots();
    }
}

engine::Transform* KXSoundManager::ListenerTransform() const {
    if (engine::Node* listener = listener_.Get()) {
        return &listener->GetTransform();
    }
    if (engine::ui::UICamera* camera = engine::ui::UICamera::GetMain()) {
        return &camera->GetTransform();
    }
    return nullptr;
}

void KXSoundManager::Clear() {
    clips_.clear();
    throttles_.clear();
    if (engine::Node* listener = listener_.Get()) {
        // The listener is a node of its own that survives scene loads, so it would outlive the
        // manager if it were not destroyed here.
        engine::DestroyImmediate(listener);
    }
    listener_.Reset();
    front_.Reset();
    back_.Reset();
    musicSources_.clear();
}

void KXSoundManager::Update() {
    AdvanceFades();
    AdvanceThrottles();
}

void KXSoundManager::AdvanceFades() {
    const float now = TimeHelper::GetTime();
    if (fading_) {
        AudioSource* source = fading_->Source.Get();
        // The length is tested first, so a FadeInOutTime of 0 ends the fade at once and never
        // reaches the division below.
        if (fading_->Length <= 0 || now > fading_->StartTime + fading_->Length) {
            if (source != nullptr) {
                source->SetVolume(0);
                source->Stop();
            }
            fading_.reset();
        } else {
            // Falls in a straight line: from 0.8 over a length of 2, the level after 0.5 is (1 -
            // 0.25) * 0.8 = 0.6.
            fading_->Level = (1.0f - (now - fading_->StartTime) / fading_->Length) * fading_->Volume;
            if (source != nullptr) {
                source->SetVolume(fading_->Level);
            }
        }
    }
    // Once finished, the volume is no longer written each frame, which lets a value set through
    // BGMVolume last.
    if (current_ && !current_->Finished) {
        if (current_->Length > 0 && now <= current_->StartTime + current_->Length) {
            // The mirror of the fade-out: towards 0.8 over a length of 2, the level after 0.5 is
            // 0.25 * 0.8 = 0.2.
            current_->Level = (now - current_->StartTime) / current_->Length * current_->Volume;
        } else {
            current_->Finished = true;
            current_->Level = current_->Volume;
        }
        if (AudioSource* source = current_->Source.Get()) {
            source->SetVolume(current_->Level);
        }
    }
}

void KXSoundManager::AdvanceThrottles() {
    for (auto& [uid, timer] : throttles_) {
        timer.Tick();
        if (timer.IsFinished()) {
            // Ids are only collected here and erased after the loop, because erasing the entry
            // being visited would invalidate the loop's iterator.
            finished_.push_back(uid);
        }
    }
    for (uint32_t uid : finished_) {
        throttles_.erase(uid);
    }
    finished_.clear();
}

}  // namespace kx
