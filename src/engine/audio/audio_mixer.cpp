/*
 * Turns decibels into linear gains and fades them in real time. A fade stores only its two ends,
 * start and length; the present value is worked out when Gain asks for it, so nothing needs
 * updating each frame. Snapshots and the master parameter both go through FadeTo.
 */
#include "engine/audio/audio_mixer.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace polvera {

float DecibelsToGain(float decibels) {
    // 0 gives 1, -20 gives 0.1, and -80 or less gives exactly 0.
    return decibels > kSilentDecibels ? std::pow(10.0f, decibels / 20) : 0;
}

MixerGroup::MixerGroup(float decibels, MixerGroupPtr parent)
    : parent(std::move(parent)), toGain(DecibelsToGain(decibels)) {}

void MixerGroup::FadeTo(float decibels, float seconds) {
    // Must come first: OwnGain reads the fields overwritten below, and an interrupted fade goes on
    // from where it was.
    fromGain = OwnGain();
    toGain = DecibelsToGain(decibels);
    fadeStart = Time::PreciseRealNow();
    fadeSeconds = seconds;
}

float MixerGroup::OwnGain() const {
    if (fadeSeconds <= 0) return toGain;
    return Lerp(fromGain, toGain, float(Time::PreciseRealNow() - fadeStart) / fadeSeconds);
}

void MixerSnapshot::TransitionTo(float seconds) const {
    for (const Level& level : levels) level.group->FadeTo(level.decibels, seconds);
}

MixerGroupPtr AudioMixer::AddGroup(std::string name, float decibels, MixerGroupPtr parent) {
    // A repeated name replaces the map's entry; whoever holds the old group keeps it alive.
    return groups[std::move(name)] = std::make_shared<MixerGroup>(decibels, parent ? parent : master);
}

MixerGroupPtr AudioMixer::Group(std::string_view name) const {
    const auto found = groups.find(name);
    if (found == groups.end()) throw std::invalid_argument(fmt::format("the mixer has no group \"{}\"", name));
    return found->second;
}

void AudioMixer::SetParameter(std::string_view name, float decibels) {
    if (name != "master") throw std::invalid_argument(fmt::format("the mixer has no parameter \"{}\"", name));
    master->FadeTo(decibels, 0);
}

}  // namespace polvera
