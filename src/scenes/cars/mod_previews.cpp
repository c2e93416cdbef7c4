#include "scenes/cars/mod_previews.h"

#include <fmt/format.h>

#include <charconv>

#include "art/car/car_body.h"
#include "art/car/car_paint.h"
#include "art/car/car_shape.h"
#include "art/car/car_spoiler.h"
#include "art/car/car_wheel.h"
#include "art/mesh/curve.h"
#include "art/mesh/loft.h"
#include "art/mesh/shapes.h"
#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/gpu.h"
#include "engine/render/light.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "game/foundation/data/database.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/strings.h"
#include "game/garage/modification.h"
#include "scenes/cars/mod_resources.h"
#include "scenes/menu/garage_set.h"

namespace polvera {
namespace {

/// Every tile's size in canvas units.
constexpr Vec2 kPreviewSize{256, 192};
/// Far below everything, in case a scene's camera sees every layer.
constexpr Vec3 kStudio{0, -500, 0};
/// What a livery is shown on: a light grey that white and black both stand out from.
constexpr Color kNeutralPaint = Color::Hex(0x6B7180);
/// What a spoiler is shown on.
constexpr Color kDarkPaint = Color::Hex(0x15161A);
/// Degrees about the axle that put a gap of a five-spoke rim over the caliper.
constexpr float kCaliperGap = 22;

struct Studio {
    SceneObject& stage;
    Camera& camera;

    MeshRenderer& Show(std::shared_ptr<Mesh> mesh, std::vector<MaterialPtr> materials, Vec3 position = {},
                       Quat rotation = {}, Vec3 scale = Vec3(1)) {
        SceneObject& thing = stage.AddChild("Subject");
        thing.transform.SetLocalPosition(position);
        thing.transform.SetLocalRotation(rotation);
        thing.transform.SetLocalScale(scale);
        return thing.Add<MeshRenderer>(std::move(mesh), std::move(materials));
    }
    /// From `from` towards `at`, both about the stage, with this vertical field of view.
    void Aim(Vec3 from, Vec3 at, float fieldOfView) {
        camera.transform.SetPosition(kStudio + from);
        camera.transform.LookAt(kStudio + at);
        camera.fieldOfView = fieldOfView;
    }
};

/// A panel bent both ways, like a door skin, so that the light runs over it and shows the finish.
Mesh CurvedPanel() {
    constexpr Vec2 kSize{1.6f, 1.1f};
    Mesh panel = art::Grid(24, 16, [&](Vec2 uv) {
        const Vec2 p = (uv - 0.5f) * kSize;
        return Vec3(p.x, -0.35f * p.x * p.x - 0.25f * p.y * p.y, p.y);
    });
    // A paint's texture as large as on a body, which its coordinates span about 2.1 m round and 4.3 m along.
    for (Vertex& vertex : panel.vertices) vertex.uv *= kSize / Vec2(2.1f, 4.3f);
    return panel;
}

void ShowPaint(Studio& studio, const Modification& paint) {
    // A copy with its grain as seen from close by, so that flakes too fine for a thumbnail show, and with more of a
    // pearl's broad clouds than a panel's width holds.
    const auto material =
        std::make_shared<Material>(*Resources::Load<Material>(ModResourcePath(Mods::Color, paint.Id())));
    const std::optional<DataNode> row = FindModRow(Mods::Color, paint.Id());
    const bool isPearl =
        row && row->Has("paint") && art::PaintDesign::FromData((*row)["paint"]).finish == art::PaintFinish::Pearl;
    material->Slot(Material::kMainTexture).scale *= isPearl ? 2.5f : 1 / 3.0f;
    studio.Show(std::make_shared<Mesh>(CurvedPanel()), {material}, {}, Euler(72, 0, 0));
    studio.Aim({0, 0.3f, 2.2f}, {0, 0, 0}, 30);
}

void ShowRim(Studio& studio, const Modification& rim) {
    const auto model = Resources::Load<const ModModel>(ModResourcePath(Mods::Rim, rim.Id()));
    studio.Show(model->mesh, model->materials, {}, Euler(0, -65, 0));
    studio.Aim({0, 0.05f, 1.15f}, {0, 0, 0}, 30);
}

/// A rim with wide gaps between its spokes, and the caliper on the disc behind them.
void ShowCaliper(Studio& studio, const Modification& caliper) {
    const auto paint = Resources::Load<Material>(ModResourcePath(Mods::Caliper_Color, caliper.Id()));
    const art::RimStyle rim{.spokes = 5};
    // Turned so that the caliper, 40 degrees behind the top, shows between two spokes.
    studio.Show(std::make_shared<Mesh>(art::CarWheel(rim, 0)), art::CarWheelMaterials(rim), {},
                Euler(kCaliperGap, 0, 0));
    studio.Show(std::make_shared<Mesh>(art::BrakeCaliper(art::kRimReference, 1)), {paint});
    studio.Aim({1.08f, 0.15f, -0.3f}, {0, 0.02f, -0.03f}, 30);
}

/// The car that a preview shows a part of.
struct PreviewCar {
    std::shared_ptr<const ModCarLook> look;
    std::vector<MaterialPtr> materials;

    PreviewCar(int carId, Color paint) : look(FindCarLook(carId)) {
        if (!look) throw std::runtime_error(fmt::format("no car has the id {}", carId));
        materials = art::CarBodyMaterials(look->design);
        materials[art::kPaint]->Set(Material::kColor, paint);
    }
    const art::CarDesign& Design() const { return look->design; }
    /// The body and its four wheels.
    void Show(Studio& studio) const {
        studio.Show(look->body, materials);
        const art::RimStyle style = art::RimStyle::FromDesign(Design().wheels);
        const auto wheel = std::make_shared<Mesh>(art::CarWheel(style, 0));
        for (int index = 0; index < 4; ++index) {
            // The left wheels are the right ones turned half round.
            studio.Show(wheel, art::CarWheelMaterials(style), Design().Hub(index),
                        Euler(0, index % 2 == 0 ? 180.0f : 0.0f, 0), art::WheelScale(Design().wheels));
        }
    }
};

/// Degrees round from the nose towards the right side and up from level, and metres: the way to a camera.
Vec3 Around(float yaw, float pitch, float distance) {
    const float y = Radians(yaw), p = Radians(pitch);
    return Vec3(std::sin(y) * std::cos(p), std::sin(p), std::cos(y) * std::cos(p)) * distance;
}

/// On the side windows of a grey car, seen from a little in front: a dark tint hides the cockpit, a clear one shows it.
void ShowTint(Studio& studio, const Modification& tint, int carId) {
    PreviewCar car(carId, kNeutralPaint);
    car.materials[art::kGlass] = Resources::Load<Material>(ModResourcePath(Mods::Glass_Color, tint.Id()));
    car.Show(studio);
    const art::CabinDesign& cabin = car.Design().cabin;
    const float middle = Lerp(cabin.sideGlassRear, cabin.windscreenFoot, 0.45f);
    const Vec3 glass{0, car.Design().belt.At(middle) + 0.2f, middle};
    studio.Aim(glass + Around(78, 8, 3.0f), glass + Vec3(0, -0.06f, 0), 30);
}

/// A right front wheel seen head on beside an upright line from the outside of its foot: its top leans in from the
/// line, towards the car's middle, by the camber.
void ShowCamber(Studio& studio, const Modification& camber) {
    const float angle = dynamic_cast<const I_Mod_Angle&>(camber).Angles()[0];
    const art::RimStyle style;
    const float radius = art::kRimReference.radius;
    // Turned about the tyre's foot, so that it stands on the ground.
    const Quat lean = Euler(0, 0, -angle);
    studio.Show(std::make_shared<Mesh>(art::CarWheel(style, 0)), art::CarWheelMaterials(style),
                lean * Vec3(0, radius, 0), lean);
    const auto axle = std::make_shared<Material>("Axle", Shader::Glossy, Color::Hex(0x3A3C44));
    studio.Show(std::make_shared<Mesh>(art::Box({0.5f, 0.045f, 0.045f})), {axle}, lean * Vec3(-0.3f, radius, 0), lean);
    const auto guide = std::make_shared<Material>("Upright", Shader::Unlit, Color::Hex(0xFF1F6B));
    studio.Show(std::make_shared<Mesh>(art::Box({0.008f, 0.8f, 0.008f})), {guide},
                {art::kRimReference.width / 2 + 0.01f, 0.4f, 0});
    const auto ground = std::make_shared<Material>("Ground", Shader::Lit, Color::Hex(0x2A2D38));
    studio.Show(std::make_shared<Mesh>(art::Plane({1.4f, 0.6f})), {ground});
    studio.Aim({-0.1f, 0.4f, 1.5f}, {-0.1f, 0.33f, 0}, 30);
}

/// A coil over a damper, as long as the travel asks for.
void ShowSuspension(Studio& studio, const Modification& suspension) {
    const float travel = dynamic_cast<const I_Mod_Height&>(suspension).FrontHeight();
    const float length = travel * 3.2f, radius = 0.07f;
    std::vector<Vec3> coil;
    constexpr int kTurns = 7, kSteps = 18;
    for (int i = 0; i <= kTurns * kSteps; ++i) {
        const float t = float(i) / float(kTurns * kSteps), turn = t * kTurns * 2 * std::numbers::pi_v<float>;
        coil.push_back({radius * std::cos(turn), length * t, radius * std::sin(turn)});
    }
    const auto spring = std::make_shared<Material>("Spring", Shader::Glossy, Color::Hex(0xFF1F6B));
    spring->Set("_Smoothness", 0.8f);
    const auto damper = std::make_shared<Material>("Damper", Shader::Glossy, Color::Hex(0xC9CCD2));
    damper->Set("_Metallic", 1.0f);
    studio.Show(std::make_shared<Mesh>(art::Sweep(art::Circle(0.011f, 8), coil, {.around = art::Ends::Closed}, kRight)),
                {spring});
    studio.Show(std::make_shared<Mesh>(art::Cylinder(0.025f, length + 0.12f, 16)), {damper}, {0, length / 2, 0});
    for (const float y : {-0.01f, length + 0.01f}) {
        studio.Show(std::make_shared<Mesh>(art::Cylinder(radius + 0.02f, 0.015f, 24)), {damper}, {0, y, 0});
    }
    studio.Aim({0.45f, 0.5f, 1.5f}, {0, length / 2, 0}, 30);
}

/// On the tail of a dark car, from a rear quarter and a little above; "none" shows the bare tail.
void ShowSpoiler(Studio& studio, const Modification& spoiler, int carId) {
    PreviewCar car(carId, kDarkPaint);
    // Dull, so that its reflections do not compete with the spoiler's.
    car.materials[art::kPaint]->Set("_Smoothness", 0.35f);
    car.Show(studio);
    const auto recipe = Resources::Load<const ObjectTemplate>(ModResourcePath(Mods::Spoiler, spoiler.Id()));
    SceneObject& mount = studio.stage.AddChild("Mount");
    mount.transform.SetLocalPosition(car.Design().spoilerMount);
    mount.transform.SetLocalScale({art::SpoilerSpan(car.Design()), 1, 1});
    mount.AddChild(*recipe);
    const Vec3 tail = car.Design().spoilerMount + Vec3(0, 0.05f, -0.25f);
    studio.Aim(tail + Around(128, 12, 3.4f), tail + Vec3(0, -0.1f, 0.25f), 30);
}

void ShowLivery(Studio& studio, const Modification& livery, int carId) {
    const auto car = FindCarLook(carId);
    if (!car) throw std::runtime_error(fmt::format("no car has the id {}", carId));
    std::vector<MaterialPtr> materials = art::CarBodyMaterials(car->design);
    Material& paint = *materials[art::kPaint];
    paint.Set(Material::kColor, kNeutralPaint);
    const auto decals = Resources::Load<Material>(ModResourcePath(Mods::Side_Decal, livery.Id(), carId));
    for (const char* slot : {"_DecalRight", "_DecalLeft", "_DecalFront"})
        paint.Set(slot, decals->Get<TextureSlot>(slot));
    studio.Show(car->body, materials);
    const art::RimStyle style = art::RimStyle::FromDesign(car->design.wheels);
    const auto wheel = std::make_shared<Mesh>(art::CarWheel(style, 0));
    for (int index = 1; index < 4; index += 2) {
        studio.Show(wheel, art::CarWheelMaterials(style), car->design.Hub(index), {},
                    art::WheelScale(car->design.wheels));
    }
    // Far enough that the whole length fits across, and a little above, to catch stripes on the top.
    const Vec3 middle = car->bounds.Center();
    const float across = std::tan(Radians(15.0f)) * kPreviewSize.x / kPreviewSize.y;
    const float distance = (car->bounds.Size().z / 2 + 0.2f) / across;
    studio.Aim(middle + Vec3(distance * 0.96f, distance * 0.26f, distance * 0.1f), middle, 30);
}

void ShowSubject(Studio& studio, const Modification& modification, int carId) {
    switch (modification.mod) {
        case Mods::Color: return ShowPaint(studio, modification);
        case Mods::Rim: return ShowRim(studio, modification);
        case Mods::Caliper_Color: return ShowCaliper(studio, modification);
        case Mods::Glass_Color: return ShowTint(studio, modification, carId);
        case Mods::Camber: return ShowCamber(studio, modification);
        case Mods::Suspension: return ShowSuspension(studio, modification);
        case Mods::Spoiler: return ShowSpoiler(studio, modification, carId);
        case Mods::Side_Decal: return ShowLivery(studio, modification, carId);
        default: return;
    }
}

/// The whole car in a paint, from ahead and to its left, a little above.
void ShowCar(Studio& studio, int carId, Color paint) {
    PreviewCar car(carId, paint);
    car.Show(studio);
    const Vec3 middle = car.look->bounds.Center();
    const float distance = car.look->bounds.Size().z * 1.4f;
    studio.Aim(middle + Around(-35, 14, distance), middle + Vec3(0, -0.05f, 0), 30);
}

/// Builds the studio, takes the picture of what `show` puts in it and takes the studio down again, all at once.
Bitmap TakePicture(const std::function<void(Studio&)>& show, int width, int height) {
    if (!Gpu::Exists()) return Bitmap(width, height);
    SceneObject& stage = CreateObject("Modification Preview");
    stage.SetLayer(kModPreviewLayer);
    stage.transform.SetPosition(kStudio);
    try {
        // Off, so that the scene's own light and sky stay the active ones: the camera needs neither running.
        SceneObject& lamp = stage.AddChild("Lamp");
        lamp.SetActive(false);
        lamp.transform.SetRotation(Euler(40, 150, 0));
        auto& sun = lamp.Add<Light>(LightDef{.color = Color::Hex(0xF2F6FF), .intensity = 1.3f, .castsShadows = false});
        auto& environment = lamp.Add<Environment>(GarageEnvironment());
        auto& camera = stage.AddChild("Camera").Add<Camera>();
        camera.SetEnabled(false);
        camera.cullingMask = LayerMask::Of({kModPreviewLayer});
        camera.background = kClear;
        camera.nearPlane = 0.05f;
        camera.farPlane = 40;
        camera.sun = sun;
        camera.environment = environment;
        camera.target = std::make_shared<RenderTarget>(width, height, 2);
        Studio studio{stage, camera};
        show(studio);
        camera.Render();
        Bitmap picture = camera.target->Read();
        stage.DestroyNow();
        return picture;
    } catch (...) {
        stage.DestroyNow();
        throw;
    }
}

}  // namespace

SpritePtr ModificationSprite(std::shared_ptr<const Modification> modification, int carId) {
    return std::make_shared<const Sprite>(
        kPreviewSize, [subject = std::move(modification), carId](int width, int height) {
            return TakePicture([&](Studio& studio) { ShowSubject(studio, *subject, carId); }, width, height);
        });
}

}  // namespace polvera

namespace polvera {
namespace {

/// The first modification of that kind and id on any car of the roster.
std::shared_ptr<const Modification> FindModification(Mods mod, int id) {
    for (const Car_SO& car : Database::Instance->allCars) {
        const auto list = car.specificModificationLists.find(mod);
        if (list == car.specificModificationLists.end()) continue;
        for (const auto& modification : list->second->list) {
            if (modification->Id() == id) return modification;
        }
    }
    return nullptr;
}

}  // namespace

SpritePtr CarPortraitSprite(int carId, Color paint) {
    return std::make_shared<const Sprite>(kPreviewSize, [carId, paint](int width, int height) {
        return TakePicture([&](Studio& studio) { ShowCar(studio, carId, paint); }, width, height);
    });
}

void RegisterModPreviews() {
    const std::pair<Mods, const char*> folders[] = {
        {Mods::Color, Strings::mods_Paint_Colors_Preview_Path},
        {Mods::Caliper_Color, Strings::mods_Caliper_Preview_Path},
        {Mods::Glass_Color, Strings::mods_Glass_Colors_Preview_Path},
        {Mods::Side_Decal, Strings::mods_SideDecals_Preview_Path},
        {Mods::Rim, Strings::mods_Rims_Preview_Path},
        {Mods::Camber, Strings::mods_Camber_Preview_Path},
        {Mods::Suspension, Strings::mods_Suspension_Preview_Path},
        {Mods::Spoiler, Strings::mods_Spoiler_Preview_Path},
    };
    // "Car Portraits/12/48": car 12 in paint 48.
    Resources::RegisterFolder<const Sprite>("Car Portraits/", [](std::string_view name) -> SpritePtr {
        const std::size_t slash = name.find('/');
        int carId = 0, paintId = 0;
        if (slash == std::string_view::npos) return nullptr;
        const std::string_view car = name.substr(0, slash), paint = name.substr(slash + 1);
        if (std::from_chars(car.data(), car.data() + car.size(), carId).ec != std::errc() ||
            std::from_chars(paint.data(), paint.data() + paint.size(), paintId).ec != std::errc() ||
            !FindCarLook(carId)) {
            return nullptr;
        }
        const std::optional<DataNode> row = FindModRow(Mods::Color, paintId);
        return CarPortraitSprite(carId, row ? row->Get("color", kNeutralPaint) : kNeutralPaint);
    });
    for (const auto& [mod, prefix] : folders) {
        Resources::RegisterFolder<const Sprite>(prefix, [mod](std::string_view name) -> SpritePtr {
            int id = 0;
            const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
            if (error != std::errc() || end != name.data() + name.size() || !Database::Instance) return nullptr;
            auto modification = FindModification(mod, id);
            if (!modification) return nullptr;
            // A livery is shown on the car that the garage shows when its picture is first asked for.
            const GameManager* game = GameManager::Instance.Get();
            return ModificationSprite(std::move(modification), game ? game->currentCarId : 0);
        });
    }
}

}  // namespace polvera
