#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/renderer.h"

namespace polvera {

enum class ParticleSpace {
    World,  ///< particles are left behind when the object moves: smoke
    Local,  ///< they move with it: an exhaust flame
};

/// A kind of particle. Its texture must be clear outside the circle nine tenths as wide as a frame.
struct ParticleDefinition {
    /// Each particle draws its own value from the range.
    struct Range {
        float low = 0, high = low;
    };
    /// What multiplies a particle's own size and colour at one moment of its life, 0..1.
    struct Stage {
        float at = 0;
        float size = 1;
        Color color;
    };

    // What the system emits by itself, from its object's origin.
    /// A second, while it is emitting.
    float rate = 0;
    /// Seconds.
    Range lifetime{1};
    /// Metres across.
    Range size{1};

    // What holds for every particle.
    /// Metres a second, on top of the particle's own velocity, within `coneAngle` of the object's z.
    Range speed;
    float coneAngle = 0;
    /// Degrees a second.
    Range spin;
    /// In order of time.
    std::vector<Stage> stages{{0, 1, kWhite}, {1, 1, kWhite.WithAlpha(0)}};
    /// Gravity, buoyancy and wind, in metres a second squared in the particles' space.
    Vec3 acceleration;
    /// Speed falls to 37 % in 1 / drag seconds.
    float drag = 0;
    ParticleSpace space = ParticleSpace::World;
    /// Takes the ground to be where a particle is born, and to slope as its own velocity does. The particle thins out
    /// towards it, so that the road cuts no line through smoke.
    bool isOnGround = false;

    /// The texture is a sheet of this many frames each way, and a particle shows one of them.
    int sheetSide = 1;
    /// Metres from the camera within which a particle is gone. It is whole from twice as far.
    float nearFade = 0.5f;
    /// Filling pixels is what particles cost: beyond this many screenfuls, fewer and denser ones are drawn.
    float maxScreens = 3;
    /// One more takes the place of the one nearest its end.
    int maxCount = 1000;
};

/// A particle at birth, in its system's space.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;
    Color color;
    /// Decides whatever the definition leaves to chance.
    std::uint32_t seed = 0;
};

/// Moves particles on game time and draws them facing the camera, farthest first. Disabling it clears them.
class ParticleSystem : public Renderer {
public:
    ParticleSystem(ParticleDefinition definition, MaterialPtr material);

    ParticleDefinition definition;
    /// Whether it emits by itself. Particles already born live on either way.
    bool isEmitting = true;

    void Emit(const Particle& particle);
    void Clear() { particles.clear(); }
    int Count() const { return int(particles.size()); }

    const Mesh* MeshFor(const Viewpoint& viewpoint) override;
    bool IsInWorldSpace() const override { return true; }

private:
    struct Live : Particle {
        float age = 0;
        float spin = 0;
        float groundHeight = 0;
        float groundClimb = 0;  // metres a second
        float rank = 0;         // 0..1: the highest are the first to be left out of a crowded picture
        int frame = 0;
        bool isNew = true;
    };

    void OnLateFrame() override;
    void OnDisable() override;

    Live& Spawn(const Particle& particle);
    void EmitDue(float seconds);
    void Advance(Live& particle, float seconds) const;

    std::vector<Live> particles;
    /// Its own, so that effects never change what the rules draw.
    Random random;
    float owed = 0;  // the part of a particle that the rate has paid for
    Mesh mesh;
};

}  // namespace polvera
