/*
 * Models a wheel from turned and swept profiles and puts it on an object. WheelMesh gathers the
 * tyre, rim, spokes and brake disc into one mesh split into parts, and AddShowcaseWheel supplies
 * one material for each part. Everything is built around the y axis, with the outer face at
 * positive y.
 */
#include "scenes/showcase/showcase_wheel.h"

#include "art/mesh/finish.h"
#include "art/mesh/loft.h"
#include "art/mesh/mesh_builder.h"
#include "art/mesh/shapes.h"
#include "engine/render/renderer.h"

namespace polvera {
namespace {

using namespace art;

// The values are indices into the material list in AddShowcaseWheel, so the two must keep the same
// order.
enum Part : std::size_t { kRubber, kPaint, kMetal };

Mesh Tyre() {
    Outline profile = CatmullRom<2>({{0.76f, 0.3f}, {0.84f, 0.35f}, {0.95f, 0.33f}, {1, 0.23f}}, 3);
    // Three grooves, 0.025 deep and 0.04 wide at the tread. They go from high y to low because the
    // profile is one continuous line down from the upper shoulder.
    for (const float y : {0.15f, 0.0f, -0.15f}) {
        profile.insert(profile.end(), {{1, y + 0.02f}, {0.975f, y + 0.015f}, {0.975f, y - 0.015f}, {1, y - 0.02f}});
    }
    profile.insert(profile.end(), {{1, -0.23f}, {0.95f, -0.33f}, {0.76f, -0.3f}, {0, -0.3f}});
    return Lathe(profile, 56);
}

/// Curves out from the hub to the lip, leaning to one side.
Mesh Spoke(float lean) {
    const auto path = CatmullRom<3>({{0, 0.17f, 0.1f}, {lean * 0.4f, 0.25f, 0.38f}, {lean, 0.27f, 0.73f}}, 4);
    return Sweep(RoundedRectangle({0.07f, 0.09f}, 0.022f, 2), path, {.around = Ends::Closed, .creaseAngle = 60});
}

std::shared_ptr<Mesh> WheelMesh() {
    MeshBuilder wheel;
    wheel.part = kRubber;
    wheel.Add(Tyre());
    wheel.Add(Lathe({{0, -0.1f}, {0.68f, -0.1f}, {0.7f, 0.2f}}, 32));

    wheel.part = kPaint;
    wheel.Add(Lathe(CatmullRom<2>({{0, 0.23f}, {0.12f, 0.23f}, {0.2f, 0.2f}, {0.23f, 0.08f}}, 3), 30));
    wheel.Add(Lathe({{0.68f, 0.1f}, {0.7f, 0.26f}, {0.74f, 0.32f}}, 56));
    // Five turns of 72 degrees. Each adds a spoke and its mirror image, which part into a V, and a
    // bolt on the far side of the hub, midway between two other pairs.
    for (int i = 0; i < 5; ++i) {
        const auto turned = wheel.At({}, Euler(0, 72 * float(i), 0));
        wheel.Add(WithMirrorImage(Spoke(0.14f)));
        wheel.part = kMetal;
        wheel.Add(Cylinder(0.022f, 0.06f, 6), {0, 0.24f, -0.14f});
    }

    wheel.part = kMetal;
    wheel.Add(Torus(0.755f, 0.028f, 56), {0, 0.32f, 0});
    wheel.Add(Sphere(0.08f), {0, 0.23f, 0}, {}, {1, 0.5f, 1});
    // Darkens the disc alone, which shares the metal part; it comes last so that nothing else
    // takes the colour.
    wheel.color = Color::Hex(0x808080);
    wheel.Add(Cylinder(0.54f, 0.05f, 40), {0, 0.04f, 0});
    return wheel.Share();
}

}  // namespace

void AddShowcaseWheel(SceneObject& object) {
    const auto rubber = std::make_shared<Material>("Rubber", Shader::Glossy, Color::Hex(0x232326));
    rubber->Set("_Smoothness", 0.35f);
    const auto paint = std::make_shared<Material>("Paint", Shader::CarPaint, Color::Hex(0xF0381A));
    const auto metal = std::make_shared<Material>("Metal", Shader::Glossy, Color::Hex(0xE0E2E6));
    metal->Set("_Metallic", 1.0f);
    metal->Set("_Smoothness", 0.9f);
    object.Add<MeshRenderer>(WheelMesh(), std::vector{rubber, paint, metal}).castsShadow = true;
}

}  // namespace polvera
