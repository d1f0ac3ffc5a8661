#include "foundation/sound/clips/MusicRecipes.h"

#include <string>

namespace kx::clips {

namespace {

using engine::audio::synth::MidiNote;
using engine::audio::synth::MidiSong;
using engine::audio::synth::MidiTrack;
using engine::audio::synth::ParseMelody;

// General MIDI programs (0-based) and drum keys of the kit on channel 9.
enum Program {
    kPiano = 0,
    kGlockenspiel = 9,
    kVibraphone = 11,
    kMarimba = 12,
    kNylonGuitar = 24,
    kAcousticBass = 32,
    kFingerBass = 33,
    kSynthBass = 38,
    kStrings = 48,
    kFlute = 73,
    kSquareLead = 80,
    kWarmPad = 89,
};
enum Drum {
    kKick = 36,
    kSideStick = 37,
    kSnare = 38,
    kClosedHat = 42,
    kOpenHat = 46,
    kRide = 51,
    kShaker = 82
};
constexpr int kDrumChannel = 9;

// A chord of the progression: how long it lasts, its root key and whether it is minor.
struct Chord {
    double beats;
    int root;
    bool minor = false;
    bool seventh = false;
};

// A note of a per-chord pattern: where in the chord (beats), how long, which step above the root.
struct Step {
    double beat;
    double beats;
    int interval;
    int velocity = 90;
};

std::vector<int> ChordKeys(const Chord& chord, int octaveBase) {
    // The root lifted into the octave that starts at `octaveBase`.
    int root = chord.root;
    while (root < octaveBase) {
        root += 12;
    }
    while (root >= octaveBase + 12) {
        root -= 12;
    }
    std::vector<int> keys = {root, root + (chord.minor ? 3 : 4), root + 7};
    if (chord.seventh) {
        keys.push_back(root + 10);
    }
    return keys;
}

// Plays the pattern over every chord; steps past a chord's end are left out.
std::vector<MidiNote> Over(const std::vector<Chord>& chords, const std::vector<Step>& pattern,
                           int octaveBase) {
    std::vector<MidiNote> notes;
    double at = 0;
    for (const Chord& chord : chords) {
        const int root = ChordKeys(chord, octaveBase).front();
        for (const Step& step : pattern) {
            if (step.beat < chord.beats) {
                notes.push_back({at + step.beat, step.beats, root + step.interval, step.velocity});
            }
        }
        at += chord.beats;
    }
    return notes;
}

// The chord's notes struck together at the given beats of each chord.
std::vector<MidiNote> Strum(const std::vector<Chord>& chords, const std::vector<double>& beats, double length,
                            int octaveBase, int velocity) {
    std::vector<MidiNote> notes;
    double at = 0;
    for (const Chord& chord : chords) {
        for (double beat : beats) {
            if (beat < chord.beats) {
                for (int key : ChordKeys(chord, octaveBase)) {
                    notes.push_back({at + beat, length, key, velocity});
                }
            }
        }
        at += chord.beats;
    }
    return notes;
}

// The chord's notes one after another, `step` beats apart, rising and falling.
std::vector<MidiNote> Arpeggiate(const std::vector<Chord>& chords, double step, int octaveBase,
                                 int velocity) {
    std::vector<MidiNote> notes;
    double at = 0;
    for (const Chord& chord : chords) {
        std::vector<int> keys = ChordKeys(chord, octaveBase);
        keys.push_back(keys.front() + 12);
        const std::vector<int> order = {0, 1, 2, 3, 2, 1};
        int index = 0;
        for (double beat = 0; beat < chord.beats - 1e-9; beat += step, ++index) {
            notes.push_back({at + beat, step, keys[static_cast<std::size_t>(order[index % 6])],
                             velocity - (index % 2 == 0 ? 0 : 12)});
        }
        at += chord.beats;
    }
    return notes;
}

// One bar of drums, repeated for every bar of the song.
std::vector<MidiNote> Beat(int bars, int beatsPerBar, const std::vector<MidiNote>& bar) {
    std::vector<MidiNote> notes;
    for (int i = 0; i < bars; ++i) {
        for (MidiNote note : bar) {
            note.beat += i * beatsPerBar;
            notes.push_back(note);
        }
    }
    return notes;
}

std::vector<MidiNote> Melody(const std::vector<std::string>& bars, int velocity) {
    std::vector<MidiNote> notes;
    double beat = 0;
    for (const std::string& bar : bars) {
        for (const MidiNote& note : ParseMelody(bar, beat, velocity)) {
            notes.push_back(note);
        }
        beat += 4;
    }
    return notes;
}

MidiTrack Track(int channel, int program, int volume, int pan, std::vector<MidiNote> notes, int reverb = 40) {
    return {.channel = channel,
            .program = program,
            .volume = volume,
            .pan = pan,
            .reverb = reverb,
            .notes = std::move(notes)};
}

// A bright town: C major, a flute tune doubled by bells, a guitar on the off-beats, a walking bass and a
// light beat at 120 beats a minute.
MidiSong Field() {
    enum Key { C = 48, D = 50, E = 52, F = 53, G = 55, A = 57 };
    const std::vector<Chord> chords = {
        {4, C},       {4, A, true},        {4, F},       {4, G}, {4, C},
        {4, A, true}, {2, D, true},        {2, G},       {4, C}, {4, F},
        {4, G},       {4, E, true},        {4, A, true}, {4, F}, {4, G},
        {4, C},       {4, G, false, true},
    };
    // The progression above has seventeen entries for sixteen bars: bar 7 holds two chords.
    const std::vector<std::string> tune = {
        "E5/2 G5/2 C6/2 G5/2", "A5/3 G5/1 E5/4",      "F5/2 A5/2 C6/2 A5/2", "G5/6 -/2",
        "E5/2 G5/2 C6/2 D6/2", "E6/3 D6/1 C6/4",      "D6/2 C6/2 B5/2 G5/2", "C6/6 -/2",
        "A5/2 C6/2 F6/3 E6/1", "D6/2 B5/2 G5/4",      "G5/2 B5/2 E6/3 D6/1", "C6/2 A5/2 E5/4",
        "F5/2 A5/2 C6/2 F6/2", "E6/2 D6/2 B5/2 D6/2", "C6/4 G5/2 E5/2",      "D5/2 F5/2 G5/2 B5/2",
    };
    MidiSong song{.beatsPerMinute = 120, .bars = 16};
    song.tracks = {
        Track(0, kFlute, 100, 60, Melody(tune, 100)),
        Track(1, kGlockenspiel, 52, 76, Melody(tune, 80)),
        Track(2, kNylonGuitar, 78, 44, Strum(chords, {0.5, 1.5, 2.5, 3.5}, 0.4, 55, 72)),
        Track(3, kFingerBass, 100, 64,
              Over(chords, {{0, 1, 0, 100}, {1, 1, 7, 84}, {2, 1, 12, 92}, {3, 1, 7, 84}}, 36), 20),
        Track(kDrumChannel, 0, 90, 64,
              Beat(16, 4,
                   {{0, 0.5, kKick, 96},
                    {1, 0.5, kSideStick, 70},
                    {2, 0.5, kKick, 90},
                    {2.5, 0.5, kKick, 60},
                    {3, 0.5, kSideStick, 74},
                    {0, 0.5, kClosedHat, 58},
                    {0.5, 0.5, kClosedHat, 40},
                    {1, 0.5, kClosedHat, 58},
                    {1.5, 0.5, kClosedHat, 40},
                    {2, 0.5, kClosedHat, 58},
                    {2.5, 0.5, kClosedHat, 40},
                    {3, 0.5, kClosedHat, 58},
                    {3.5, 0.5, kClosedHat, 40}}),
              30),
    };
    return song;
}

// A busier stage: A minor at 150 beats a minute, a square lead over running marimba, a driving synth bass
// in eighths and a beat with sixteenth hats.
MidiSong Ingame() {
    enum Key { C = 48, E = 52, F = 53, G = 55, A = 57 };
    const std::vector<Chord> half = {{4, A, true}, {4, F}, {4, C}, {4, G},
                                     {4, A, true}, {4, F}, {4, G}, {4, E}};
    std::vector<Chord> chords = half;
    chords.insert(chords.end(), half.begin(), half.end());
    const std::vector<std::string> tune = {
        "A4/1 C5/1 E5/2 A5/2 G5/1 E5/1", "F5/2 E5/1 D5/1 C5/2 A4/2",
        "G4/1 C5/1 E5/2 G5/2 E5/1 C5/1", "D5/3 B4/1 G4/4",
        "A4/1 C5/1 E5/2 A5/1 B5/1 C6/2", "A5/2 F5/2 C6/2 A5/2",
        "B5/2 G5/2 D5/2 B5/2",           "G#5/4 E5/2 B4/2",
        "E5/1 A5/1 C6/2 B5/2 A5/2",      "A5/1 C6/1 F6/2 E6/2 C6/2",
        "G5/1 C6/1 E6/2 D6/2 C6/2",      "B5/3 A5/1 G5/4",
        "A5/2 C6/2 E6/2 C6/2",           "F6/2 E6/2 D6/2 C6/2",
        "D6/2 B5/2 G5/2 B5/2",           "E6/4 G#5/2 B5/2",
    };
    std::vector<MidiNote> drums = {{0, 0.25, kKick, 104}, {1.5, 0.25, kKick, 80}, {2, 0.25, kKick, 100},
                                   {1, 0.25, kSnare, 92}, {3, 0.25, kSnare, 96},  {3.5, 0.25, kOpenHat, 60}};
    for (int i = 0; i < 16; ++i) {
        if (i != 14) {
            drums.push_back({i * 0.25, 0.25, kClosedHat, i % 2 == 0 ? 62 : 40});
        }
    }
    MidiSong song{.beatsPerMinute = 150, .bars = 16};
    // E major in bar 8 and 16: its third is the G# of the tune.
    song.tracks = {
        Track(0, kSquareLead, 70, 64, Melody(tune, 96), 30),
        Track(1, kMarimba, 82, 40, Arpeggiate(chords, 0.25, 60, 84)),
        Track(2, kStrings, 46, 88, Strum(chords, {0}, 4, 55, 64), 60),
        Track(3, kSynthBass, 92, 64,
              Over(chords,
                   {{0, 0.5, 0, 100},
                    {0.5, 0.5, 12, 76},
                    {1, 0.5, 0, 92},
                    {1.5, 0.5, 12, 76},
                    {2, 0.5, 0, 96},
                    {2.5, 0.5, 12, 76},
                    {3, 0.5, 7, 90},
                    {3.5, 0.5, 12, 76}},
                   33),
              10),
        Track(kDrumChannel, 0, 96, 64, Beat(16, 4, drums), 25),
    };
    return song;
}

// A calm one: F major at 75 beats a minute, a piano tune over a warm pad, a soft bass and a brushed beat.
MidiSong Quiet() {
    enum Key { C = 48, D = 50, F = 53, A = 57, Bb = 58 };
    const std::vector<Chord> chords = {{4, F},       {4, D, true}, {4, Bb}, {4, C}, {4, F},
                                       {4, A, true}, {2, Bb},      {2, C},  {4, F}};
    const std::vector<std::string> tune = {
        "A4/4 C5/2 F5/2",      "E5/4 D5/4", "D5/2 F5/2 Bb4/4",     "C5/6 -/2",
        "A4/2 C5/2 F5/2 A5/2", "G5/4 E5/4", "F5/2 D5/2 E5/2 G5/2", "F5/6 -/2",
    };
    MidiSong song{.beatsPerMinute = 75, .bars = 8};
    song.tracks = {
        Track(0, kPiano, 96, 58, Melody(tune, 78), 60),
        Track(1, kVibraphone, 48, 80, Arpeggiate(chords, 0.5, 60, 56), 70),
        Track(2, kWarmPad, 64, 40, Strum(chords, {0}, 4, 53, 58), 70),
        Track(3, kAcousticBass, 92, 64,
              Over(chords, {{0, 1.5, 0, 82}, {1.5, 0.5, 7, 64}, {2, 2, 12, 72}}, 36), 30),
        Track(kDrumChannel, 0, 70, 64,
              Beat(8, 4,
                   {{0, 0.5, kKick, 62},
                    {2, 0.5, kKick, 52},
                    {1, 0.5, kSideStick, 50},
                    {3, 0.5, kSideStick, 54},
                    {0, 0.5, kShaker, 36},
                    {0.5, 0.5, kShaker, 26},
                    {1, 0.5, kShaker, 36},
                    {1.5, 0.5, kShaker, 26},
                    {2, 0.5, kShaker, 36},
                    {2.5, 0.5, kShaker, 26},
                    {3, 0.5, kShaker, 36},
                    {3.5, 0.5, kShaker, 26},
                    {3.5, 0.5, kRide, 30}}),
              50),
    };
    return song;
}

}  // namespace

std::optional<MidiSong> MusicRecipe(std::string_view name) {
    if (name == "Field") {
        return Field();
    }
    if (name == "Ingame") {
        return Ingame();
    }
    if (name == "Quiet") {
        return Quiet();
    }
    return std::nullopt;
}

const std::vector<std::string_view>& MusicNames() {
    static const std::vector<std::string_view> names = {"Field", "Ingame", "Quiet"};
    return names;
}

}  // namespace kx::clips
