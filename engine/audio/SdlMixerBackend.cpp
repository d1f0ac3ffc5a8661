/*
 * Plays clips through SDL_mixer and hands out the mixer's own channel numbers. `Open` starts the
 * audio subsystem and then the device, and the destructor closes them in reverse. `Decode` stores
 * a mixer chunk in the clip, which `Play` later needs. Two pauses are kept apart, one per channel
 * and one for everything, and a sound runs only when neither holds it.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

namespace {

int MixerVolume(float volume) {
    // The mixer takes whole steps up to `MIX_MAX_VOLUME` (128), so 0.5 becomes 64.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::shared_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *error = std::string("cannot start SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        *error = std::string("cannot open the audio device: ") + Mix_GetError();
        // No object exists yet whose destructor would balance the subsystem start above.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(32);
    // The constructor is private, so `std::make_shared` cannot reach it.
    return std::shared_ptr<SdlMixerBackend>(new SdlMixerBackend());
}

SdlMixerBackend::~SdlMixerBackend() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerBackend::Play(const PlayRequest& request) {
    auto* chunk = static_cast<Mix_Chunk*>(request.clip->GetNative().get());
    if (!chunk) {
        return -1;
    }
    // The first -1 lets the mixer pick a free channel; a loop count of -1 repeats forever and 0
    // plays once.
    const int channel = Mix_PlayChannel(-1, chunk, request.loop ? -1 : 0);
    if (channel >= 0) {
        // The mixer reuses channel numbers, so a mark left by an earlier sound would pause this
        // one after the next global resume.
        paused_.erase(channel);
        Mix_Volume(channel, MixerVolume(request.volume));
        if (allPaused_) {
            Mix_Pause(channel);
        }
    }
    return channel;
}

void SdlMixerBackend::Stop(int channel) {
    paused_.erase(channel);
    Mix_HaltChannel(channel);
}

void SdlMixerBackend::SetPaused(int channel, bool paused) {
    if (paused) {
        paused_.insert(channel);
        Mix_Pause(channel);
    } else {
        paused_.erase(channel);
        // During a global pause only the mark is cleared; the channel resumes when
        // `SetAllPaused(false)` releases everything.
        if (!allPaused_) {
            Mix_Resume(channel);
        }
    }
}

void SdlMixerBackend::SetAllPaused(bool paused) {
    allPaused_ = paused;
    if (paused) {
        Mix_Pause(-1);
        return;
    }
    // Resumes every channel first, then pauses the marked ones again.
    Mix_Resume(-1);
    for (int channel : paused_) {
        Mix_Pause(channel);
    }
}

void SdlMixerBackend::SetVolume(int channel, float volume) {
    Mix_Volume(channel, MixerVolume(volume));
}

bool SdlMixerBackend::IsPlaying(int channel) const {
    // `Mix_Playing` also counts paused channels, so both checks are needed.
    return Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0;
}

bool SdlMixerBackend::Decode(const std::string& file, AudioClip& clip, std::string* error) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        *error = Mix_GetError();
        return false;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // The mixer converts chunks to the device's format on loading, so the length follows from the
    // device's figures, not the file's.
    const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    clip.SetLength(frameBytes > 0 && frequency > 0 ? static_cast<float>(chunk->alen) / frameBytes / frequency
                                                   : 0);
    // The deleter frees the chunk with the mixer's own call once its last owner lets go.
    clip.SetNative(std::shared_ptr<void>(chunk, [](void* p) { Mix_FreeChunk(static_cast<Mix_Chunk*>(p)); }));
    return true;
}

}  // namespace engine::audio
