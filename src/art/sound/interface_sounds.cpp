/*
 * Makes the click of a button from three short layers, each shaped by its own Decay: filtered
 * noise, a falling sine and a lower, falling triangle. The clip is shared under one name.
 */
#include "art/sound/interface_sounds.h"

#include "art/sound/envelopes.h"
#include "art/sound/filter.h"
#include "art/sound/oscillators.h"
#include "engine/core/resources.h"

namespace polvera::art {

AudioClipPtr ClickSound() {
    constexpr float kSeconds = 0.08f;
    const auto make = [] {
        const Signal tick =
            Filtered(Hiss(NoiseColor::White, 0.015f), Response::BandPass, 4200, 1.5f) * Decay(0.015f, 0.0003f);
        const Signal ping = Tone(Wave::Sine, Sweep(2100, 1320, 0.008f), 0.05f) * Decay(0.05f, 0.0005f);
        // The longest layer, and so the length of the sum; it has to last the kSeconds given to
        // the clip.
        const Signal knock = Tone(Wave::Triangle, Sweep(620, 330, 0.02f), kSeconds) * Decay(kSeconds);
        return ToWaveform(Normalized(tick + ping * 0.55f + knock * 0.5f, 0.6f));
    };
    return Resources::Shared<AudioClip>("Interface/Click", [&] { return AudioClip(kSeconds, make); });
}

}  // namespace polvera::art
