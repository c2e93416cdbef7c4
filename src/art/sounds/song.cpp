/*
 * Turns the text of a song file into timed notes, failing at the offending node when something
 * does not fit. Song::FromData reads the parts first, then walks the sections in order. For each
 * section AddSection looks up chords and patterns by name, and AddBar appends notes to the shared
 * map of parts. Steps count from the start of the song, so the running total of bars places each
 * section after the one before.
 */
#include "art/sounds/song.h"

#include <fmt/core.h>

#include <charconv>
#include <sstream>
#include <stdexcept>

#include "art/sound/oscillators.h"

namespace polvera::art {
namespace {

// The strength of an `o`, against 1 for an `x`.
constexpr float kSoftHit = 0.45f;

/// Frequencies, the bass note first.
using Chord = std::vector<float>;

// Splits at any run of white space, so spacing and line breaks do not matter and blank text gives
// no words.
std::vector<std::string> WordsOf(const DataNode& text) {
    std::istringstream stream(text.As<std::string>());
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// A missing member counts as 0. That suits level, pan and the rest, but makes the tempo
// obligatory, as 0 lies below its minimum of 40.
float NumberWithin(const DataNode& owner, std::string_view member, float low, float high) {
    const float value = owner.Get(member, 0.0f);
    if (value < low || value > high) owner[member].Fail(fmt::format("expected {} to {}", low, high));
    return value;
}

// Reports a bad note name at the place in the data where it was written. Fail must not return, as
// no frequency follows it.
float FrequencyIn(const DataNode& place, std::string_view note) {
    try {
        return NoteFrequency(note);
    } catch (const std::invalid_argument& error) {
        place.Fail(error.what());
    }
}

Chord ReadChord(const DataNode& data) {
    Chord chord;
    for (const std::string& note : WordsOf(data)) chord.push_back(FrequencyIn(data, note));
    // With two notes at least, `*` never comes out empty.
    if (chord.size() < 2) data.Fail("a chord needs a bass note and another");
    return chord;
}

Chord PitchesOf(std::string_view sound, const Chord& chord, const DataNode& bar) {
    if (sound == "*") return {chord.begin() + 1, chord.end()};
    // A digit counts only if the chord has that note: with three notes, `2'` doubles the third
    // one's frequency, while `3` falls through and is read as a note name.
    for (std::size_t i = 0; i < chord.size(); ++i) {
        if (!sound.starts_with(char('0' + i))) continue;
        if (sound.size() == 1) return {chord[i]};
        if (sound.substr(1) == "'") return {2 * chord[i]};
    }
    return {FrequencyIn(bar, sound)};
}

int StepsOf(std::string_view word, const DataNode& bar) {
    const std::size_t colon = word.find(':');
    if (colon == word.npos) return 1;
    // Zero stands for failure: with nothing after the colon, or a number too large for an int,
    // from_chars leaves it alone and the range check below refuses it. Comparing the end pointer
    // refuses trailing characters, as in `x:4b`.
    int steps = 0;
    const char* end = word.data() + word.size();
    if (std::from_chars(word.data() + colon + 1, end, steps).ptr != end || steps < 1 || steps > Song::kStepsPerBar)
        bar.Fail(fmt::format("\"{}\" has a wrong number of steps", word));
    return steps;
}

void AddBar(Song::Part& part, const DataNode& bar, const Chord& chord, int start) {
    int step = start;
    for (const std::string& word : WordsOf(bar)) {
        const std::string_view sound = std::string_view(word).substr(0, word.find(':'));
        const int steps = StepsOf(word, bar);
        const bool isHit = sound == "x" || sound == "o";
        // Fails both ways: a hit on an instrument with pitch, and a note on one without. Rests
        // suit either.
        if (sound != "." && isHit == HasPitch(part.instrument))
            bar.Fail(fmt::format("a {} cannot play \"{}\"", EnumName(part.instrument), sound));
        if (isHit) {
            part.notes.push_back({step, steps, 0, sound == "x" ? 1 : kSoftHit});
        } else if (sound != ".") {
            for (const float frequency : PitchesOf(sound, chord, bar)) part.notes.push_back({step, steps, frequency});
        }
        // Rests move time on too. The notes of a chord share one step, as this comes after all of
        // them.
        step += steps;
    }
    // `x:4 o:4 x:4 o:4` passes with 16 steps. An exact fit also means that no note reaches into
    // the next bar.
    if (step - start != Song::kStepsPerBar)
        bar.Fail(fmt::format("the bar has {} steps, not {}", step - start, Song::kStepsPerBar));
}

Song::Part ReadPart(const DataNode& data) {
    data.AllowOnly({"instrument", "level", "pan", "echo", "room", "ducks"});
    return {.instrument = data["instrument"].As<Instrument>(),
            .level = NumberWithin(data, "level", -60, 0),
            .pan = NumberWithin(data, "pan", -1, 1),
            .echo = NumberWithin(data, "echo", 0, 1),
            .room = NumberWithin(data, "room", 0, 1),
            .ducks = data.Get("ducks", false)};
}

/// Answers with the section's number of bars.
int AddSection(std::map<std::string, Song::Part>& parts, const DataNode& section, const DataNode& song, int firstBar) {
    section.AllowOnly({"chords", "play"});
    std::vector<Chord> chords;
    for (const std::string& name : WordsOf(section["chords"])) chords.push_back(ReadChord(song["chords"][name]));
    for (const auto& [name, pattern] : section["play"].Members()) {
        // Checked before parts[name] below, which would otherwise quietly create a part.
        if (!parts.contains(name)) pattern.Fail("there is no such part");
        const std::vector<DataNode> bars = song["patterns"][pattern.As<std::string>()].Items();
        // The pattern must repeat a whole number of times: two bars fit eight chords, three do
        // not. Testing for an empty pattern first avoids a division by zero.
        if (bars.empty() || chords.size() % bars.size() != 0) pattern.Fail("the pattern does not fit the section");
        // With firstBar 4, the second chord goes into bar 5, which starts at step 80.
        for (std::size_t i = 0; i < chords.size(); ++i)
            AddBar(parts[name], bars[i % bars.size()], chords[i], (firstBar + int(i)) * Song::kStepsPerBar);
    }
    return int(chords.size());
}

}  // namespace

Song Song::FromData(const DataNode& data) {
    data.AllowOnly({"tempo", "swing", "ducking", "parts", "chords", "patterns", "sections"});
    Song song{.tempo = NumberWithin(data, "tempo", 40, 240),
              .swing = NumberWithin(data, "swing", 0, 0.5f),
              .ducking = NumberWithin(data, "ducking", 0, 1)};
    std::map<std::string, Part> parts;
    for (const auto& [name, part] : data["parts"].Members()) parts[name] = ReadPart(part);
    for (const DataNode& section : data["sections"].Items()) song.bars += AddSection(parts, section, data, song.bars);
    // Sections without chords add no bars, so a list of sections can still end up here.
    if (song.bars == 0) data["sections"].Fail("the song has no bars");
    // The map orders the parts by name, whatever their order in the file. The names are dropped.
    for (auto& [name, part] : parts) song.parts.push_back(std::move(part));
    return song;
}

}  // namespace polvera::art
