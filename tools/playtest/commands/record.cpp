/*
 * Registers the `record` command, which runs the game for a while with its sound mixed to memory,
 * then saves the mix as a WAV file.
 */
#include "engine/audio/audio.h"
#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

constexpr double kLongestRecording = 3600;  // seconds: it is held in memory

Step Record(Arguments& arguments) {
    const std::string file = arguments.Text("FILE");
    const double seconds = arguments.Number("SECONDS", 0, kLongestRecording);
    return [=](Session& session) {
        Audio& audio = Audio::Get();
        if (!audio.SetOutput(AudioOutput::Memory)) throw Failure("the sound library cannot mix to memory");
        session.RunFor(seconds);
        Waveform mix = audio.TakeMix();
        audio.SetOutput(AudioOutput::None);
        // The channels share one sample array, so two channels need twice SampleCount(seconds).
        mix.samples.resize(SampleCount(seconds) * std::size_t(mix.channels));  // whole frames run a little over
        mix.SaveWav(file);
    };
}

const Command kRecord("record", Record);

}  // namespace
}  // namespace polvera::playtest
