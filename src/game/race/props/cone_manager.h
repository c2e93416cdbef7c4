#pragma once

#include <unordered_map>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/label.h"

namespace polvera {

class Collider;

/// What a cone needs to fall: its animator, with the trigger "Collide", and its sound.
class ConeComponents {
public:
    ConeComponents(Ref<polvera::Animator> animator, Ref<polvera::AudioSource> audioSource)
        : Animator(std::move(animator)), AudioSource(std::move(audioSource)) {}

    Ref<polvera::Animator> Animator;
    Ref<polvera::AudioSource> AudioSource;
};

/// The cones of a cone race, on the object tagged "ConeContainer" whose children they are: it knocks each one down
/// once, counts those left and keeps the counter panel up to date.
class ConeManager : public Component {
public:
    /// Registers the cones that stand, and fills the counter panel. Once a cone race, when the car has loaded.
    void Init();
    /// Knocks the cone down. True when it was the last.
    bool ConeSmashed(Collider& collider);

    int ConesLeft() const { return coneCount; }
    int TotalConeCount() const { return totalConeCount; }

private:
    std::unordered_map<const Collider*, ConeComponents> ConeColliderAndAnimatorDict;
    int coneCount = 0;
    int totalConeCount = 0;
    Ref<Label> coneCountText;
};

}  // namespace polvera
