#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::audio::synth {

// A note in beats from the start of the song.
struct MidiNote {
    double beat = 0;
    double beats = 1;
    int key = 60;
    int velocity = 96;
};

// One instrument of a General MIDI song. Channel 9 is the drum kit, where a key names a drum.
struct MidiTrack {
    int channel = 0;
    int program = 0;
    int volume = 100;
    int pan = 64;
    int reverb = 40;
    std::vector<MidiNote> notes;
};

// A looping tune: its tempo, its length in whole bars and its instruments.
struct MidiSong {
    double beatsPerMinute = 120;
    int beatsPerBar = 4;
    int bars = 8;
    std::vector<MidiTrack> tracks;

    double Beats() const { return static_cast<double>(bars * beatsPerBar); }
    double Seconds() const { return Beats() * 60.0 / beatsPerMinute; }
    // A Standard MIDI File (format 1) playing the song `repeats` times in a row.
    std::vector<std::uint8_t> ToSmf(int repeats = 1) const;
};

// Notes from a line of text: each word is a note name with its octave and its length in eighths
// ("E5/2", "F#4/1", "Bb3/3"), or a rest ("-/2"). The notes follow each other from `startBeat`.
std::vector<MidiNote> ParseMelody(const std::string& line, double startBeat = 0, int velocity = 96);

}  // namespace engine::audio::synth
