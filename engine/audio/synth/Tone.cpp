/*
 * Synthesises tones straight into a float buffer. RenderTones sizes one zeroed wave to the latest
 * tone end, then adds each tone to it, so overlapping tones sum without any limit. For each sample
 * the oscillator and its partials pass a low-pass and then a high-pass, and the result is scaled
 * by envelope, gain and tremolo. Phase is counted in cycles from 0 to 1, and a step is the cycles
 * passed per sample.
 */
#include "engine/audio/synth/Tone.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine::audio::synth {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Every voice closes with this fade.
constexpr float kCloseSeconds = 0.008f;

// The step that band-limits a jump of a square or saw wave (polyBLEP), so high notes do not alias.
float Blep(float phase, float step) {
    // Just after the wrap: phase 0.05 with step 0.1 becomes 0.5 and yields -0.25. The correction
    // is -1 at the wrap itself and fades to 0 one step away.
    if (phase < step) {
        phase /= step;
        return phase + phase - phase * phase - 1.0f;
    }
    // Just before the wrap, mirrored: phase 0.95 with step 0.1 becomes -0.5 and yields 0.25.
    if (phase > 1.0f - step) {
        phase = (phase - 1.0f) / step;
        return phase * phase + phase + phase + 1.0f;
    }
    return 0.0f;
}

float Oscillate(Shape shape, float phase, float step, std::uint32_t& noise) {
    switch (shape) {
        case Shape::Sine:
            return std::sin(kTwoPi * phase);
        case Shape::Triangle:
            return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
        case Shape::Square: {
            // Shifted by half a cycle so that the falling edge at 0.5 lands on the wrap Blep
            // corrects; it is subtracted because that jump goes down.
            const float half = std::fmod(phase + 0.5f, 1.0f);
            return (phase < 0.5f ? 1.0f : -1.0f) + Blep(phase, step) - Blep(half, step);
        }
        case Shape::Saw:
            return 2.0f * phase - 1.0f - Blep(phase, step);
        case Shape::Noise:
            noise = noise * 1664525u + 1013904223u;
            // The top 24 bits divided by 2^23 give 0 to just under 2, so the result lies in [-1,
            // 1).
            return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    return 0.0f;
}

float PoleCoefficient(float hz, int rate) {
    // The share of the remaining distance a one-pole filter covers per sample: 1000 Hz at 44100
    // gives about 0.133.
    return 1.0f - std::exp(-kTwoPi * hz / static_cast<float>(rate));
}

float Envelope(const Tone& tone, float t) {
    float level = tone.attack > 0 && t < tone.attack ? t / tone.attack : 1.0f;
    if (tone.decay > 0) {
        // The clamp holds the decay back until the attack is over.
        level *= std::exp(-tone.decay * std::max(0.0f, t - tone.attack));
    }
    const float left = tone.length - t;
    if (left < kCloseSeconds) {
        level *= std::max(0.0f, left / kCloseSeconds);
    }
    return level;
}

void AddTone(const Tone& tone, Wave& wave) {
    const int rate = wave.sampleRate;
    const auto first = static_cast<std::size_t>(std::lround(tone.at * static_cast<float>(rate)));
    const auto count = static_cast<std::size_t>(std::lround(tone.length * static_cast<float>(rate)));
    const float endHz = tone.toHz > 0 ? tone.toHz : tone.fromHz;
    // Interpolating the logarithm makes equal times equal musical intervals: 220 to 880 Hz passes
    // 440 halfway.
    const float glide = std::log(endHz / tone.fromHz);
    // A coefficient of 1 makes `low` follow the input, and a high-pass of 0 keeps `floor` at 0, so
    // unset filters change nothing.
    const float lowpass = tone.lowpassHz > 0 ? PoleCoefficient(tone.lowpassHz, rate) : 1.0f;
    const float highpass = tone.highpassHz > 0 ? PoleCoefficient(tone.highpassHz, rate) : 0.0f;
    std::vector<float> partialPhases(tone.partials.size(), 0.0f);
    // Seeding from the start sample makes renders repeatable while noise tones that start at
    // different samples differ.
    std::uint32_t noise = 0x9E3779B9u ^ static_cast<std::uint32_t>(first);
    float phase = 0, low = 0, floor = 0;
    for (std::size_t i = 0; i < count && first + i < wave.samples.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float along = tone.length > 0 ? t / tone.length : 0.0f;
        float hz = tone.fromHz * std::exp(glide * along);
        if (tone.vibratoHz > 0) {
            hz *= std::exp2(tone.vibratoSemitones / 12.0f * std::sin(kTwoPi * tone.vibratoHz * t));
        }
        const float step = hz / static_cast<float>(rate);
        // The cap keeps the two correction zones in Blep from overlapping; the phase below still
        // advances by the full step.
        float value = Oscillate(tone.shape, phase, std::min(step, 0.5f), noise);
        for (std::size_t p = 0; p < tone.partials.size(); ++p) {
            const Partial& partial = tone.partials[p];
            partialPhases[p] = std::fmod(partialPhases[p] + step * partial.ratio, 1.0f);
            value += partial.gain * std::exp(-partial.decay * t) * std::sin(kTwoPi * partialPhases[p]);
        }
        // Accumulating the phase, rather than computing it from `t`, keeps the wave continuous
        // while the pitch moves.
        phase = std::fmod(phase + step, 1.0f);
        low += lowpass * (value - low);
        floor += highpass * (low - floor);
        float level = Envelope(tone, t) * tone.gain;
        if (tone.tremoloHz > 0) {
            level *= 0.5f + 0.5f * std::cos(kTwoPi * tone.tremoloHz * t);
        }
        wave.samples[first + i] += (low - floor) * level;
    }
}

}  // namespace

Wave RenderTones(std::span<const Tone> tones, int sampleRate) {
    Wave wave;
    wave.sampleRate = sampleRate;
    float end = 0;
    for (const Tone& tone : tones) {
        end = std::max(end, tone.at + tone.length);
    }
    // Start and length are rounded separately in AddTone and can together exceed the rounded end
    // by one sample, hence the spare one. Without tones the clip is a single zero sample.
    wave.samples.assign(static_cast<std::size_t>(std::lround(end * static_cast<float>(sampleRate))) + 1,
                        0.0f);
    for (const Tone& tone : tones) {
        AddTone(tone, wave);
    }
    return wave;
}

float KeyHz(int key) {
    // Twelve keys double the frequency: 81 gives 880 Hz and 57 gives 220 Hz.
    return 440.0f * std::exp2(static_cast<float>(key - 69) / 12.0f);
}

}  // namespace engine::audio::synth
