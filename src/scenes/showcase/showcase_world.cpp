/*
 * Assembles the showcase's 3D world: camera and sun, roadside scenery, and a plinth carrying a
 * spinning wheel, smoke and two beacons. BuildShowcaseWorld creates the top-level objects and
 * hands each to a helper that fills it. The helpers share the plinth's measurements, so the wheel,
 * the glass screen and the beacons follow when its size changes. After that only Spinner does work
 * here, turning the wheel each frame.
 */
#include "scenes/showcase/showcase_world.h"

#include "art/mesh/loft.h"
#include "art/mesh/mesh_builder.h"
#include "art/mesh/shapes.h"
#include "art/texture/effects.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/flare.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "scenes/showcase/showcase_scenery.h"
#include "scenes/showcase/showcase_wheel.h"

namespace polvera {
namespace {

using namespace art;

constexpr float kPlinthHeight = 0.2f;
constexpr float kPlinthRadius = 1.45f;
constexpr Color kNeon = Color::Hex(0x35D6FF);

/// Turns its object about its own y.
class Spinner : public Component {
public:
    explicit Spinner(float degreesPerSecond) : degreesPerSecond(degreesPerSecond) {}

private:
    void OnFrame() override {
        // Multiplying on the right turns about the object's own y, even when it is tilted; on the
        // left it would turn about the parent's. Scaling by the frame time keeps the speed
        // independent of frame rate: -50 degrees a second over 0.02 seconds is -1 degree.
        // Normalizing stops rounding errors from building up over many frames.
        transform.SetLocalRotation(
            glm::normalize(transform.LocalRotation() * Euler(0, degreesPerSecond * Time::Delta(), 0)));
    }

    float degreesPerSecond;
};

void AddCameraAndLight(SceneBuilder& scene) {
    SceneObject& camera = scene.Add("Main Camera");
    camera.tag = "MainCamera";
    camera.transform.SetPosition({0, 1.5f, -6.6f});
    // Aimed after the position is set, since the direction depends on where the camera stands.
    camera.transform.LookAt({0, 1.3f, 0});
    camera.Add<Camera>().fieldOfView = 42;

    SceneObject& sun = scene.Add("Sun");
    sun.transform.SetRotation(Euler(27, 62, 0));
    sun.Add<Light>(LightDef{.color = Color::Hex(0xFFE2B8), .intensity = 1.45f});
    sun.Add<Environment>(EnvironmentDef{.sky = {.zenith = Color::Hex(0x2560BE), .horizon = Color::Hex(0xCFDAE6)},
                                        .fog = {.isOn = true, .density = 0.0028f}});
}

void AddPlinth(SceneObject& plinth) {
    MeshBuilder mesh;
    mesh.Add(Lathe(
        {{0, kPlinthHeight}, {kPlinthRadius - 0.04f, kPlinthHeight}, {kPlinthRadius, 0.16f}, {kPlinthRadius, 0}}, 64));
    // Part numbers pick from the materials list below: 0 plinth, 1 neon, 2 screen.
    mesh.part = 1;
    mesh.Add(Torus(kPlinthRadius, 0.022f, 64, 6), {0, 0.09f, 0});
    mesh.part = 2;
    const Outline screen = Arc({}, kPlinthRadius - 0.1f, 130, 230, 20);
    std::vector<Vec3> path;
    // The screen is 0.28 high and its path runs through its middle, so raising it by 0.14 rests
    // its lower edge on the plinth's top.
    for (const Vec2& point : screen) path.emplace_back(point.x, kPlinthHeight + 0.14f, point.y);
    mesh.Add(Sweep(RoundedRectangle({0.03f, 0.28f}, 0.012f, 2), path, {.around = Ends::Closed, .hasCaps = true}));

    const std::vector materials{std::make_shared<Material>("Plinth", Shader::Glossy, Color::Hex(0x1B1E26)),
                                std::make_shared<Material>("Neon", Shader::Emissive, kNeon),
                                std::make_shared<Material>("Screen", Shader::Glass, Color::Hex(0x4FA8C8, 0.25f))};
    materials[1]->Set("_Intensity", 2.0f);
    plinth.Add<MeshRenderer>(mesh.Share(), materials).castsShadow = true;
}

void AddWheel(SceneObject& axle) {
    // The wheel is modelled lying flat, so it is tipped by 90 degrees to stand up and then turned
    // 28 degrees aside. Its centre is one radius above the plinth, at 1.2, which sets the tyre on
    // the top surface.
    axle.transform.SetPose({0, kPlinthHeight + kShowcaseWheelRadius, 0}, Euler(-90, 28, 0));
    AddShowcaseWheel(axle);
    axle.Add<Spinner>(-50.0f);
}

void AddSmoke(SceneObject& emitter) {
    // Alpha is 0 at the first and last stage, so puffs neither pop in nor vanish abruptly. At 46 a
    // second and at most 4.2 seconds each, up to about 193 are alive together.
    const ParticleDefinition smoke{
        .rate = 46,
        .lifetime = {2.2f, 4.2f},
        .size = {1, 1.6f},
        .speed = {1.5f, 4.4f},
        .coneAngle = 58,
        .spin = {-25, 25},
        .stages = {{0, 0.5f, kWhite.WithAlpha(0)},
                   {0.04f, 1.1f, kWhite.WithAlpha(0.95f)},
                   {0.5f, 2.2f, kWhite.WithAlpha(0.8f)},
                   {1, 3, kWhite.WithAlpha(0)}},
        .acceleration = {0, 0.45f, 0},
        .drag = 1.2f,
        .isOnGround = true,
        .sheetSide = kSmokeSheetSide,
        .maxScreens = 4,
    };
    emitter.transform.SetPose({0.1f, 0.05f, 0.9f}, Euler(-12, 0, 0));
    emitter.Add<ParticleSystem>(smoke, std::make_shared<Material>("Smoke", Shader::Smoke, kWhite, SmokeTexture()));
}

/// Two studs on the plinth's rim, each with a flare and a beam rising from it.
void AddBeacons(SceneObject& plinth) {
    const auto glow = std::make_shared<Material>("Glow", Shader::Additive, kWhite, GlowTexture());
    const auto light = std::make_shared<Material>("Beam", Shader::Additive);
    for (const float side : {-1.0f, 1.0f}) {
        // The beacon and its beam both start from this point, so moving it here keeps them
        // together. At 1.3 to the side and 0.35 forward it is about 1.35 from the centre, inside
        // the rim at 1.45.
        const Vec3 foot{side * (kPlinthRadius - 0.15f), kPlinthHeight + 0.02f, -0.35f};
        SceneObject& beacon = plinth.AddChild("Beacon");
        beacon.transform.SetPosition(foot);
        beacon.Add<Flare>(glow, 0.8f, Lerp(kNeon, kWhite, 0.3f));
        auto& beam = beacon.Add<LineRenderer>(light);
        beam.positions = {foot, foot + kUp * 2.4f};
        beam.startWidth = 0.025f;
        beam.endWidth = 0.01f;
        beam.startColor = kNeon;
        beam.endColor = kNeon.WithAlpha(0);
    }
}

}  // namespace

void BuildShowcaseWorld(SceneBuilder& scene) {
    AddCameraAndLight(scene);
    // The scenery has a root of its own because it is batched as static; the wheel, which turns,
    // must stay outside it.
    BuildShowcaseScenery(scene.Add("Scenery"));
    SceneObject& plinth = scene.Add("Plinth");
    AddPlinth(plinth);
    AddBeacons(plinth);
    AddWheel(scene.Add("Wheel"));
    AddSmoke(scene.Add("Smoke"));
}

}  // namespace polvera
