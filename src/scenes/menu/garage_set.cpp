#include "scenes/menu/garage_set.h"

#include "art/garage/garage_room.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/lazy_mesh_renderer.h"
#include "game/car/camera/main_menu_camera.h"
#include "scenes/kit/theme.h"

namespace polvera {
namespace {

// The home view sees the car's nose and right side, a little right of the middle to clear the left panel.
constexpr float kHomeViewYaw = 222;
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

MainMenuCamera& AddGarageCamera(SceneBuilder& scene) {
    SceneObject& homeView = scene.Add("Camera Targets").AddChild("Main Menu");
    homeView.transform.SetLocalPosition(kHomeViewOffset);
    homeView.transform.SetRotation(Euler(kHomeViewPitch, kHomeViewYaw, 0));

    auto& rig = scene.Add("Camera Rig").Add<MainMenuCamera>();
    rig.transform.SetRotation(homeView.transform.Rotation());
    rig.stateCameraDict = {{MainMenuStates::MainMenu, homeView}, {MainMenuStates::Car_Select, homeView}};
    rig.modCameraTransformDict = {{Mods::Color, homeView}};

    SceneObject& eye = rig.object.AddChild("Main Camera");
    rig.mainCamera = eye;
    eye.tag = "MainCamera";
    eye.transform.SetLocalPosition(kHomeViewOffset);
    eye.Add<AudioListener>();
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 33;
    camera.farPlane = 40;
    camera.background = kBlack;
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

MainMenuCamera& AddGarageSet(SceneBuilder& scene) {
    AddGarageRoom(scene.Add("Garage"));
    AddGarageLight(scene.Add("Lamps"));
    return AddGarageCamera(scene);
}

}  // namespace polvera
