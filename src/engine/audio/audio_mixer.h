#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace polvera {

/// At this level and below, nothing is heard.
inline constexpr float kSilentDecibels = -80;

float DecibelsToGain(float decibels);

class MixerGroup;
using MixerGroupPtr = std::shared_ptr<MixerGroup>;

/// A fader for the sources and groups that are routed to it.
class MixerGroup {
public:
    MixerGroup(float decibels, MixerGroupPtr parent);

    /// Goes from the present level, evenly in amplitude, in real time.
    void FadeTo(float decibels, float seconds);
    /// The factor of this group and all above it.
    float Gain() const { return OwnGain() * (parent ? parent->Gain() : 1); }

private:
    float OwnGain() const;

    MixerGroupPtr parent;
    float fromGain = 0;
    float toGain;
    double fadeStart = 0;
    float fadeSeconds = 0;
};

/// Levels for some groups. It leaves the others alone, so that music and ambiance can fade each in its own time.
struct MixerSnapshot {
    struct Level {
        MixerGroupPtr group;
        float decibels;
    };
    std::vector<Level> levels;

    void TransitionTo(float seconds) const;
};

/// A tree of named groups under one master fader, which no snapshot can reach.
class AudioMixer {
public:
    /// Without a parent it goes straight to the master.
    MixerGroupPtr AddGroup(std::string name, float decibels = 0, MixerGroupPtr parent = nullptr);
    /// Throws when there is none.
    MixerGroupPtr Group(std::string_view name) const;

    /// The one exposed parameter is "master".
    void SetParameter(std::string_view name, float decibels);

private:
    MixerGroupPtr master = std::make_shared<MixerGroup>(0, nullptr);
    std::map<std::string, MixerGroupPtr, std::less<>> groups;
};

}  // namespace polvera
