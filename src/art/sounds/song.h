#pragma once

#include <vector>

#include "art/sounds/instruments.h"
#include "engine/core/data_node.h"

namespace polvera::art {

/// A loop of music, read from a file in assets/music:
///
/// - "chords" gives each chord its notes, the bass note first.
/// - "patterns" are lists of bars of sixteen steps. In a bar, each word is a sound and, after a colon, its number of
///   steps if not one: `.` a rest, `x` and `o` a hard and a soft hit, `F#5` that note, `0` the chord's bass note,
///   `1`, `2`... its other notes, with `'` an octave higher, and `*` all of those others together.
/// - "sections" follow one another. Each has a bar for each of its chords, and says which pattern each part repeats.
struct Song {
    static constexpr int kStepsPerBar = 16;

    struct Note {
        int step = 0;
        int steps = 1;
        /// Zero for an instrument without pitch.
        float frequency = 0;
        float strength = 1;
    };

    struct Part {
        Instrument instrument = Instrument::Kick;
        /// Decibels.
        float level = 0;
        /// -1, left, to 1, right.
        float pan = 0;
        /// The levels, 0..1, of its first echo and of its share in the room.
        float echo = 0;
        float room = 0;
        /// Whether it gives way to each beat of the kick drum.
        bool ducks = false;
        std::vector<Note> notes;
    };

    /// Beats a minute, of four steps each.
    float tempo = 120;
    /// The share of a step by which every second one is late.
    float swing = 0;
    /// 0..1: how far the parts that duck give way.
    float ducking = 0;
    int bars = 0;
    std::vector<Part> parts;

    static Song FromData(const DataNode& data);

    double StepSeconds() const { return 15.0 / tempo; }
    double Seconds() const { return bars * kStepsPerBar * StepSeconds(); }
};

}  // namespace polvera::art
