/*
 * Writes a song as Standard MIDI File bytes and parses melody text into notes. For writing, beats
 * become absolute ticks, each track collects its events, and `PutChunk` sorts them and stores the
 * gaps between them. The tempo has a chunk of its own ahead of the instruments. Every chunk ends
 * at the same tick, so the tracks stay equally long even when one falls silent early.
 */
#include "engine/audio/synth/MidiSong.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace engine::audio::synth {

namespace {

constexpr int kTicksPerBeat = 480;

struct Event {
    std::uint32_t tick;
    // Note-offs sort before note-ons at the same tick, so a repeated key restarts cleanly.
    int order;
    std::vector<std::uint8_t> bytes;
};

// Writes seven bits per byte, highest group first, with the top bit set on all but the last byte:
// 480 becomes 0x83 0x60. Five groups are enough for 32 bits, and a value of 0 still writes one
// byte.
void PutVarLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count-- > 0) {
        out.push_back(static_cast<std::uint8_t>(groups[count] | (count > 0 ? 0x80 : 0)));
    }
}

// Writes the lowest `bytes` bytes of the value, highest first, as the format requires: 480 in two
// bytes is 0x01 0xE0.
void PutBig(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
    }
}

std::uint32_t Ticks(double beats) {
    return static_cast<std::uint32_t>(std::lround(beats * kTicksPerBeat));
}

void PutChunk(std::vector<std::uint8_t>& file, std::vector<Event> events, std::uint32_t endTick) {
    // The stable sort keeps events of equal tick and order as they were added.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<std::uint8_t> data;
    std::uint32_t now = 0;
    for (const Event& event : events) {
        // The gap is unsigned, so events must be in order and none may lie past `endTick`, or the
        // subtraction wraps.
        PutVarLength(data, event.tick - now);
        now = event.tick;
        data.insert(data.end(), event.bytes.begin(), event.bytes.end());
    }
    PutVarLength(data, endTick - now);
    data.insert(data.end(), {0xFF, 0x2F, 0x00});
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    // The chunk's size comes before its content, which is why the events are first written to a
    // separate buffer.
    PutBig(file, static_cast<std::uint32_t>(data.size()), 4);
    file.insert(file.end(), data.begin(), data.end());
}

std::uint8_t Byte(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 127));
}

}  // namespace

std::vector<std::uint8_t> MidiSong::ToSmf(int repeats) const {
    std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd'};
    PutBig(file, 6, 4);
    PutBig(file, 1, 2);
    // The extra one is the tempo chunk.
    PutBig(file, static_cast<std::uint32_t>(tracks.size() + 1), 2);
    PutBig(file, kTicksPerBeat, 2);
    const std::uint32_t endTick = Ticks(Beats() * repeats);
    // A tempo of 120 gives 500000 microseconds per beat, stored in three bytes as 0x07 0xA1 0x20.
    const auto microsPerBeat = static_cast<std::uint32_t>(std::lround(60000000.0 / beatsPerMinute));
    PutChunk(file,
             {{0,
               0,
               {0xFF, 0x51, 0x03, static_cast<std::uint8_t>(microsPerBeat >> 16),
                static_cast<std::uint8_t>(microsPerBeat >> 8), static_cast<std::uint8_t>(microsPerBeat)}}},
             endTick);
    for (const MidiTrack& track : tracks) {
        // The channel shares its byte with the message type and has only the low four bits.
        const auto channel = static_cast<std::uint8_t>(track.channel & 0x0F);
        // Order 0 puts this setup ahead of any note at tick 0, so the first note already has its
        // instrument and levels.
        std::vector<Event> events = {
            {0, 0, {static_cast<std::uint8_t>(0xC0 | channel), Byte(track.program)}},
            {0, 0, {static_cast<std::uint8_t>(0xB0 | channel), 7, Byte(track.volume)}},
            {0, 0, {static_cast<std::uint8_t>(0xB0 | channel), 10, Byte(track.pan)}},
            {0, 0, {static_cast<std::uint8_t>(0xB0 | channel), 91, Byte(track.reverb)}},
            {0, 0, {static_cast<std::uint8_t>(0xB0 | channel), 93, 0}},
        };
        for (int repeat = 0; repeat < repeats; ++repeat) {
            const double offset = Beats() * repeat;
            for (const MidiNote& note : track.notes) {
                // Rounded from the absolute beat, so rounding errors do not add up from note to
                // note or repeat to repeat.
                const std::uint32_t on = Ticks(offset + note.beat);
                // A note that would ring past the end of the song stops at its end.
                const std::uint32_t off = std::min(Ticks(offset + note.beat + note.beats), endTick);
                // The velocity is at least 1 because a note-on with velocity 0 means note-off in
                // MIDI.
                events.push_back({on,
                                  2,
                                  {static_cast<std::uint8_t>(0x90 | channel), Byte(note.key),
                                   Byte(std::max(1, note.velocity))}});
                events.push_back({off, 1, {static_cast<std::uint8_t>(0x80 | channel), Byte(note.key), 0}});
            }
        }
        PutChunk(file, std::move(events), endTick);
    }
    return file;
}

// Reads "F#4/1" as step 5 for F, plus 1 for the sharp, plus 12 * (4 + 1), which is key 66, lasting
// 1 / 2 = 0.5 beats. Malformed words throw, including those where `std::stod` or `std::stoi` finds
// no number.
std::vector<MidiNote> ParseMelody(const std::string& line, double startBeat, int velocity) {
    // Semitones above C, where each octave number starts; hence A and B have the highest steps.
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    std::vector<MidiNote> notes;
    std::istringstream words(line);
    double beat = startBeat;
    for (std::string word; words >> word;) {
        const auto slash = word.find('/');
        if (slash == std::string::npos || slash == 0) {
            throw std::invalid_argument("a melody note needs a name and a length: " + word);
        }
        const double beats = std::stod(word.substr(slash + 1)) / 2.0;
        const std::string name = word.substr(0, slash);
        if (name != "-") {
            const char letter = name[0];
            if (letter < 'A' || letter > 'G') {
                throw std::invalid_argument("not a note name: " + word);
            }
            int key = kSteps[letter - 'A'];
            std::size_t at = 1;
            // Accidentals add up, so "##" raises the key by two.
            for (; at < name.size() && (name[at] == '#' || name[at] == 'b'); ++at) {
                key += name[at] == '#' ? 1 : -1;
            }
            const int octave = std::stoi(name.substr(at));
            notes.push_back({beat, beats, 12 * (octave + 1) + key, velocity});
        }
        // Rests advance the beat too, which is what leaves the gap before the next note.
        beat += beats;
    }
    return notes;
}

}  // namespace engine::audio::synth
