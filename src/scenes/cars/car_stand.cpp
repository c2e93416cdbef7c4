/*
 * Builds a test scene with one car on a lit turntable and lets keys change the view, the car and
 * its level of detail. BuildCarStand places the room, floor, first car and camera; the key
 * component on the camera then polls input every frame. No reference to the car is kept: it is
 * found by the name kStandCar, so each replacement must carry that name too.
 */
#include "scenes/cars/car_stand.h"

#include "art/garage/garage_room.h"
#include "engine/core/assets.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/lazy_mesh_renderer.h"
#include "engine/render/light.h"
#include "engine/render/lod_group.h"
#include "scenes/menu/garage_set.h"

namespace polvera {
namespace {

constexpr Color kStandNeon = Color::Hex(0xFF3B5C);
constexpr Vec3 kStandTarget{0, 0.55f, 0};

struct StandView {
    Key key;
    /// Degrees round from the nose towards the right side, and up from level; metres from the target.
    float yaw, pitch, distance;
};

constexpr StandView kStandViews[] = {
    {Key::Digit1, 38, 9, 8.6f},    // front quarter
    {Key::Digit2, 90, 4, 8.8f},    // side
    {Key::Digit3, 145, 10, 8.6f},  // rear quarter
    {Key::Digit4, 0, 88, 10.5f},   // top
    {Key::Digit5, 0, 6, 8.0f},     // front
    {Key::Digit6, 60, 22, 3.4f},   // close on the cockpit
};

void PlaceCamera(Transform& camera, const StandView& view) {
    const float yaw = Radians(view.yaw), pitch = Radians(view.pitch);
    // A unit vector, so the distance scales it directly: yaw 90 and pitch 4 at 8.8 m put the
    // camera about 8.78 m to the right and 0.61 m above the target.
    const Vec3 offset{std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
    camera.SetPosition(kStandTarget + offset * view.distance);
    // Seen from almost straight above, the line of sight nearly coincides with kUp, which would
    // leave the picture's roll ill-defined; the nose direction then serves as up.
    camera.LookAt(kStandTarget, view.pitch > 80 ? kForward : kUp);
}

SceneObject& PlaceStandCar(const std::string& name) {
    SceneObject& car = Instantiate(*Resources::Load<ObjectTemplate>("Cars/" + name), {}, {});
    car.name = kStandCar;
    return car;
}

/// Moves the camera to the view whose digit is pressed. N steps to the next car; L shows every level of detail at its
/// farthest, to judge it.
class StandViewKeys : public Component {
    void OnEnable() override { PlaceCamera(transform, kStandViews[0]); }
    void OnFrame() override {
        // With several digits pressed in one frame, the last in the table wins.
        for (const StandView& view : kStandViews) {
            if (Input::WentDown(view.key)) PlaceCamera(transform, view);
        }
        if (Input::WentDown(Key::N)) NextCar();
        if (Input::WentDown(Key::L)) ToggleFarLevels();
    }

    void NextCar() {
        const std::vector<std::string> names = StandCarNames();
        // Wraps round: with three cars, 2 is followed by 0. The roster must not be empty.
        shown = (shown + 1) % names.size();
        // The old car goes first, so that the shared name never matches two cars.
        if (SceneObject* car = FindObject(kStandCar)) car->DestroyNow();
        PlaceStandCar(names[shown]);
        // The new car's groups have not been forced, so the next L must force them.
        isFar = false;
    }

    void ToggleFarLevels() {
        isFar = !isFar;
        SceneObject* car = FindObject(kStandCar);
        if (!car) return;
        for (LodGroup* group : car->FindAllInChildren<LodGroup>()) {
            // The last index is the coarsest level, 1 for a wheel with two; an empty value lifts
            // the override.
            group->forcedLevel = isFar ? std::optional(int(group->Levels().size()) - 1) : std::nullopt;
        }
    }

    bool isFar = false;
    // Index into StandCarNames(); 0 matches the car that BuildCarStand places.
    std::size_t shown = 0;
};

void AddStandRoom(SceneBuilder& scene) {
    SceneObject& garage = scene.Add("Garage");
    garage.AddChild("Room").Add<LazyMeshRenderer>(
        "Garage/Room", [] { return art::GarageRoom(kStandNeon); }, art::GarageRoomMaterials(kStandNeon));
    garage.AddChild("Turntable")
        .Add<LazyMeshRenderer>("Garage/Turntable", art::Turntable, art::TurntableMaterials(kStandNeon));

    SceneObject& lamps = scene.Add("Lamps");
    lamps.transform.SetRotation(Euler(58, 215, 0));
    lamps.Add<Light>(LightDef{.color = Color::Hex(0xF2F6FF), .intensity = 1.2f, .shadowDistance = 16});
    lamps.Add<Environment>(GarageEnvironment());
}

}  // namespace

std::vector<std::string> StandCarNames() {
    std::vector<std::string> names;
    for (const DataNode& row : Assets::ReadData("tables/cars.json")["cars"].Items()) {
        names.push_back(row["name"].As<std::string>());
    }
    return names;
}

void BuildCarStand(SceneBuilder& scene) {
    AddStandRoom(scene);
    // The car stands on its springs on the turntable's top.
    scene.Add("Stand Floor").Add<BoxCollider>(BoxColliderDef{.size = {12, 1, 12}, .center = {0, -0.5f, 0}});
    scene.Add(*Resources::Load<ObjectTemplate>("Cars/" + StandCarNames().front())).name = kStandCar;

    SceneObject& eye = scene.Add("Main Camera");
    eye.tag = "MainCamera";
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 30;
    camera.farPlane = 60;
    camera.background = kBlack;
    eye.Add<StandViewKeys>();
}

}  // namespace polvera
