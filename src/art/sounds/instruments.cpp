/*
 * Synthesises single notes. PlayNote has RawNote choose a builder for the instrument and then
 * brings the result to a peak of 1. A pitched builder mostly makes its level envelope first and
 * takes the length of its other signals from it, then filters the tone and applies the level last.
 * Centred instruments are rendered once and panned; wide ones are rendered once for each ear.
 */
#include "art/sounds/instruments.h"

#include "art/sounds/timbres.h"

namespace polvera::art {
namespace {

/// Plays the voice for each ear. It is told the side, -1 or 1, and differs a little by it, which makes the sound wide.
template <typename Voice>
Stereo Wide(Voice voice) {
    return {voice(-1.0f), voice(1.0f)};
}

// Each ear gets its own noise, and a fixed seed makes the same note come out the same each time.
std::uint64_t SeedOf(float side) {
    return side < 0 ? 11 : 12;
}

/// Three saws, `spread` semitones apart.
Signal Saws(const Signal& pitch, float spread, float side) {
    Signal sound = Tone(Wave::Saw, pitch, pitch.Seconds());
    // With a spread of 0.16 the right ear adds saws at +0.16 and -0.096 semitones, and the left
    // ear mirrors them. The middle saw has the same pitch in both.
    Mix(sound, Tone(Wave::Saw, pitch * Transposed(1, spread * side), pitch.Seconds(), 0.3f * side), 0, 0.7f);
    Mix(sound, Tone(Wave::Saw, pitch * Transposed(1, -0.6f * spread * side), pitch.Seconds(), 0.6f), 0, 0.5f);
    return sound;
}

/// Steady at first, with a vibrato that grows, as a singer's does.
Signal Sung(float frequency, float seconds) {
    // No vibrato for 0.15 seconds, then up to 0.7% either way by half a second: about 3 Hz round a
    // 440 Hz note.
    Signal depth = Envelope({{0, 0}, {0.15f, 0}, {0.5f, 0.007f}});
    // The curve ends at half a second: a longer note keeps its last depth, a shorter one cuts it
    // off.
    depth.resize(SampleCount(seconds), depth.back());
    return (Tone(Wave::Sine, 5.4f, seconds) * depth + 1) * frequency;
}

Signal KickDrum() {
    const Signal body = Tone(Wave::Sine, Sweep(190, 50, 0.055f), 0.3f) * Envelope({0.001f, 0.12f, 0.45f, 0.2f}, 0.1f);
    // The click is added after the clipping, so the drive does not dull it.
    return SoftClipped(body, 1.8f) + Tick(3000, 0.015f) * 0.35f;
}

Signal SnareDrum(float side) {
    Signal sound = Thump(290, 185, 0.18f);
    for (const float clap : {0.0f, 0.009f, 0.019f}) Mix(sound, Tick(1400, 0.05f), clap, 0.6f);
    // Only this noise differs between the ears; the body and the claps stay in the middle.
    Mix(sound, NoiseBand(3200, 0.5f, 0.4f, SeedOf(side)) * Decay(0.4f), 0, 0.9f);
    return SoftClipped(std::move(sound), 1.5f);
}

Signal Cymbal(float lowest, float seconds, std::uint64_t seed) {
    Signal metal = Hiss(NoiseColor::White, seconds, seed);
    for (const float frequency : {411.0f, 607.0f, 739.0f, 1046.0f})
        Mix(metal, Tone(Wave::Square, frequency, seconds), 0, 0.4f);
    // Filtered twice for a steeper cut, which takes out the fundamentals of the squares: the
    // highest is 1046 Hz, and the lowest cutoff in use is 3500.
    metal = Filtered(Filtered(std::move(metal), Response::HighPass, lowest), Response::HighPass, lowest);
    return Filtered(std::move(metal), Response::LowPass, 12000) * Decay(seconds);
}

// The sweep reaches its top just as the hold ends, and the last 0.1 seconds let the noise fall
// away.
Signal RiserNote(float held, float side) {
    return NoiseBand(Sweep(400, 7000, held), 1.6f, held + 0.1f, SeedOf(side)) * Swell(held, held + 0.1f);
}

/// `bite` is the harmonic up to which the filter is open at the start.
Signal BassNote(float frequency, float held, float bite, float drive) {
    // Held for a little less than asked, so that repeated notes stay apart: 0.5 seconds becomes
    // 0.45 and a release of 0.06.
    const Signal level = Envelope({0.004f, 0.15f, 0.75f, 0.06f}, held * 0.9f);
    // The cutoff follows the note, which keeps the character alike across the range: 55 Hz with a
    // bite of 20 closes from 1100 to 275 Hz.
    const Signal growl = Filtered(Tone(Wave::Saw, frequency, level.Seconds()), Response::LowPass,
                                  Sweep(frequency * bite, frequency * bite / 4, 0.16f), 1.4f);
    // The level comes after the clipping; before it, the drive would lessen as the note fades and
    // change its tone.
    return SoftClipped(growl + Tone(Wave::Sine, frequency, level.Seconds()) * 0.4f, drive) * level;
}

Signal PadNote(float frequency, float held, float side) {
    const Signal level = Envelope({0.25f, 0.5f, 0.85f, 0.9f}, held);
    // The last point matches the 0.9 second release above, so change the two together.
    const Signal cutoff = Envelope({{0, 900}, {held * 0.6f, 2400, Ease::InOutSine}, {held + 0.9f, 1000}});
    // A constant pitch, one value a sample, because Saws takes its length from the pitch signal.
    return Filtered(Saws(Signal(level.size(), frequency), 0.11f, side), Response::LowPass, cutoff) * level;
}

Stereo PianoNote(float frequency, float held) {
    const Signal level = Envelope({0.002f, 0.1f, 1, 0.25f}, held);
    const Signal tine = (Struck(frequency, 1, 1.8f, 3) + Struck(frequency, 7, 0.5f, 0.35f) * 0.25f) * level;
    const Signal sway = tine * Wobble(0, 0.25f, 3.3f, float(tine.Seconds()));
    // What one ear gains the other loses, up to a quarter, so the note drifts from side to side
    // while the sum of both stays steady.
    return {tine + sway, tine + sway * -1};
}

Signal StabNote(float frequency, float held, float side) {
    const Signal level = Envelope({0.003f, 0.14f, 0.5f, 0.12f}, held * 0.75f);
    const Signal saws = Saws(Signal(level.size(), frequency), 0.16f, side);
    return Filtered(saws, Response::LowPass, Sweep(7000, 1700, 0.2f)) * level;
}

Signal PluckNote(float frequency) {
    constexpr float kSeconds = 0.45f;
    // The saw is half a percent sharp, so the two beat slowly: 2.2 times a second at 440 Hz.
    const Signal string = Tone(Wave::Square, frequency, kSeconds) + Tone(Wave::Saw, frequency * 1.005f, kSeconds);
    return Filtered(string, Response::LowPass, Sweep(6000, frequency * 1.5f, 0.13f), 1.5f) * Decay(kSeconds, 0.002f);
}

Signal SoftLeadNote(float frequency, float held) {
    const Signal level = Envelope({0.015f, 0.3f, 0.7f, 0.25f}, held * 0.95f);
    const Signal pitch = Sung(frequency, float(level.Seconds()));
    const Signal reed = Tone(Wave::Triangle, pitch, pitch.Seconds()) + Saws(pitch, 0.06f, 1) * 0.35f;
    return Filtered(reed, Response::LowPass, Sweep(frequency * 7, frequency * 4, 0.3f)) * level;
}

Signal SawLeadNote(float frequency, float held, float side) {
    const Signal level = Envelope({0.005f, 0.15f, 0.75f, 0.12f}, held * 0.92f);
    const Signal pitch = Sung(frequency, float(level.Seconds()));
    // The square is an octave down and is made from the same pitch signal, so it shares the
    // vibrato.
    const Signal brass = Saws(pitch, 0.12f, side) + Tone(Wave::Square, pitch * 0.5f, pitch.Seconds()) * 0.4f;
    return Filtered(brass, Response::LowPass, Sweep(7500, 4200, 0.25f)) * level;
}

// Instruments without pitch ignore the frequency. Of all of them, the drums, the cymbals and Pluck
// ignore the time held too, and have a fixed length.
Stereo RawNote(Instrument instrument, float frequency, float held) {
    using enum Instrument;
    switch (instrument) {
        case Kick: return Panned(KickDrum(), 0);
        case Snare: return Wide(SnareDrum);
        case Hat: return Panned(Cymbal(7000, 0.09f, 1), 0);
        case OpenHat: return Panned(Cymbal(6000, 0.45f, 2), 0);
        case Crash: return Wide([](float side) { return Cymbal(3500, 3, SeedOf(side)); });
        case Riser: return Wide([=](float side) { return RiserNote(held, side); });
        case Tom: return Panned(Thump(frequency * 1.6f, frequency, 0.45f) + Tick(1800, 0.03f) * 0.3f, 0);
        case RoundBass: return Panned(BassNote(frequency, held, 20, 1.2f), 0);
        case SawBass: return Panned(BassNote(frequency, held, 36, 2), 0);
        case Pad: return Wide([=](float side) { return PadNote(frequency, held, side); });
        case Piano: return PianoNote(frequency, held);
        case Stab: return Wide([=](float side) { return StabNote(frequency, held, side); });
        case Pluck: return Panned(PluckNote(frequency), 0);
        case SoftLead: return Panned(SoftLeadNote(frequency, held), 0);
        case SawLead: return Wide([=](float side) { return SawLeadNote(frequency, held, side); });
    }
    return {};
}

}  // namespace

// Since the peak is set here, the gains inside a builder only balance its layers against each
// other and set how hard it is driven.
Stereo PlayNote(Instrument instrument, float frequency, float held) {
    return Normalized(RawNote(instrument, frequency, held), 1);
}

}  // namespace polvera::art
