#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "art/sound/signal.h"
#include "engine/audio/audio_clip.h"

namespace polvera::art {

/// A sound that plays once.
struct EffectRecipe {
    std::string_view name;
    Signal (*make)();
    float seconds;
    /// Decibels. A held tone needs less than a click to seem as loud.
    float peak;
    /// The level of a small room round it.
    float room = 0;
    /// Above zero, rounds off its peaks, which gives body to what is mostly clicks and hiss.
    float drive = 0;
};

std::span<const EffectRecipe> InterfaceEffects();
std::span<const EffectRecipe> WorkshopEffects();

inline constexpr float kCounterSeconds = 0.4f;
/// The ticking of a number that counts up: a loop.
Signal CounterLoop();

inline constexpr float kAmbianceSeconds = 10;

/// A loop of what is heard in a place.
struct AmbianceRecipe {
    std::string_view name;
    Stereo (*make)();
};

std::span<const AmbianceRecipe> Ambiances();

/// The car's own sounds, under "Car/": skid, drags, scratch, impacts and blow-off. Null for another name.
AudioClipPtr CarSound(std::string_view name);
std::vector<std::string_view> CarSoundNames();

}  // namespace polvera::art
