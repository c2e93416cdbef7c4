#pragma once

#include "art/sound/signal.h"

namespace polvera::art {

enum class Instrument {
    // Without pitch
    Kick,
    Snare,
    Hat,
    OpenHat,
    Crash,
    Riser,  ///< a rush of air that grows for as long as it is held
    // With pitch
    Tom,
    RoundBass,
    SawBass,
    Pad,
    Piano,
    Stab,
    Pluck,
    SoftLead,
    SawLead,
};

constexpr bool HasPitch(Instrument instrument) {
    return instrument >= Instrument::Tom;
}

/// One note, with a peak of 1. It rings on after the time held.
Stereo PlayNote(Instrument instrument, float frequency, float held);

}  // namespace polvera::art
