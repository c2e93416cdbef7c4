#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/engine_model.h"

namespace polvera::art {

/// A car's engine: the model that its sound is made from, and what the simulated engine that drives it needs.
struct EngineVoice {
    EngineModel model;
    /// Forward gears of the automatic gearbox that picks the revs.
    int gears = 5;
    /// A turbo that dumps its pressure, with a flame, when the throttle is let go.
    bool blowOff = false;
};

/// From the car's entry in "tables/engines.json", levelled with the others; made once and shared. Null when the car
/// has no entry.
std::shared_ptr<const EngineVoice> EngineVoiceOf(std::string_view car);

/// The resource store's folder of engine models: "44100\Kestrel" is the Kestrel's model for that output rate, in its
/// binary form.
void RegisterEngineModels();

}  // namespace polvera::art
