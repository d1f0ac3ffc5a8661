/*
 * Measures and scales samples and stores them as a WAV file. WriteWav builds the complete file in
 * memory, a 44-byte header followed by the samples, before it touches the disk. Failures to write
 * or rename are returned as false with a message in `error`, which must then point to a string.
 */
#include "engine/audio/synth/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <system_error>

namespace engine::audio::synth {

namespace {

// Appends the low `count` bytes, lowest first, whatever the host's byte order: 44100 in four bytes
// becomes 44 AC 00 00.
void PutLittle(std::string& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

float Wave::Peak() const {
    float peak = 0;
    for (float sample : samples) {
        peak = std::max(peak, std::fabs(sample));
    }
    return peak;
}

void Wave::Normalise(float peak) {
    const float loudest = Peak();
    // Silence has no peak to divide by.
    if (loudest <= 0) {
        return;
    }
    const float scale = peak / loudest;
    for (float& sample : samples) {
        sample *= scale;
    }
}

bool WriteWav(const Wave& wave, const std::filesystem::path& file, std::string* error) {
    const auto dataBytes = static_cast<std::uint32_t>(wave.samples.size() * 2);
    const auto channels = static_cast<std::uint32_t>(wave.channels);
    const auto rate = static_cast<std::uint32_t>(wave.sampleRate);
    std::string bytes = "RIFF";
    // The RIFF size leaves out its own first 8 bytes, so 36 of the 44 header bytes count.
    PutLittle(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    PutLittle(bytes, 16, 4);
    PutLittle(bytes, 1, 2);  // PCM
    PutLittle(bytes, channels, 2);
    PutLittle(bytes, rate, 4);
    // Bytes per second, then bytes per frame: stereo at 44100 gives 176400 and 4.
    PutLittle(bytes, rate * channels * 2, 4);
    PutLittle(bytes, channels * 2, 2);
    PutLittle(bytes, 16, 2);
    bytes += "data";
    PutLittle(bytes, dataBytes, 4);
    bytes.reserve(bytes.size() + dataBytes);
    for (float sample : wave.samples) {
        // Clamping first makes loud mixes clip at 32767 instead of wrapping to the opposite sign.
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        PutLittle(bytes, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)) & 0xFFFF, 2);
    }
    std::error_code code;
    std::filesystem::create_directories(file.parent_path(), code);
    std::filesystem::path temporary = file;
    temporary += ".part";
    {
        // The enclosing block closes the stream before the rename, which some platforms refuse for
        // an open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            *error = "cannot write " + temporary.string();
            return false;
        }
    }
    std::filesystem::rename(temporary, file, code);
    if (code) {
        *error = "cannot rename " + temporary.string() + ": " + code.message();
        return false;
    }
    return true;
}

}  // namespace engine::audio::synth
