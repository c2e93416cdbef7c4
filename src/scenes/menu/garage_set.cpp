#include "scenes/menu/garage_set.h"

#include "art/garage/garage_room.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/lazy_mesh_renderer.h"
#include "engine/render/render_target.h"
#include "game/car/camera/main_menu_camera.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/special_day_decorations.h"

namespace polvera {
namespace {

// The home view sees the car's nose and right side, a little right of the middle to clear the left panel.
constexpr float kHomeViewPitch = 3.5f;
constexpr Vec3 kHomeViewOffset{-0.62f, 0.8f, -8.3f};

void AddGarageRoom(SceneObject& garage) {
    const Color neon = kit::Colors().accent;
    garage.transform.SetRotation(Euler(0, kHomeViewYaw + 5, 0));
    garage.AddChild("Room").Add<LazyMeshRenderer>(
        "Garage/Room", [neon] { return art::GarageRoom(neon); }, art::GarageRoomMaterials(neon));
    garage.AddChild("Turntable")
        .Add<LazyMeshRenderer>("Garage/Turntable", art::Turntable, art::TurntableMaterials(neon));
    // The shown car stands on its springs on the turntable's top.
    garage.AddChild("Floor").Add<BoxCollider>(BoxColliderDef{.size = {12, 1, 12}, .center = {0, -0.5f, 0}});
}

void AddGarageLight(SceneObject& lamps) {
    lamps.transform.SetRotation(Euler(68, kHomeViewYaw + 50, 0));
    lamps.Add<Light>(LightDef{.color = Color::Hex(0xF2F6FF), .intensity = 1.1f, .shadowDistance = 16});
    lamps.Add<Environment>(GarageEnvironment());
}

/// Where the camera stands and what it looks at, in the garage's space: the car stands at the origin, facing +z, and
/// the walls are 10.5 m away.
struct Viewpoint {
    Vec3 eye, lookAt;
};

// Each screen's panels leave the car a part of the picture, and each modification kind shows its part.
using S = MainMenuStates;
const std::pair<MainMenuStates, Viewpoint> kStateViews[] = {
    {S::Car_Select, {{6.6f, 1.6f, 6.1f}, {0.05f, 0.55f, 0.1f}}},
    {S::SelectMods, {{-5.6f, 1.7f, 5.4f}, {-0.45f, 0.55f, 0.3f}}},
    {S::PlayMenu, {{-6.2f, 1.1f, 5.6f}, {0.9f, 0.6f, 0.9f}}},
    {S::GameTypeSelect, {{-7.1f, 2.4f, -3.9f}, {0.5f, 0.5f, -0.6f}}},
    {S::TrackList, {{7.2f, 2.6f, -3.6f}, {-0.6f, 0.5f, -0.4f}}},
    {S::Track_Select, {{6.6f, 1.4f, 5.9f}, {1.2f, 0.5f, 0.2f}}},
    {S::SelectSeason, {{-7.1f, 2.4f, -3.9f}, {0.5f, 0.5f, -0.6f}}},
    {S::SelectSeasonTrack, {{7.2f, 2.6f, -3.6f}, {-0.6f, 0.5f, -0.4f}}},
};
const std::pair<Mods, Viewpoint> kModViews[] = {
    {Mods::Color, {{5.6f, 1.85f, 5.3f}, {-0.1f, 0.55f, 0.1f}}},
    // Low at the front wheel, and closer still for the brake behind it.
    {Mods::Rim, {{3.7f, 0.5f, 2.5f}, {0.75f, 0.36f, 1.3f}}},
    {Mods::Caliper_Color, {{2.6f, 0.45f, 1.95f}, {0.78f, 0.36f, 1.3f}}},
    // Head on and low, so that the wheels' lean shows.
    {Mods::Camber, {{1.0f, 0.55f, 6.6f}, {0.1f, 0.45f, 0}}},
    // Low, where the ride height shows, and far enough that on the tune page the car keeps clear of the tunes.
    {Mods::Suspension, {{4.4f, 0.95f, 7.85f}, {-0.6f, 0.5f, 0.66f}}},
    // Over the tail.
    {Mods::Spoiler, {{-2.9f, 2.6f, -5.4f}, {0, 1.05f, -1.5f}}},
    // Level with the windows, from the side.
    {Mods::Glass_Color, {{8.1f, 1.3f, -1.3f}, {0, 0.95f, 0}}},
    {Mods::Side_Decal, {{7.6f, 1.1f, -1.8f}, {0, 0.65f, 0}}},
    {Mods::Front_Decal, {{3.4f, 1.35f, 6.6f}, {0, 0.6f, 0.9f}}},
};

/// A target for the rig: its world rotation is the rig's, its local position the camera's under the rig.
SceneObject& AddViewpoint(SceneObject& targets, std::string name, const Viewpoint& view) {
    SceneObject& target = targets.AddChild(std::move(name));
    const Quat rotation = LookRotation(view.lookAt - view.eye);
    target.transform.SetRotation(rotation);
    target.transform.SetLocalPosition(Inverse(rotation) * view.eye);
    return target;
}

MainMenuCamera& AddGarageCamera(SceneBuilder& scene) {
    SceneObject& targets = scene.Add("Camera Targets");
    SceneObject& homeView = targets.AddChild("Main Menu");
    homeView.transform.SetLocalPosition(kHomeViewOffset);
    homeView.transform.SetRotation(Euler(kHomeViewPitch, kHomeViewYaw, 0));

    auto& rig = scene.Add("Camera Rig").Add<MainMenuCamera>();
    rig.transform.SetRotation(homeView.transform.Rotation());
    rig.stateCameraDict = {{MainMenuStates::MainMenu, homeView}};
    for (const auto& [state, view] : kStateViews) {
        rig.stateCameraDict[state] = AddViewpoint(targets, std::string(EnumName(state)), view);
    }
    for (const auto& [mod, view] : kModViews) {
        rig.modCameraTransformDict[mod] = AddViewpoint(targets, "Mod " + std::string(EnumName(mod)), view);
    }
    rig.stateCameraDict[S::Mods] = rig.stateCameraDict[S::DetailMod] = rig.modCameraTransformDict[Mods::Color];

    SceneObject& eye = rig.object.AddChild("Main Camera");
    rig.mainCamera = eye;
    eye.tag = "MainCamera";
    eye.transform.SetLocalPosition(kHomeViewOffset);
    eye.Add<AudioListener>();
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 33;
    camera.farPlane = 40;
    camera.background = kBlack;

    // The camera draws into a picture that stays on the screen while it rests.
    SceneObject& view = kit::AddScreen(scene, "Garage View", -1);
    rig.picture = kit::AddBox(view, "Picture").Add<TextureView>();
    return rig;
}

}  // namespace

EnvironmentDef GarageEnvironment() {
    return {.sky = {.zenith = Color::Hex(0x1A1E30),
                    .horizon = Color::Hex(0x46527C),
                    .ground = Color::Hex(0x171A28),
                    .sunSize = 0,
                    .glow = kClear,
                    .cloudCover = 0,
                    .skyline = 0,
                    .lightStrips = Color::Hex(0xF4F8FF)},
            .skyLight = Color::Hex(0x8A94BC),
            .groundLight = Color::Hex(0x5C4660)};
}

void AddGarageTouchPanel(SceneObject& canvas, MainMenuCamera& camera) {
    SceneObject& panel = kit::AddTouchArea(canvas, "Rotate Camera Panel", kit::Fill());
    panel.Add<MainMenuControls>();
    auto& rotator = panel.Add<RotateCamera>();
    rotator.cameraEmptyGO = camera.object;
    rotator.mainMenuCamera = camera;
    // Never under the floor, nor so high that the room's ceiling fills the picture.
    rotator.minClamp = -3;
    rotator.maxClamp = 28;
    camera.rotateCamera = rotator;
}

MainMenuCamera& AddGarageSet(SceneBuilder& scene) {
    AddGarageRoom(scene.Add("Garage"));
    AddGarageLight(scene.Add("Lamps"));
    AddGarageManager(scene);
    return AddGarageCamera(scene);
}

}  // namespace polvera
