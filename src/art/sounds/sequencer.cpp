/*
 * Renders a song to one stereo loop. Notes are laid on a steady or a ducked bus and, if their part
 * asks for it, on a mono send for the room. The room is then added to the ducked bus, that bus is
 * turned down under each kick, and the sum is clipped and levelled. The order matters, since later
 * steps use up the buffers of earlier ones.
 */
#include "art/sounds/sequencer.h"

#include <map>

#include "art/sounds/timbres.h"
#include "engine/audio/audio_mixer.h"

namespace polvera::art {
namespace {

constexpr int kEchoSteps = 3;
constexpr int kEchoes = 3;
constexpr float kEchoFeedback = 0.5f;
constexpr Room kHall{.decay = 2.2f, .damping = 0.45f, .wet = 1};
/// Hertz. Bass in the room would muddy the mix.
constexpr float kLowestInRoom = 300;
/// Rounds off the drums' peaks, so that the rest can be louder.
constexpr float kMasterDrive = 1.25f;
constexpr float kMasterPeak = 0.89f;

/// Like Mix, but what runs past the end of the loop is heard over its beginning.
void MixRound(Signal& loop, const Signal& sound, double at, float gain) {
    // The remainder lets a start past the end land near the beginning. The loop must not be empty.
    std::size_t place = SampleCount(at) % loop.size();
    for (const float sample : sound) {
        loop[place] += sample * gain;
        if (++place == loop.size()) place = 0;
    }
}

class Sequencer {
public:
    explicit Sequencer(const Song& song) : song(song) {}

    // Callable only on a temporary, because it moves the buses out and leaves nothing for a second
    // call.
    Stereo Play() && {
        for (const Song::Part& part : song.parts) PlayPart(part);
        AddRoom();
        const Signal duck = DuckingCurve();
        // Comes after AddRoom, so echoes and reverberation duck as well.
        Mix(steady, {std::move(ducked.left) * duck, std::move(ducked.right) * duck}, 0);
        // The inner levelling drives every song equally hard into the clipping; the outer one sets
        // the final peak.
        return Normalized(SoftClipped(Normalized(std::move(steady), kMasterDrive)), kMasterPeak);
    }

private:
    // Odd steps come late by the swing: with 0.2, step 3 falls at 3.2 steps and step 2 stays put.
    double TimeOf(int step) const { return (step + (step % 2) * double(song.swing)) * song.StepSeconds(); }

    void PlayPart(const Song::Part& part) {
        std::map<std::pair<float, int>, Stereo> played;  // a part has few different notes, and many of each
        for (const Song::Note& note : part.notes) {
            Stereo& sound = played[{note.frequency, note.steps}];
            // An empty sound means that the lookup has just added this pitch and length.
            if (sound.left.empty())
                sound = PlayNote(part.instrument, note.frequency, float(note.steps * song.StepSeconds()));
            Place(part, sound, TimeOf(note.step), DecibelsToGain(part.level) * note.strength);
        }
    }

    void Place(const Song::Part& part, const Stereo& sound, double at, float gain) {
        Stereo& bus = part.ducks ? ducked : steady;
        // Panning only lowers the far side: 0.5 gives 0.5 left and 1 right.
        MixRound(bus.left, sound.left, at, gain * std::min(1 - part.pan, 1.0f));
        MixRound(bus.right, sound.right, at, gain * std::min(1 + part.pan, 1.0f));
        if (part.room > 0) MixRound(roomSend, sound.left, at, gain * part.room);
        float echo = gain * part.echo;
        // Echoes fall 3, 6 and 9 steps later at 1, 0.5 and 0.25 of the echo level, going right,
        // left, right.
        for (int i = 1; i <= kEchoes && echo > 0; ++i, echo *= kEchoFeedback) {
            const double delay = i * kEchoSteps * song.StepSeconds();
            MixRound(i % 2 == 0 ? ducked.left : ducked.right, sound.left, at + delay, echo);
        }
    }

    void AddRoom() {
        const Signal send = Filtered(std::move(roomSend), Response::HighPass, kLowestInRoom);
        const Stereo room = Reverberated({send, send}, kHall);
        MixRound(ducked.left, room.left, 0, 1);
        MixRound(ducked.right, room.right, 0, 1);
        for (Signal* side : {&ducked.left, &ducked.right}) Mix(*side, send, 0, -1);  // leaves only the reflections
    }

    Signal DuckingCurve() const {
        const float recovery = float(3 * song.StepSeconds());
        const Signal dip = Envelope({{0, 0}, {0.006f, 1, Ease::InOutSine}, {recovery, 0, Ease::InOutSine}});
        Signal curve(length, 1);
        for (const Song::Part& part : song.parts) {
            if (part.instrument != Instrument::Kick) continue;
            for (const Song::Note& note : part.notes)
                MixRound(curve, dip, TimeOf(note.step), -song.ducking * note.strength);
        }
        // With a ducking of 0.6, two full dips at once would reach -0.2; this holds them at 0.4.
        for (float& gain : curve) gain = std::max(gain, 1 - song.ducking);  // where the dips overlap
        return curve;
    }

    // Must stay above the members below, which are initialised from it in order of declaration.
    // The song has to outlive the sequencer.
    const Song& song;
    const std::size_t length = SampleCount(song.Seconds());
    Stereo steady{Signal(length), Signal(length)};
    Stereo ducked = steady;
    Signal roomSend = Signal(length);
};

}  // namespace

Stereo PlaySong(const Song& song) {
    return Sequencer(song).Play();
}

}  // namespace polvera::art
