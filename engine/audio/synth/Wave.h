#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine::audio::synth {

// Sound as float samples in -1..1, interleaved when it has more than one channel.
struct Wave {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<float> samples;

    std::size_t Frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    float Seconds() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate); }
    float Peak() const;
    // Scales the whole sound so that its loudest sample reaches `peak`; silence stays silent.
    void Normalise(float peak);
};

// Writes 16-bit PCM WAV beside the target and renames it into place, so a reader never sees half a file.
bool WriteWav(const Wave& wave, const std::filesystem::path& file, std::string* error);

}  // namespace engine::audio::synth
