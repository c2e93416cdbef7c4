/*
 * Makes the garage's car in code: a cloth lofted over cross-sections, four wheels under it and a
 * soft shadow. CoverMesh smooths the stations and CoverSection turns each into an outline;
 * BuildCoveredCar adds the components of a car and hands the mesh functions to lazy renderers.
 */
#include "scenes/menu/covered_car.h"

#include "art/mesh/finish.h"
#include "art/mesh/loft.h"
#include "art/mesh/mesh_builder.h"
#include "art/mesh/shapes.h"
#include "art/noise.h"
#include "art/texture/generate.h"
#include "engine/render/lazy_mesh_renderer.h"
#include "game/car/placement/vehicle_load_event.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/garage/mod_parts_on_car.h"

namespace polvera {
namespace {

/// A cross-section of the car under the cloth, in metres.
struct CoverStation {
    // The shoulder must lie above the hem and below the top, or the outline folds back on itself.
    float z, halfWidth, shoulder, top;
};

// In order of z, from the tail to the nose; the roof is highest at -0.25.
constexpr CoverStation kCoverStations[] = {
    {-2.15f, 0.52f, 0.55f, 0.58f}, {-2.11f, 0.72f, 0.88f, 0.93f}, {-1.92f, 0.83f, 0.93f, 0.99f},
    {-1.65f, 0.89f, 0.91f, 0.98f}, {-1.3f, 0.92f, 0.92f, 1.08f},  {-0.75f, 0.88f, 0.88f, 1.26f},
    {-0.25f, 0.85f, 0.85f, 1.3f},  {0.2f, 0.85f, 0.84f, 1.25f},   {0.6f, 0.87f, 0.83f, 1.04f},
    {0.92f, 0.9f, 0.83f, 0.9f},    {1.35f, 0.92f, 0.81f, 0.84f},  {1.8f, 0.86f, 0.7f, 0.75f},
    {2.07f, 0.7f, 0.56f, 0.61f},   {2.15f, 0.48f, 0.34f, 0.37f}};
constexpr int kCoverSteps = 5;
constexpr float kCoverHem = 0.17f;
constexpr float kCoverAxle = 1.33f, kCoverWheelRadius = 0.33f;

/// From the left hem over the roof to the right hem.
art::Section CoverSection(float z, float halfWidth, float shoulder, float top) {
    // x is a share of the half width, y a height in metres.
    const std::vector<Vec2> half{
        {0.96f, kCoverHem},        {0.98f, Lerp(kCoverHem, shoulder, 0.3f)}, {1, Lerp(kCoverHem, shoulder, 0.68f)},
        {0.94f, 0.96f * shoulder}, {0.8f, Lerp(shoulder, top, 0.25f)},       {0.58f, Lerp(shoulder, top, 0.88f)}};
    std::vector<Vec2> outline;
    for (const Vec2& point : half) outline.emplace_back(-point.x, point.y);
    outline.emplace_back(0, top);
    outline.insert(outline.end(), half.rbegin(), half.rend());

    art::Section section;
    for (const Vec2& point : art::CatmullRom(outline, 3)) {
        // 1 at the hem and 0 from 0.9 of the shoulder up, so only the hanging cloth has folds.
        const float slack = 1 - SmoothStep(kCoverHem, 0.9f * shoulder, point.y);
        const float overWheel =
            1 - SmoothStep(0.3f, 0.55f, Length(Vec2(std::abs(z) - kCoverAxle, point.y - kCoverWheelRadius)));
        // A wave about every 0.37 m (2 pi / 17), shifted by the noise so that the folds are
        // uneven.
        const float fold = std::sin(17 * z + 7 * art::FractalNoise(Vec2(2 * z, point.y + point.x), 2, 3));
        // The cloth hangs 2 cm in, give or take folds of 1.6 cm, but bulges 2 cm out around a
        // wheel. At the axle, where the half width is about 0.92, that puts the hem at 0.96 * 0.94
        // = 0.90, outside the wheel's face at 0.875. Without the bulge it would be near 0.86, and
        // the wheel would poke through.
        section.emplace_back(point.x * (halfWidth + Lerp(0.016f * slack * fold - 0.02f, 0.02f, overWheel)), point.y, z);
    }
    return section;
}

Mesh CoverMesh() {
    std::vector<Vec2> plan;
    std::vector<Vec3> side;
    for (const CoverStation& station : kCoverStations) {
        plan.emplace_back(station.z, station.halfWidth);
        side.emplace_back(station.z, station.shoulder, station.top);
    }
    // Both curves have the same stations and step count, so index i means the same place in each.
    plan = art::CatmullRom(plan, kCoverSteps);
    side = art::CatmullRom(side, kCoverSteps);
    std::vector<art::Section> sections;
    for (std::size_t i = 0; i < side.size(); ++i) {
        sections.push_back(CoverSection(side[i].x, plan[i].y, side[i].y, side[i].z));
    }
    // The middle point is the top of the roof, and the strips on either side of it make the
    // stripe.
    const int crown = int(sections.front().size()) / 2;
    const auto partOf = [crown](int, int point) -> std::size_t { return point == crown - 1 || point == crown ? 2 : 0; };
    const Mesh cover =
        art::Loft(sections, {.around = art::Ends::Closed, .hasCaps = true, .creaseAngle = 70, .partOf = partOf});
    art::MeshBuilder car;
    car.Add(art::Shaded(cover, [](const Vertex& vertex) { return Lerp(0.6f, 1, vertex.position.y / 0.7f); }));
    car.part = 1;
    for (const float x : {-0.75f, 0.75f}) {
        for (const float z : {-kCoverAxle, kCoverAxle}) {
            // Raised by its radius, the wheel stands on the ground and shows below the hem.
            car.Add(art::Cylinder(kCoverWheelRadius, 0.25f, 24), {x, kCoverWheelRadius, z}, Euler(0, 0, 90));
        }
    }
    return car.Take();
}

Mesh ContactShadowMesh() {
    return art::Plane({2.7f, 5.2f});
}

Color ContactShadowColor(Vec2 uv) {
    // Metres beyond a dark core of 1.1 by 3.6. The plane's edges lie 1.35 - 0.55 = 0.8 and 2.6 -
    // 1.8 = 0.8 beyond it, just where the shadow becomes clear, so no border shows. The size must
    // stay that of ContactShadowMesh.
    const Vec2 beyond = glm::max(glm::abs(uv - 0.5f) * Vec2(2.7f, 5.2f) - Vec2(0.55f, 1.8f), Vec2(0));
    return kBlack.WithAlpha(0.9f * (1 - SmoothStep(0, 0.8f, Length(beyond))));
}

}  // namespace

void BuildCoveredCar(SceneObject& car) {
    car.tag = "Player";
    // A cover on no wheels: the controller is only what the car's arrival is announced with.
    car.Add<VehicleController>().SetEnabled(false);
    car.Add<ModPartsOnCar>();
    car.Add<VehicleLoadEvent>();

    const auto satin = std::make_shared<Material>("Cover", Shader::Glossy, Color::Hex(0x1F6BFF));
    satin->Set("_Smoothness", 0.5f);
    satin->Set("_Metallic", 0.4f);
    const auto stripe = std::make_shared<Material>("Cover Stripe", Shader::Glossy, Color::Hex(0xE6EBF7));
    const auto rubber = std::make_shared<Material>("Tyres", Shader::Lit, Color::Hex(0x2A2B33));
    // The materials go by the mesh's part numbers: 0 the cloth, 1 the wheels, 2 the stripe.
    car.AddChild("Cover")
        .Add<LazyMeshRenderer>("Garage/Cover", CoverMesh, std::vector{satin, rubber, stripe})
        .castsShadow = true;

    const auto shadow = std::make_shared<Material>("Cover Shadow", Shader::Blended, kWhite,
                                                   art::GeneratedTexture("Cover Shadow", 32, 64, ContactShadowColor));
    shadow->Set("_DepthBias", 1.0f);
    car.AddChild("Shadow").Add<LazyMeshRenderer>("Garage/Cover Shadow", ContactShadowMesh, std::vector{shadow});
}

}  // namespace polvera
