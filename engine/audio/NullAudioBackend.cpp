/*
 * Simulates playback against the scaled game clock. `Play` records the request and gives it a
 * channel with a fixed end time; nothing runs in between, and `IsPlaying` compares the clock with
 * that end when asked. A time scale of 0 therefore keeps sounds playing. Channel numbers count up
 * and are not handed out again after a stop.
 */
#include "engine/audio/NullAudioBackend.h"

#include <SDL.h>

#include <limits>

#include "engine/Time.h"
#include "engine/audio/AudioClip.h"

namespace engine::audio {

int NullAudioBackend::Play(const PlayRequest& request) {
    played_.push_back(
        {request.clip->GetPath(), request.volume, request.priority, request.loop, request.oneShot});
    const float length = request.clip->GetLength();
    // A 2-second clip started at time 10 ends at 12; infinity makes the comparison in `IsPlaying`
    // hold until the channel is stopped.
    const double end = request.loop || length <= 0 ? std::numeric_limits<double>::infinity()
                                                   : Time::GetTimePrecise() + length;
    channels_[next_] = {end};
    return next_++;
}

void NullAudioBackend::Stop(int channel) {
    channels_.erase(channel);
}

void NullAudioBackend::SetPaused(int channel, bool paused) {
    if (auto it = channels_.find(channel); it != channels_.end()) {
        it->second.paused = paused;
    }
}

void NullAudioBackend::SetVolume(int channel, float volume) {}

bool NullAudioBackend::IsPlaying(int channel) const {
    auto it = channels_.find(channel);
    return it != channels_.end() && !it->second.paused && Time::GetTimePrecise() < it->second.endTime;
}

std::size_t NullAudioBackend::SoundingCount() const {
    std::size_t count = 0;
    for (const auto& [channel, state] : channels_) {
        // Finished channels stay in the map until stopped, so its size would count too many.
        count += IsPlaying(channel) ? 1 : 0;
    }
    return count;
}

bool NullAudioBackend::Decode(const std::string& file, AudioClip& clip, std::string* error) {
    // The length is known for WAV files; other formats play with an unknown length.
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(file.c_str(), &format, &buffer, &bytes)) {
        // A frame is one sample for each channel: 16-bit stereo takes 16 / 8 * 2 = 4 bytes, so
        // 176400 bytes at 44100 Hz last 1 second.
        const int frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
        clip.SetLength(
            frameBytes > 0 && format.freq > 0 ? static_cast<float>(bytes) / frameBytes / format.freq : 0);
        SDL_FreeWAV(buffer);
    }
    return true;
}

}  // namespace engine::audio
