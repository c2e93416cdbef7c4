#include "scenes/cars/car_template.h"

#include <fmt/format.h>

#include "art/car/car_body.h"
#include "art/car/car_spoiler.h"
#include "art/car/car_wheel.h"
#include "art/mesh/shapes.h"
#include "art/texture/effects.h"
#include "art/texture/generate.h"
#include "engine/core/assets.h"
#include "engine/core/enum_names.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/render/flare.h"
#include "engine/render/light.h"
#include "engine/render/lod_group.h"
#include "engine/render/reflection_probe.h"
#include "game/car/audio/vehicle_audio.h"
#include "game/car/cinematic/cinematic_controller.h"
#include "game/car/effects/car_dressing.h"
#include "game/car/effects/vehicle_tire_effects.h"
#include "game/car/input/vehicle_standard_input.h"
#include "game/car/placement/script_disabler_on_car.h"
#include "game/car/placement/vehicle_load_event.h"
#include "game/car/rendering/level_of_detail.h"
#include "game/car/rendering/reflections.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/car/vehicle/vehicle_view_config.h"
#include "game/car/vehicle/vehicle_visuals.h"
#include "game/garage/mod_parts_on_car.h"
#include "game/online/realtime/multiplayer_wheel_rotation.h"
#include "game/online/realtime/realtime_player_manager.h"
#include "game/race/drift/drift_manager.h"
#include "game/race/props/edge_on_car_manager.h"
#include "game/race/rules/check_points.h"
#include "platform/realtime/network_view.h"
#include "scenes/cars/car_driver.h"
#include "scenes/cars/car_exhaust.h"
#include "scenes/cars/car_sound.h"
#include "scenes/race/props_scene.h"

namespace polvera {
namespace {

constexpr float kCarMass = 1200;
/// Low, for a car that slides rather than tips.
constexpr Vec3 kCenterOfMass{0, 0.38f, 0.02f};
/// kg m² about x, y and z: pitch, yaw and roll. The yaw sets how quickly a slide swings the tail round.
constexpr Vec3 kInertia{2000, 2130, 500};
/// Each spring carries a quarter of the car half way down its travel; the controller holds it to that.
constexpr float kSprungMass = kCarMass / 4, kSpringDamper = 3500, kSpringTarget = 0.5f;
/// The wheels' levels of detail switch at this share of the picture's height: the chase camera sees the simpler one.
/// Below the last they are not drawn.
constexpr float kNearWheel = 0.16f, kFarWheel = 0.004f;

/// Everything made from one design, shared by every copy of the car.
struct CarParts {
    art::CarDesign design;
    art::CarPoints points;
    std::shared_ptr<Mesh> body;
    std::vector<MaterialPtr> bodyMaterials;
    std::shared_ptr<Mesh> wheels[2];
    std::vector<MaterialPtr> wheelMaterials;
    std::shared_ptr<Mesh> calipers[2];  // left, right
    MaterialPtr caliperMaterial;
    std::shared_ptr<const CollisionMesh> hull;
    MaterialPtr glow;
};

std::shared_ptr<const CarParts> MakeParts(art::CarDesign design) {
    auto parts = std::make_shared<CarParts>();
    parts->points = art::CarPointsOf(design);
    parts->body = std::make_shared<Mesh>(art::CarBody(design));
    parts->bodyMaterials = art::CarBodyMaterials(design);
    for (int level = 0; level < 2; ++level) {
        parts->wheels[level] = std::make_shared<Mesh>(art::CarWheel(art::RimStyle::FromDesign(design.wheels), level));
    }
    parts->wheelMaterials = art::CarWheelMaterials();
    parts->calipers[0] = std::make_shared<Mesh>(art::BrakeCaliper(design.wheels, -1));
    parts->calipers[1] = std::make_shared<Mesh>(art::BrakeCaliper(design.wheels, 1));
    parts->caliperMaterial = art::CaliperMaterial(design.caliper);
    parts->hull = std::make_shared<CollisionMesh>(art::CarHullPoints(design));
    parts->glow = std::make_shared<Material>("Glow", Shader::Additive, kWhite, art::GlowTexture());
    parts->design = std::move(design);
    return parts;
}

void AddBody(SceneObject& car, const CarParts& parts) {
    auto& body = car.AddChild("Body").AddChild("body").Add<MeshRenderer>(parts.body, parts.bodyMaterials);
    body.castsShadow = true;
}

void AddWheel(SceneObject& colliders, SceneObject& visuals, const CarParts& parts, int index) {
    const art::WheelDesign& design = parts.design.wheels;
    const std::string name = kCarWheelNames[index];
    const Vec3 hub = parts.design.Hub(index);
    const bool isLeft = hub.x < 0;

    SceneObject& collider = colliders.AddChild(name);
    collider.transform.SetLocalPosition(hub + kUp * ((1 - kSpringTarget) * design.suspensionDistance));
    const SuspensionSpring spring{.stiffness = kSprungMass * 9.81f / (kSpringTarget * design.suspensionDistance),
                                  .damper = kSpringDamper,
                                  .targetPosition = kSpringTarget};
    collider.Add<WheelCollider>(
        WheelColliderDef{.radius = design.radius, .suspensionDistance = design.suspensionDistance, .spring = spring});

    SceneObject& wheel = visuals.AddChild("Wheel " + name);
    wheel.transform.SetLocalPosition(hub);
    std::vector<LodLevel> levels;
    for (int level = 0; level < 2; ++level) {
        SceneObject& mesh = wheel.AddChild(fmt::format("LOD{}", level));
        if (isLeft) mesh.transform.SetLocalRotation(Euler(0, 180, 0));
        mesh.transform.SetLocalScale(art::WheelScale(design));  // every rim is made at one size
        auto& renderer = mesh.Add<MeshRenderer>(parts.wheels[level], parts.wheelMaterials);
        renderer.castsShadow = level == 0;
        levels.push_back({.screenHeight = level == 0 ? kNearWheel : kFarWheel, .renderers = {renderer}});
    }
    wheel.Add<LodGroup>().SetLevels(std::move(levels));

    SceneObject& caliper = visuals.AddChild("Caliper " + name);
    caliper.transform.SetLocalPosition(hub);
    caliper.AddChild("Caliper").Add<MeshRenderer>(parts.calipers[isLeft ? 0 : 1], parts.caliperMaterial);
}

void AddWheels(SceneObject& car, const CarParts& parts) {
    SceneObject& colliders = car.AddChild("Wheel Colliders");
    SceneObject& visuals = car.AddChild("Wheels");
    for (int index = 0; index < 4; ++index) AddWheel(colliders, visuals, parts, index);
}

void AddColliders(SceneObject& car, const CarParts& parts) {
    SceneObject& colliders = car.AddChild("Colliders");
    colliders.SetLayer(kCarBodyColliderLayer);
    colliders.Add<ConvexCollider>(MeshColliderDef{.mesh = parts.hull});

    const Bounds bounds = parts.hull->bounds;
    const Vec3 size = bounds.Size(), middle = bounds.Center();
    const auto addTrigger = [&colliders](std::string name) -> SceneObject& {
        SceneObject& trigger = colliders.AddChild(std::move(name));
        trigger.SetLayer(kCarTriggerLayer);
        return trigger;
    };
    addTrigger("Bottom Collider")
        .Add<BoxCollider>(BoxColliderDef{.size = {size.x - 0.2f, 0.05f, size.z - 0.4f},
                                         .center = {middle.x, bounds.min.y - 0.03f, middle.z},
                                         .isTrigger = true});
    // The edge capsules reach 15 cm beyond the sides, to feel a wall before the paint does.
    constexpr float kEdgeRadius = EdgeOnCar::kSensorRadius, kEdgeLength = 0.8f;
    const float edgeX = bounds.max.x + 0.15f - kEdgeLength / 2, edgeZ = size.z / 2 - 0.5f;
    for (int index = 0; index < 4; ++index) {
        const Vec3 corner{index % 2 == 0 ? -edgeX : edgeX, 0.55f, middle.z + (index < 2 ? edgeZ : -edgeZ)};
        SceneObject& edge = addTrigger(fmt::format("Edge Collider {}", kCarWheelNames[index]));
        edge.transform.SetLocalPosition(corner);
        edge.Add<CapsuleCollider>(
            CapsuleColliderDef{.radius = kEdgeRadius, .height = kEdgeLength, .axis = Axis::X, .isTrigger = true});
    }
    colliders.AddChild("Edge Point Left").transform.SetLocalPosition({bounds.min.x, 0.55f, middle.z});
    colliders.AddChild("Edge Point Right").transform.SetLocalPosition({bounds.max.x, 0.55f, middle.z});
}

void AddLamps(SceneObject& car, const CarParts& parts) {
    SceneObject& head = car.AddChild("HeadLights");
    head.SetActive(false);
    SceneObject& brake = car.AddChild("BrakeLights");
    for (int side = 0; side < 2; ++side) {
        SceneObject& headFlare = head.AddChild(side == 0 ? "Flare Left" : "Flare Right");
        headFlare.transform.SetLocalPosition(parts.points.headlamps[side]);
        headFlare.Add<Flare>(parts.glow, 1.6f, Color::Hex(0xEAF0FF));
        SceneObject& brakeFlare = brake.AddChild(side == 0 ? "Flare Left" : "Flare Right");
        brakeFlare.transform.SetLocalPosition(parts.points.taillamps[side]);
        brakeFlare.Add<Flare>(parts.glow, 1.1f, Color::Hex(0xFF2A22)).brightness = 0;
    }
    // One beam for both lamps, from between them, dipped a little so that it pools on the road ahead.
    SceneObject& beam = head.AddChild("Beam");
    beam.transform.SetLocalPosition((parts.points.headlamps[0] + parts.points.headlamps[1]) * 0.5f);
    beam.transform.SetLocalRotation(Euler(7, 0, 0));
    beam.Add<SpotLight>(SpotLightDef{.color = Color::Hex(0xF2F4FF), .intensity = 7, .range = 60, .angle = 64});
}

void AddShadow(SceneObject& car, const CarParts& parts) {
    // The rig aims its camera along the sun where a scene wants a projected shadow; the renderer's own shadow and
    // the soft blob stand in for it everywhere else.
    car.AddChild("Proxy Shadow").AddChild("Camera");
    const Bounds bounds = parts.hull->bounds;
    SceneObject& blob = car.AddChild("Shadow Caster").AddChild("Blob");
    blob.transform.SetLocalPosition({0, 0.015f, bounds.Center().z});
    const auto shade =
        std::make_shared<Material>("Blob", Shader::Blended, Color::Hex(0x000000, 0.55f), art::GlowTexture());
    blob.Add<MeshRenderer>(std::make_shared<Mesh>(art::Plane({bounds.Size().x + 0.5f, bounds.Size().z + 0.6f})), shade);
}

void AddPoints(SceneObject& car, const CarParts& parts) {
    // A spoiler is made a metre across; the mount stretches it to the car.
    Transform& mount = car.AddChild("spoiler").transform;
    mount.SetLocalPosition(parts.design.spoilerMount);
    mount.SetLocalScale({art::SpoilerSpan(parts.design), 1, 1});
    car.AddChild("Audio");
    SceneObject& exhaust = car.AddChild("Exhaust");
    for (std::size_t i = 0; i < parts.points.exhausts.size(); ++i) {
        exhaust.AddChild(fmt::format("Pipe {}", i + 1)).transform.SetLocalPosition(parts.points.exhausts[i]);
    }
    car.AddChild("Driver View").transform.SetLocalPosition(parts.points.driverEyes);
    car.AddChild("Look At").transform.SetLocalPosition(parts.points.lookAt);
}

/// What the opening cinematic's camera looks at: the middle of each end and corner of the body, at the height of the
/// lamps, and the middle of the car.
void AddCinematicPoints(SceneObject& car, const CarParts& parts) {
    const Bounds bounds = parts.hull->bounds;
    const float y = Lerp(bounds.min.y, bounds.max.y, 0.4f), z = bounds.Center().z;
    const float front = bounds.max.z - 0.3f, rear = bounds.min.z + 0.3f, left = bounds.min.x + 0.2f,
                right = bounds.max.x - 0.2f;
    SceneObject& points = car.AddChild("Cinematic Points");
    auto& table = car.Add<CinematicCameraPointsOnCar>();
    const auto add = [&](LookAtPositions position, Vec3 at) {
        SceneObject& point = points.AddChild(std::string(EnumName(position)));
        point.transform.SetLocalPosition(at);
        table.cinematicCameraPositions[position] = point.transform;
    };
    add(LookAtPositions::Front, {0, y, front});
    add(LookAtPositions::Center, {0, y, z});
    add(LookAtPositions::Rear, {0, y, rear});
    add(LookAtPositions::FrontRight, {right, y, front});
    add(LookAtPositions::FrontLeft, {left, y, front});
    add(LookAtPositions::RearRight, {right, y, rear});
    add(LookAtPositions::RearLeft, {left, y, rear});
    table.cinematicCameraPositions[LookAtPositions::Car] = car.transform;
}

/// The paint's surroundings, drawn from the middle of the body. The camera leaves out everything nearer than the
/// body's farthest corner, so the car never mirrors its own inside. At the best quality one face is drawn a frame.
void AddReflection(SceneObject& car, const CarParts& parts) {
    const Bounds bounds = parts.hull->bounds;
    SceneObject& point = car.AddChild("Reflection Point");
    point.transform.SetLocalPosition(bounds.Center());
    SceneObject& rig = car.AddChild("Reflection Probe");
    rig.transform.SetLocalPosition(bounds.Center());
    auto& camera = rig.Add<Camera>();
    camera.SetEnabled(false);
    camera.nearPlane = Length(Vec2(bounds.Extents().x, bounds.Extents().z)) + 0.2f;
    camera.farPlane = 150;
    // What shows in the paint is small: the coarser levels do.
    rig.Add<RenderCustomLODLevel>();
    rig.Add<ReflectionProbe>();
    auto& cubemap = rig.Add<RenderToCubemap>();
    cubemap.view = point.transform;
    cubemap.myCamera = camera;
    cubemap.facesRendered = 1;
    rig.Add<RenderTextureToProbe>().renderToCubemap = cubemap;
}

/// Fronts steer; all four drive, brake and hold, the tune sharing the drive between the axles. A handbrake on the rear
/// alone would let the car creep down a steep slope.
void AddVehicleController(SceneObject& car) {
    auto& controller = car.Add<VehicleController>();
    for (int index = 0; index < 4; ++index) {
        const std::string name = kCarWheelNames[index];
        const bool isFront = index < 2;
        controller.wheels.push_back({
            .wheelCollider = car.Child("Wheel Colliders/" + name).Get<WheelCollider>(),
            .caliperTransform = car.Child("Wheels/Caliper " + name).transform,
            .wheelTransform = car.Child("Wheels/Wheel " + name).transform,
            .steer = isFront,
            .drive = true,
            .brake = true,
            .handbrake = true,
        });
    }
}

/// The race's set-up enables the one scorer its race type needs.
void AddDriftScorers(SceneObject& car) {
    car.Add<DriftManager>().SetEnabled(false);
    car.Add<DriftManager_Cone>().SetEnabled(false);
    car.Add<DriftManager_Perfect>().SetEnabled(false);
}

/// The car's network identity and the parts that make its copy the rival's car on the other client of an online race;
/// the first turns a copy into the rival's before the driving parts are created.
void AddNetworkParts(SceneObject& car) {
    car.Add<NetworkView>();
    car.Add<NetworkTransformView>();
    car.Add<Realtime_PlayerManager>();
    car.Add<MultiplayerPositionCorrection>();
    car.Add<Realtime_RaceStartTimer>();
}

void AddDriving(SceneObject& car) {
    AddNetworkParts(car);
    AddVehicleController(car);
    AddDriftScorers(car);
    // On a track it makes the car's sensor, "Colliders/Trigger Collider", from the bottom collider.
    car.Add<CarCheckPointController>();
    car.Add<VehicleStandardInput>();
    car.Add<VehicleLoadEvent>();
    car.Add<ScriptDisablerOnCar>();
    car.Add<ModPartsOnCar>();
    car.Add<MultiplayerWheelRotation>();
    car.Add<VehicleVisuals>();
    car.Add<VehicleAudio>();
    // Smoke thickens within a couple of seconds of sliding: a drift is over long before the default six.
    auto& effects = car.Add<VehicleTireEffects>();
    effects.tireWidth = 0.22f;
    effects.minIntensityTime = 0.3f;
    effects.maxIntensityTime = 2.5f;
    auto& view = car.Add<VehicleViewConfig>();
    view.lookAtPoint = car.Child("Look At").transform;
    view.driverView = car.Child("Driver View").transform;
    // The cockpit view sits at the driver's eyes, a hand's width forward of the helmet.
    view.forward = 0.12f;
    view.up = 0;
    car.Child("Proxy Shadow").Add<ProxyShadowMoveWithCar>();
}

void BuildCar(SceneObject& car, const CarParts& parts) {
    // The player's own; an online race retags its rival's copy.
    car.tag = "Player";
    car.Add<RigidBody>(
        RigidBodyDef{.mass = kCarMass, .centerOfMass = kCenterOfMass, .inertia = kInertia, .interpolates = true});
    AddBody(car, parts);
    AddWheels(car, parts);
    AddColliders(car, parts);
    AddLamps(car, parts);
    AddShadow(car, parts);
    AddPoints(car, parts);
    AddCinematicPoints(car, parts);
    AddReflection(car, parts);
    AddDriving(car);
    AddCockpitRig(car, parts.design, parts.bodyMaterials);
    AddExhaustFlames(car, parts.glow);
    AddBodyDamage(car);
    AddCarSound(car, parts.design.name);
    AddPropsOnCar(car, parts.hull->bounds.max.y);
}

}  // namespace

std::shared_ptr<ObjectTemplate> MakeCarTemplate(std::string_view name) {
    const std::string file = fmt::format("cars/{}.json", name);
    if (!Assets::Exists(file)) return nullptr;
    const std::string path = fmt::format("Car Parts/{}", name);
    auto parts = Resources::Shared<const CarParts>(path, [&] { return MakeParts(art::CarDesign::Load(name)); });
    return std::make_shared<ObjectTemplate>(
        ObjectTemplate{.name = std::string(name), .build = [parts](SceneObject& car) { BuildCar(car, *parts); }});
}

void RegisterCarTemplates() {
    Resources::RegisterFolder<ObjectTemplate>("Cars/", MakeCarTemplate);
}

}  // namespace polvera
