#include "scenes/race/track_scene.h"

#include "art/scenery/circuit_textures.h"
#include "art/scenery/scenery.h"
#include "art/texture/effects.h"
#include "art/texture/ground.h"
#include "art/track/road_meshes.h"
#include "engine/core/assets.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/color_grading.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/static_batch.h"
#include "game/car/camera/vehicle_camera_controller.h"
#include "game/car/effects/tire_marks_renderer.h"
#include "game/car/placement/car_on_track.h"
#include "game/car/rendering/road_material_changer.h"
#include "game/car/rendering/scene_decorations.h"
#include "game/car/rendering/scene_properties.h"
#include "game/car/vehicle/ground_material.h"
#include "game/devtools/debug_components.h"
#include "game/race/rules/check_points.h"
#include "scenes/race/props_scene.h"
#include "scenes/race/race_scene.h"
#include "scenes/race/scene_properties_data.h"
#include "scenes/race/tire_effects.h"

namespace polvera {
namespace {

using art::TrackLayout;

/// A car that touches the ground with its body, rolling in a slide or landing off a kerb, has not crashed.
constexpr char kCrashFree[] = "CrashFree";
/// Metres: the squares that the road and the horizon are batched and culled in. A circuit is seen across, so large
/// ones cost little.
constexpr float kCellSize = 128;
static_assert(kGroundLayer == kRoadLayer, "the road's distance is the ground's");

/// Metres of the cells of each cull layer from 11 to 15: about a third of what the layer is drawn to, so that what is
/// drawn reaches little farther than the table says.
constexpr float kLayerCellSizes[] = {40, 64, 96, 128, 128};
constexpr float kBackdropCellSize = 1200;

/// Spectators bob as if cheering, each row in its own time.
class CrowdSway : public Component {
public:
    explicit CrowdSway(float phase) : phase(phase) {}

private:
    void OnFrame() override {
        const float beat = std::sin(Time::Now() * 6.5f + phase);
        transform.SetLocalPosition({0, 0.07f * std::max(beat, 0.0f), 0});
    }

    float phase;
};

struct Surfaces {
    std::shared_ptr<const PhysicsMaterial> asphalt = std::make_shared<PhysicsMaterial>("Asphalt", 1.0f);
    std::shared_ptr<const PhysicsMaterial> kerb = std::make_shared<PhysicsMaterial>("Kerb", 0.9f);
    std::shared_ptr<const PhysicsMaterial> grass = std::make_shared<PhysicsMaterial>("Grass", 0.6f);
    std::shared_ptr<const PhysicsMaterial> pavement = std::make_shared<PhysicsMaterial>("Pavement", 0.9f);
    std::shared_ptr<const PhysicsMaterial> wall = std::make_shared<PhysicsMaterial>("Wall", 0.25f, 0.1f);
};

SceneObject& AddMesh(SceneObject& parent, std::string name, Mesh mesh, MaterialPtr material) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), std::move(material));
    return object;
}

/// How a world looks round its roads: its light, sky and fog, and the ground beside the road. Read from
/// assets/worlds/NAME.json, so that a new world is a file and the rules of its scenery.
struct WorldLook {
    Vec3 sunAngles;
    LightDef sun;
    EnvironmentDef environment;
    /// "grass", which slows a car, or "pavement", which grips as the road does.
    bool hasGrassVerges = true;
    bool hasKerbs = true;
    /// Tints the paved run-off, and the pavement where the verges are paved.
    Color runOff;
    /// Tints grass verges: autumn turns them.
    Color grass = kWhite;
    /// What the road and its run-off are paved with: asphalt, or the setts of an old square.
    std::shared_ptr<Texture> paving = art::AsphaltTexture();
    /// Its version for the lowest tier. The setts have none: their pattern would not survive fewer pixels.
    std::shared_ptr<Texture> smallPaving = art::SmallAsphaltTexture();
};

WorldLook ReadWorld(const std::string& world) {
    const DataNode data = Assets::ReadData(fmt::format("worlds/{}.json", world));
    data.AllowOnly({"sun", "sky", "fog", "skyLight", "groundLight", "verge", "kerbs", "runOff", "grass", "paving"});
    WorldLook look;
    const DataNode sun = data["sun"];
    sun.AllowOnly({"angles", "color", "intensity", "shadowDistance"});
    look.sunAngles = sun["angles"].As<Vec3>();
    look.sun = {.color = sun["color"].As<Color>(),
                .intensity = sun["intensity"].As<float>(),
                .shadowDistance = sun.Get("shadowDistance", 45.0f)};
    const DataNode skyData = data["sky"];
    skyData.AllowOnly({"zenith", "horizon", "ground", "sunSize", "glow", "glowStrength", "cloudCover", "cloudLight",
                       "cloudShade", "stars", "skyline"});
    Sky& sky = look.environment.sky;
    sky.zenith = skyData["zenith"].As<Color>();
    sky.horizon = skyData["horizon"].As<Color>();
    sky.ground = skyData.Get("ground", sky.ground);
    sky.sunSize = skyData.Get("sunSize", sky.sunSize);
    sky.glow = skyData.Get("glow", sky.glow).WithAlpha(skyData.Get("glowStrength", sky.glow.a));
    sky.cloudCover = skyData.Get("cloudCover", sky.cloudCover);
    sky.cloudLight = skyData.Get("cloudLight", sky.cloudLight);
    sky.cloudShade = skyData.Get("cloudShade", sky.cloudShade);
    sky.stars = skyData.Get("stars", sky.stars);
    sky.skyline = skyData.Get("skyline", sky.skyline);
    look.environment.fog = {.isOn = true, .density = data["fog"].As<float>()};
    look.environment.skyLight = data["skyLight"].As<Color>();
    look.environment.groundLight = data["groundLight"].As<Color>();
    const auto verge = data["verge"].As<std::string>();
    if (verge != "grass" && verge != "pavement") data["verge"].Fail("must be \"grass\" or \"pavement\"");
    look.hasGrassVerges = verge == "grass";
    look.hasKerbs = data.Get("kerbs", true);
    look.runOff = data["runOff"].As<Color>();
    look.grass = data.Get("grass", look.grass);
    const auto paving = data.Get("paving", std::string("asphalt"));
    if (paving != "asphalt" && paving != "cobbles") data["paving"].Fail("must be \"asphalt\" or \"cobbles\"");
    if (paving == "cobbles") look.paving = look.smallPaving = art::CobbleTexture();
    return look;
}

SceneObject& AddSun(SceneBuilder& scene, const WorldLook& world) {
    // The graphics settings light the track with one of the two suns under "TrackMap".
    SceneObject& map = scene.Add("Track Map");
    map.tag = "TrackMap";
    map.Add<Environment>(world.environment);
    SceneObject& sun = map.AddChild("Directional Light (High)");
    sun.transform.SetRotation(Euler(world.sunAngles.x, world.sunAngles.y, world.sunAngles.z));
    sun.Add<Light>(world.sun);
    // The cheap sun casts no shadows.
    SceneObject& low = map.AddChild("Directional Light (Low)");
    low.transform.SetRotation(sun.transform.Rotation());
    LightDef lowSun = world.sun;
    lowSun.castsShadows = false;
    low.Add<Light>(lowSun);
    low.SetActive(false);
    return map;
}

/// The lowest tier's version of a ground material: the same colour on a texture of a quarter of the pixels.
MaterialPtr Cheaper(const MaterialPtr& high, std::shared_ptr<Texture> texture, RoadMaterialChanger& changer) {
    auto low = std::make_shared<Material>(*high);
    low->name = high->name + " (Low)";
    low->Slot(Material::kMainTexture).texture = std::move(texture);
    changer.hiLowMatDict.entries.emplace_back(high, low);
    return low;
}

void AddGround(SceneObject& track, const TrackLayout& layout, const WorldLook& world, const Surfaces& surfaces,
               RoadMaterialChanger& changer) {
    const auto lit = [](const char* name, std::shared_ptr<Texture> texture = nullptr) {
        return std::make_shared<Material>(name, Shader::Lit, kWhite, std::move(texture));
    };
    Mesh road = art::RoadSurface(layout);
    const auto roadCollision = art::SurfaceCollision(road);
    const MaterialPtr asphalt = lit("Asphalt", world.paving);
    Cheaper(asphalt, world.smallPaving, changer);
    SceneObject& roadObject = AddMesh(track, "Road", std::move(road), asphalt);
    roadObject.SetLayer(kGroundLayer);
    roadObject.tag = kCrashFree;
    roadObject.Add<MeshCollider>(MeshColliderDef{roadCollision, false, surfaces.asphalt});

    if (world.hasKerbs) {
        Mesh kerbs = art::Kerbs(layout);
        const auto kerbCollision = art::SurfaceCollision(kerbs);
        SceneObject& kerbObject = AddMesh(track, "Kerbs", std::move(kerbs), lit("Kerb"));
        kerbObject.Get<MeshRenderer>().materials[0]->Set("_DepthBias", 1.0f);
        kerbObject.SetLayer(kGroundLayer);
        kerbObject.tag = kCrashFree;
        kerbObject.Add<MeshCollider>(MeshColliderDef{kerbCollision, false, surfaces.kerb});
    }

    Mesh runOff = art::RunOff(layout);
    const auto runOffCollision = art::SurfaceCollision(runOff);
    const auto paving = std::make_shared<Material>("Run-off", Shader::Lit, world.runOff, world.paving);
    paving->Set("_DepthBias", 1.0f);
    Cheaper(paving, world.smallPaving, changer);
    SceneObject& runOffObject = AddMesh(track, "Run-off", std::move(runOff), paving);
    runOffObject.SetLayer(kGroundLayer);
    runOffObject.tag = kCrashFree;
    runOffObject.Add<MeshCollider>(MeshColliderDef{runOffCollision, false, surfaces.asphalt});

    Mesh verges = art::Verges(layout, art::BaseHeight(layout));
    const auto vergeCollision = art::SurfaceCollision(verges);
    const MaterialPtr vergeLook =
        world.hasGrassVerges
            ? std::make_shared<Material>("Grass", Shader::Lit, world.grass, art::GrassTexture())
            : std::make_shared<Material>("Pavement", Shader::Lit, world.runOff, art::ConcreteTexture());
    Cheaper(vergeLook, world.hasGrassVerges ? art::SmallGrassTexture() : art::SmallConcreteTexture(), changer);
    SceneObject& vergeObject =
        AddMesh(track, world.hasGrassVerges ? "Grass" : "Pavement", std::move(verges), vergeLook);
    vergeObject.SetLayer(kGroundLayer);
    vergeObject.tag = kCrashFree;
    vergeObject.Add<MeshCollider>(
        MeshColliderDef{vergeCollision, false, world.hasGrassVerges ? surfaces.grass : surfaces.pavement});

    const auto paint = lit("Road Paint", art::WornPaintTexture());
    paint->Set("_DepthBias", 1.0f);
    paint->Set("_Cutoff", 0.5f);
    AddMesh(track, "Road Paint", art::RoadPaint(layout), paint);
    const auto rubber =
        std::make_shared<Material>("Rubber", Shader::Blended, Color::Hex(0x101012, 0.32f), art::TyreMarkTexture());
    rubber->Set("_DepthBias", 2.0f);
    AddMesh(track, "Rubber", art::Rubber(layout), rubber);
}

void AddWalls(SceneObject& track, const TrackLayout& layout, const Surfaces& surfaces) {
    for (const auto& [name, side] : {std::pair{"Wall Left", art::Side::Left}, {"Wall Right", art::Side::Right}}) {
        SceneObject& wall = track.AddChild(name);
        wall.SetLayer(kWallLayer);
        wall.Add<MeshCollider>(MeshColliderDef{art::WallCollision(layout, side), false, surfaces.wall});
    }
}

/// A box trigger whose object stands at `position`, the box's centre `center` above it in its own space.
SceneObject& AddTrigger(SceneObject& parent, std::string name, const char* tag, Vec3 position, Quat rotation, Vec3 size,
                        Vec3 center = {}) {
    SceneObject& trigger = parent.AddChild(std::move(name));
    trigger.tag = tag;
    trigger.SetLayer(kTrackTriggerLayer);
    trigger.transform.SetPose(position, rotation);
    trigger.Add<BoxCollider>(BoxColliderDef{.size = size, .center = center, .isTrigger = true});
    return trigger;
}

void AddCheckPoints(SceneBuilder& scene, const TrackLayout& layout) {
    SceneObject& checkPoints = scene.Add("CheckPoints");
    auto& drawn = checkPoints.Add<DrawCheckPoint>();
    for (std::size_t i = 0; i < layout.checkpoints.size(); ++i) {
        const art::TrackGate& gate = layout.checkpoints[i];
        // The gate stands on the road, where a car put back on it should be, and its box reaches 4 m up.
        SceneObject& trigger = AddTrigger(checkPoints, fmt::format("CheckPoint {}", i), "CheckPoint", gate.position,
                                          gate.rotation, {gate.width, 4, 1}, {0, 2, 0});
        drawn.checkPoints.emplace_back(&trigger.transform);
    }
    checkPoints.Add<CheckPointList>();
    checkPoints.Add<CheckPointListCorrector>().obstacleLayers = LayerMask::Of({kGroundLayer, kWallLayer});
}

/// Paper squares that flutter down over the road, in the sponsors' colours.
ParticleDefinition Confetti() {
    return {
        .rate = 220,
        .lifetime = {2.6f, 3.4f},
        .size = {0.24f, 0.38f},
        .speed = {9, 16},
        .coneAngle = 40,
        .spin = {-540, 540},
        .stages = {{0, 1, kWhite}, {0.8f, 1, kWhite}, {1, 0.8f, kWhite.WithAlpha(0)}},
        .acceleration = {0, -4.5f, 0},
        .drag = 0.9f,
        .sheetSide = art::kConfettiSheetSide,
        .nearFade = 0.2f,
        .maxScreens = 1.5f,
        .maxCount = 1000,
    };
}

/// Metres beyond the finish line, where the confetti is fired from.
constexpr float kConfettiAhead = 14;

/// Through the arch, a burst of confetti from the tops of both posts for a few seconds: "Confetti Trigger" shows
/// "Confetti" when the car drives under it.
void AddFinishConfetti(SceneObject& finish, float width) {
    SceneObject& confetti = finish.AddChild("Confetti");
    const auto material = std::make_shared<Material>("Confetti", Shader::Unlit, kWhite, art::ConfettiTexture());
    material->Set("_Cutoff", 0.5f);
    material->Set("_TwoSided", 1.0f);
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& cannon = confetti.AddChild(side < 0 ? "Left Cannon" : "Right Cannon");
        // From the road a little beyond the line, up and a little in: it rains in front of the car.
        cannon.transform.SetLocalPosition({side * width * 0.22f, 0.5f, kConfettiAhead});
        cannon.transform.SetLocalRotation(Euler(-72, -side * 16, 0));
        cannon.Add<ParticleSystem>(Confetti(), material);
    }
    confetti.SetActive(false);

    SceneObject& trigger = finish.AddChild("Confetti Trigger");
    trigger.SetLayer(kTrackTriggerLayer);
    trigger.Add<BoxCollider>(BoxColliderDef{.size = {width, 4, 1}, .center = {0, 2, 0}, .isTrigger = true});
    auto& shower = trigger.Add<ObjectGroupTrigger>();
    shower.obj = confetti;
    shower.isOpen = true;
    shower.isParticle = true;
    shower.lifetime = 3.5f;
}

/// Shown by the rules near the end of the last lap, where the last checkpoint stands.
void AddFinishLine(SceneBuilder& scene, const TrackLayout& layout) {
    SceneObject& finish = scene.Add("Finish Line");
    finish.tag = "FinishLine";
    finish.transform.SetPose(layout.finish.position, layout.finish.rotation);
    const std::vector materials{
        std::make_shared<Material>("Finish Posts", Shader::Lit),
        std::make_shared<Material>("Finish Banner", Shader::Lit, kWhite, art::ChequerTexture())};
    finish.Add<MeshRenderer>(std::make_shared<Mesh>(art::FinishArch(layout.finish.width + 1)), materials);
    AddFinishConfetti(finish, layout.finish.width + 1);
}

void AddEdgeZones(SceneBuilder& scene, const TrackLayout& layout) {
    SceneObject& zones = scene.Add("Edge Zones");
    for (const art::TrackVolume& zone : layout.edgeZones)
        AddTrigger(zones, "Edge Zone", "EdgeFlag", zone.center, zone.rotation, zone.size);
}

SceneObject& AddCarCreator(SceneBuilder& scene, const TrackLayout& layout) {
    SceneObject& creator = scene.Add("Car Creator");
    creator.transform.SetPose(layout.spawn.position, layout.spawn.rotation);
    creator.Add<CarCreatorOnTrack>();
    return creator;
}

void AddCarStarter(SceneBuilder& scene, const TrackLayout& layout) {
    SceneObject& starter = scene.Add("Car Starter");
    starter.SetLayer(kTrackTriggerLayer);
    starter.transform.SetPose(layout.starter.center, layout.starter.rotation);
    starter.Add<BoxCollider>(BoxColliderDef{.size = layout.starter.size, .isTrigger = true});
    starter.Add<CarStarter>();
}

/// The layout's camera flights, each as the points of its path; the race adds the cinematic that flies them.
SceneObject& AddCinematicObjects(SceneBuilder& scene, const TrackLayout& layout) {
    SceneObject& cinematic = scene.Add("Cinematic Objects");
    for (std::size_t i = 0; i < layout.shots.size(); ++i) {
        const art::CameraShot& shot = layout.shots[i];
        SceneObject& path = cinematic.AddChild(fmt::format("Shot {}", i));
        for (const Vec3& point : shot.path)
            path.AddChild("Point").transform.SetPose(point, LookRotation(shot.target - point));
    }
    return cinematic;
}

void AddCameraController(SceneBuilder& scene, const TrackLayout& layout) {
    SceneObject& controller = scene.Add("Camera Controller");
    // Behind and above the car on the grid until the race camera takes it over.
    const Vec3 behind = layout.spawn.position - layout.spawn.rotation * kForward * 6.5f + kUp * 2.3f;
    controller.transform.SetPose(behind, LookRotation(layout.spawn.position + kUp - behind));
    // Low and close: the car fills the lower middle of the picture, and the next corner shows above it.
    CameraSmoothFollow& chase = controller.Add<VehicleCameraController>().smoothFollow;
    chase.minDistance = 5.4f;
    chase.maxDistance = 6.9f;
    chase.minHeight = 2.1f;
    chase.maxHeight = 2.5f;
    chase.viewHeightRatio = 0.5f;
    SceneObject& main = controller.AddChild("Main Camera");
    main.tag = "MainCamera";
    Camera& camera = main.Add<Camera>();
    camera.fieldOfView = 58;
    camera.nearPlane = 0.2f;
    camera.farPlane = 1600;
    // After the scenery, whose low-tier detail it collects as it is created. The scene's table sets both.
    main.Add<Layer_Based_Culling>();
    main.Add<ColorGrading>().SetEnabled(false);
}

/// What each ground does to a tyre: asphalt grips and smokes, a kerb or a pavement a little less, grass slows the car
/// and shows nothing.
void AddGroundMaterialManager(SceneBuilder& scene, const Surfaces& surfaces) {
    SceneObject& manager = scene.Add("GroundMaterialManager");
    manager.tag = "GroundMaterialManager";
    const GroundEffects effects = AddGroundEffects(manager);
    // Over the rubber already on the road, which is over the road.
    effects.marks->material->Set("_DepthBias", 3.0f);
    manager.Add<GroundMaterialManager>().groundMaterials = {
        {.physicMaterial = surfaces.asphalt,
         .grip = 1,
         .drag = 0,
         .marksRenderer = effects.marks,
         .particleEmitter = effects.smoke},
        {.physicMaterial = surfaces.kerb,
         .grip = 0.95f,
         .drag = 0.05f,
         .marksRenderer = effects.marks,
         .particleEmitter = effects.smoke},
        {.physicMaterial = surfaces.grass, .grip = 0.7f, .drag = 0.6f, .surfaceType = SurfaceType::Soft},
        {.physicMaterial = surfaces.pavement,
         .grip = 0.9f,
         .drag = 0.05f,
         .marksRenderer = effects.marks,
         .particleEmitter = effects.smoke},
    };
}

void AddScenery(SceneBuilder& scene, const TrackLayout& layout) {
    SceneObject& scenery = scene.Add("Scenery");
    // One group a cull layer, each cut into cells of its own size.
    std::array<SceneObject*, std::size(kLayerCellSizes)> reaches{};
    for (std::size_t i = 0; i < reaches.size(); ++i) {
        reaches[i] = &scenery.AddChild(fmt::format("Culling {}", i + 1));
        reaches[i]->SetLayer(kCulling1Layer + int(i));
    }
    SceneObject& crowd = scene.Add("Crowd");
    crowd.tag = "HiddenInLow";
    crowd.SetLayer(kCulling3Layer);
    SceneObject& water = scene.Add("Water");
    SceneObject& backdrop = scene.Add("Backdrop");
    backdrop.SetLayer(kCulling5Layer);
    for (art::SceneryPiece& piece : art::BuildScenery(layout)) {
        const int layer = SceneryCullLayer(piece);
        SceneObject& parent = piece.isCrowd      ? crowd
                              : piece.isWater    ? water
                              : piece.isBackdrop ? backdrop
                                                 : *reaches[std::size_t(layer - kCulling1Layer)];
        SceneObject& object = AddMesh(parent, piece.name, std::move(piece.mesh), piece.material);
        object.SetLayer(layer);
        if (piece.isCrowd) object.Add<CrowdSway>(piece.phase);
        if (piece.audienceStep != 0) object.Add<AudienceAnimate>().scrollDistance = piece.audienceStep;
        // Water keeps a material of its own, out of the batches, for its texture to flow.
        if (piece.isWater) object.Add<WaterAnimScript>();
        if (piece.isHiddenInLow) object.tag = "HiddenInLow";
    }
    for (SceneObject* reach : reaches) BatchStatic(*reach, {.cellSize = CullLayerCellSize(reach->Layer())});
    // The hills and far buildings stand all round: in quarters, what is behind the camera is left out, and each
    // quarter is one call for each material, which costs a software renderer more than its triangles.
    BatchStatic(backdrop, {.cellSize = kBackdropCellSize});
}

}  // namespace

int SceneryCullLayer(const art::SceneryPiece& piece) {
    using enum art::Reach;
    art::Reach reach = piece.reach;
    if (reach == ByRole) reach = piece.isBackdrop ? Horizon : piece.isPaint ? SmallProp : Structure;
    switch (reach) {
        case SmallProp: return kCulling1Layer;
        case Prop: return kCulling2Layer;
        case Building: return kCulling4Layer;
        case Horizon: return kCulling5Layer;
        default: return kCulling3Layer;
    }
}

float CullLayerCellSize(int layer) {
    const int index = std::clamp(layer - kCulling1Layer, 0, int(std::size(kLayerCellSizes)) - 1);
    return kLayerCellSizes[std::size_t(index)];
}

TrackWorld BuildTrackWorld(SceneBuilder& scene, std::string_view layoutName) {
    const TrackLayout& layout = TrackLayout::Get(layoutName);
    const Surfaces surfaces;
    const WorldLook world = ReadWorld(layout.world);
    // The road's root: its materials and their cheaper versions, which the changer swaps by the tier.
    SceneObject& map = AddSun(scene, world);
    auto& changer = map.Add<RoadMaterialChanger>();
    map.Add<CheckForMapComponents>();
    changer.layer = LayerMask::Of({kRoadLayer});
    SceneObject& track = map.AddChild("Track");
    AddGround(track, layout, world, surfaces, changer);
    AddWalls(track, layout, surfaces);
    BatchStatic(track, {.cellSize = kCellSize});
    AddScenery(scene, layout);
    AddGroundMaterialManager(scene, surfaces);
    AddCheckPoints(scene, layout);
    AddFinishLine(scene, layout);
    AddEdgeZones(scene, layout);
    AddRaceProps(scene, layout);
    SceneObject& creator = AddCarCreator(scene, layout);
    AddCarStarter(scene, layout);
    AddCameraController(scene, layout);
    scene.Add("Scene Properties Manager").Add<ScenePropertiesManager>();
    return {.cinematicObjects = AddCinematicObjects(scene, layout), .spawnPoint = creator.transform};
}

void RegisterTrackScenes() {
    RegisterSceneProperties();
    for (const auto& [layoutName, row] : Assets::ReadData("tables/layouts.json").Members()) {
        if (!std::filesystem::exists(Assets::Folder() / "layouts" / (layoutName + ".json"))) continue;
        Scenes::Register(row["scene"].As<std::string>(),
                         {.build = [name = layoutName](SceneBuilder& scene) { BuildRaceScene(scene, name); }});
    }
}

}  // namespace polvera
