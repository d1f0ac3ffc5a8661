#pragma once

#include <span>
#include <vector>

#include "engine/audio/synth/Wave.h"

namespace engine::audio::synth {

enum class Shape { Sine, Triangle, Square, Saw, Noise };

// A sine above a tone's pitch at `ratio` times it, for bells and glass; it fades `decay` per second faster.
struct Partial {
    float ratio = 2;
    float gain = 0.5f;
    float decay = 0;
};

// One voice of an effect: a waveform that glides from one pitch to another under an envelope. Every tone
// ends with a short fade, so no clip clicks where a voice stops.
struct Tone {
    Shape shape = Shape::Sine;
    // Start and length in seconds.
    float at = 0;
    float length = 0.1f;
    float fromHz = 440;
    // The pitch at the end, reached along an even glide in musical steps; 0 keeps `fromHz`.
    float toHz = 0;
    float gain = 0.5f;
    float attack = 0.004f;
    // The level falls as exp(-decay * t) after the attack; 0 holds it.
    float decay = 0;
    // One-pole filters; 0 leaves the band open on that side.
    float lowpassHz = 0;
    float highpassHz = 0;
    float vibratoHz = 0;
    float vibratoSemitones = 0;
    // Loudness wobbles this many times a second (full depth), for buzz and machines; 0 keeps it even.
    float tremoloHz = 0;
    std::vector<Partial> partials;
};

// The tones mixed into one mono clip, as long as the last of them.
Wave RenderTones(std::span<const Tone> tones, int sampleRate = 44100);

// The frequency of a MIDI key (69 is A4 at 440 Hz).
float KeyHz(int key);

}  // namespace engine::audio::synth
