/*
 * Simulates short-lived particles on the processor and turns them into billboards for each
 * viewpoint. Spawn makes a particle, either from Emit or from EmitDue, which works off the
 * emission rate. OnLateFrame moves the old ones first, then emits, then removes the expired, so
 * that particles emitted there are not moved twice. MeshFor only reads that state, so several
 * cameras can draw the same frame.
 */
#include "engine/render/particle_system.h"

#include "engine/core/time.h"
#include "engine/render/billboards.h"

namespace polvera {
namespace {

using LifeStage = ParticleDefinition::Stage;

float Draw(Random& random, ParticleDefinition::Range range) {
    return random.Range(range.low, range.high);
}

Vec3 DirectionInCone(Random& random, float angle) {
    // Equal steps in z cut equal areas from a sphere, so an even choice of z spreads directions
    // evenly over the cone's cap instead of crowding them at its middle.
    const float z = Lerp(std::cos(Radians(angle)), 1, random.Value()), around = random.Range(0, kTwoPi);
    return {std::sqrt(1 - z * z) * Vec2(std::cos(around), std::sin(around)), z};
}

// Blends the two stages round a moment of life, and holds the first or last stage outside their
// range. With stages at 0 and 1 whose alphas are 1 and 0, a moment of 0.25 gives an alpha of 0.75.
// The stages must be sorted by time for the binary search.
LifeStage StageAt(const std::vector<LifeStage>& stages, float at) {
    if (stages.empty()) return {};
    const auto next = std::ranges::upper_bound(stages, at, {}, &LifeStage::at);
    if (next == stages.begin()) return stages.front();
    if (next == stages.end()) return stages.back();
    const LifeStage& last = *(next - 1);
    const float t = InverseLerp(last.at, next->at, at);
    return {at, Lerp(last.size, next->size, t), Lerp(last.color, next->color, t)};
}

Rect SheetFrame(int frame, int side) {
    // Frames count along x first: frame 5 of a sheet with side 4 is cell (1, 1), from 0.25 to 0.5
    // each way.
    const Vec2 cell(frame % side, frame / side);
    return {cell / float(side), (cell + 1.0f) / float(side)};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleDefinition definition, MaterialPtr material)
    : definition(std::move(definition)) {
    materials = {std::move(material)};
}

void ParticleSystem::Emit(const Particle& particle) {
    if (IsRunning() && particle.lifetime > 0) Spawn(particle);
}

ParticleSystem::Live& ParticleSystem::Spawn(const Particle& particle) {
    // What is left to chance comes from the particle's seed in a fixed order, so changing the
    // order of these draws changes how a given seed looks.
    Random chance(particle.seed);
    Live live{particle};
    live.groundHeight = particle.position.y;
    // Taken before the push is added, so the assumed ground follows the particle's own velocity
    // and not the random spread.
    live.groundClimb = particle.velocity.y;
    live.rank = chance.Value();
    live.frame = chance.Int(0, definition.sheetSide * definition.sheetSide);
    live.spin = Draw(chance, definition.spin);
    const Vec3 direction = DirectionInCone(chance, definition.coneAngle);
    const Vec3 push = direction * Draw(chance, definition.speed);
    live.velocity += definition.space == ParticleSpace::World ? transform.DirectionToWorld(push) : push;

    // An empty list accepts one even if maxCount is 0, which also guarantees max_element something
    // to find. When full, the particle with the greatest share of its life behind it is
    // overwritten.
    if (particles.empty() || Count() < definition.maxCount) return particles.emplace_back(live);
    return *std::ranges::max_element(particles, {}, [](const Live& each) { return each.age / each.lifetime; }) = live;
}

void ParticleSystem::OnLateFrame() {
    for (Live& particle : particles) {
        // One emitted during this frame is already where it should be seen.
        if (!std::exchange(particle.isNew, false)) Advance(particle, Time::Delta());
    }
    if (isEmitting) EmitDue(Time::Delta());
    std::erase_if(particles, [](const Live& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void ParticleSystem::EmitDue(float seconds) {
    // The fraction left over carries to the next frame. At a rate of 30 and a step of 0.05 s, 1.5
    // are owed: one is born and moved by 0.5 / 30 s, and 0.5 stays. As less than 1 is carried
    // over, a rate of 0 never gets as far as the division.
    for (owed += definition.rate * seconds; owed >= 1; --owed) {
        Live& particle = Spawn({.position = definition.space == ParticleSpace::World ? transform.Position() : Vec3(0),
                                .lifetime = Draw(random, definition.lifetime),
                                .size = Draw(random, definition.size),
                                .rotation = random.Range(0, 360),
                                .seed = random.Next()});
        // Each has flown since the moment it fell due, or a jet would come in one clump a frame.
        Advance(particle, (owed - 1) / definition.rate);
        particle.isNew = false;
    }
}

void ParticleSystem::Advance(Live& particle, float seconds) const {
    // Exponential decay slows a particle by the same factor over a second however the second is
    // cut into frames.
    const float kept = std::exp(-definition.drag * seconds);
    particle.velocity = particle.velocity * kept + definition.acceleration * seconds;
    particle.position += particle.velocity * seconds;
    // The ground point slows with the same drag but feels no acceleration, so buoyancy lifts smoke
    // clear of it.
    particle.groundClimb *= kept;
    particle.groundHeight += particle.groundClimb * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
}

const Mesh* ParticleSystem::MeshFor(const Viewpoint& viewpoint) {
    const bool isLocal = definition.space == ParticleSpace::Local;
    Billboards billboards(viewpoint, definition.nearFade);
    for (const Live& particle : particles) {
        const LifeStage stage = StageAt(definition.stages, particle.age / particle.lifetime);
        Billboard billboard{.center = isLocal ? transform.PointToWorld(particle.position) : particle.position,
                            .radius = particle.size * stage.size / 2,
                            .rotation = particle.rotation,
                            .color = particle.color * stage.color,
                            .uv = SheetFrame(particle.frame, definition.sheetSide),
                            .rank = particle.rank};
        if (definition.isOnGround) billboard.clearance = particle.position.y - particle.groundHeight;
        billboards.Add(billboard);
    }
    billboards.ThinTo(definition.maxScreens);
    return billboards.Build(mesh);
}

}  // namespace polvera
