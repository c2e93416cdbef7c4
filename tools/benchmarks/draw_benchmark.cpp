/*
 * Times the drawing of one still, race-like scene under four combinations of quality and colour
 * grading. Draw boots an engine, draws the interface alone to count its calls, then adds the
 * camera, scenery, car and smoke and draws the full picture again and again. No engine frame runs
 * between the timed draws, so they all show the same state. The random generators have fixed
 * seeds, so that the variants can be compared with each other. The results leave through the
 * benchmark's counters.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "art/mesh/loft.h"
#include "art/mesh/shapes.h"
#include "art/texture/effects.h"
#include "art/texture/ground.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/render/color_grading.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality.h"
#include "engine/render/static_batch.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/window/offscreen_display.h"

namespace polvera {
namespace {

// Moves the mesh into shared ownership under a new child of `parent`. The material stays shared,
// so that all the boulders can use one.
MeshRenderer& AddMesh(SceneObject& parent, Mesh mesh, MaterialPtr material, Vec3 position = {}) {
    SceneObject& object = parent.AddChild("Mesh");
    object.transform.SetLocalPosition(position);
    return object.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), std::move(material));
}

/// Asphalt to the horizon, and two banks of boulders that are all in the picture.
void AddScenery() {
    SceneObject& scenery = CreateObject("Scenery");
    const auto asphalt = std::make_shared<Material>("Asphalt", Shader::Lit, kWhite, art::AsphaltTexture());
    asphalt->Slot(Material::kMainTexture).scale = Vec2(128);
    AddMesh(scenery, art::Grid(16, 16, [](Vec2 uv) { return Vec3(uv.x - 0.5f, 0, uv.y - 0.5f) * 512.0f; }), asphalt);

    const auto stone = std::make_shared<Material>("Stone", Shader::Lit, kWhite, art::ConcreteTexture());
    Random random(1);
    // Counts boulder triangles only, not the ground's. The last boulder may carry the total past
    // the limit.
    for (int triangles = 0; triangles < 54'000;) {
        const float ahead = random.Range(20.0f, 150.0f);
        // The offset grows with the distance, as the view widens: 4 to 18 units at 20 ahead, 20 to
        // 90 at 100. The lower bound keeps the middle clear for the car.
        const float aside = random.Range(0.2f, 0.9f) * ahead * Sign(random.Range(-1.0f, 1.0f));
        const Mesh boulder = art::Sphere(random.Range(1.0f, 4.0f), 14);
        triangles += boulder.TriangleCount();
        AddMesh(scenery, boulder, stone, {aside, 1, ahead});
    }
    // Comes last, when all the meshes hang under the scenery.
    BatchStatic(scenery);
}

void AddCar() {
    const auto paint = std::make_shared<Material>("Paint", Shader::CarPaint, Color::Hex(0xD8261C));
    MeshRenderer& body = AddMesh(CreateObject("Car"), art::Sphere(0.5f, 80), paint, {0, 0.7f, 0});
    body.transform.SetLocalScale({2, 1.3f, 4.4f});
    body.transform.SetLocalRotation(Euler(0, 30, 0));
    body.castsShadow = true;
}

/// Each puff is 100 to 200 pixels across.
void AddSmoke() {
    auto& smoke = CreateObject("Smoke").Add<ParticleSystem>(
        ParticleDefinition{.sheetSide = art::kSmokeSheetSide},
        std::make_shared<Material>("Smoke", Shader::Smoke, kWhite, art::SmokeTexture()));
    Random random(2);
    for (int i = 0; i < 150; ++i) {
        const Vec3 place(random.Range(-5.0f, -1.5f), random.Range(0.4f, 1.4f), random.Range(-1.0f, 4.0f));
        // The lifetime far exceeds the single 0.02 s frame that follows, so no puff runs out
        // during the draws.
        smoke.Emit({.position = place, .lifetime = 1000, .size = 1.6f, .color = kWhite.WithAlpha(0.5f)});
    }
}

/// 300 elements: 150 tiles along the top and the bottom, each with a text.
void AddInterface() {
    SceneObject& canvas = CreateObject("Interface");
    canvas.Add<Canvas>();
    for (int i = 0; i < 150; ++i) {
        const int row = i / 25;
        // Six rows of 25, three above the centre and three below. Tile 0 lands at (-900, 440) and
        // tile 149, in row 5, at (900, -512). The steps of 75 and 36 leave narrow gaps between
        // tiles of 70 by 32.
        const Vec2 place(float(i % 25 - 12) * 75, float(row % 3 * 36 + 440) * (row < 3 ? 1.0f : -1.0f));
        SceneObject& tile = canvas.AddChild("Tile");
        tile.Add<RectTransform>(Placement{.position = place, .sizeDelta = {70, 32}});
        tile.Add<Image>(nullptr, kBlack.WithAlpha(0.6f));
        // The factor makes every text different, from 0 to 5513.
        tile.AddChild("Text").Add<Label>(std::to_string(i * 37), TextStyle{.size = 24, .align = Align::Center});
    }
}

Camera& AddCamera() {
    CreateObject("Sun").Add<Light>().transform.SetRotation(Euler(45, -50, 0));
    CreateObject("Environment").Add<Environment>(EnvironmentDef{.fog = {.isOn = true}});
    auto& camera = CreateObject("Camera").Add<Camera>();
    camera.transform.SetPose({0, 2.4f, -6.5f}, Euler(8, 0, 0));
    return camera;
}

/// A race-like frame at 1280 by 720. Read the counters: the milliseconds there are of single frames, finished.
void Draw(benchmark::State& state, Quality quality, bool isGraded) {
    Engine engine;
    Screen::Resize(1280, 720);
    // Made after the resize, because the display fixes the screen's size.
    OffscreenDisplay display;
    // This setting is shared, so each variant assigns all of it and inherits nothing from the one
    // before.
    Quality::Current() = quality;
    // The time to hand the frame over, which on a software renderer includes setting its triangles up.
    std::vector<double> handovers;
    // Takes two times from one start: the handover, stored when Draw returns, and the whole frame,
    // returned once the display has finished it.
    const auto draw = [&] {
        const auto start = std::chrono::steady_clock::now();
        engine.Draw();
        handovers.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        display.Finish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };

    // The interface is drawn before anything else exists, so that the call count is its own.
    AddInterface();
    engine.Frame(0.02);
    draw();
    state.counters["interfaceCalls"] = Graphics::Get().LastFrame().drawCalls;

    Camera& camera = AddCamera();
    // Squaring darkens the middle tones: 0.5 becomes 0.25, while 0 and 1 stay.
    if (isGraded) camera.object.Add<ColorGrading>().table = ColorTable::From([](Color color) { return color * color; });
    AddScenery();
    AddCar();
    AddSmoke();
    engine.Frame(0.02);
    // Reported apart from the timed draws, so that one-off work in the first full picture does not
    // blur them.
    state.counters["firstMs"] = draw();

    std::vector<double> times;
    // Drops the handovers of the two draws above, which are not part of the measured loop.
    handovers.clear();
    for (auto _ : state) times.push_back(draw());
    std::ranges::sort(times);
    std::ranges::sort(handovers);
    // With 150 sorted values this is index 75, the upper of the middle two. The two lists are
    // sorted separately, so this and the median below may come from different frames.
    state.counters["handoverMs"] = handovers[handovers.size() / 2];
    state.counters["leastMs"] = times.front();
    state.counters["medianMs"] = times[times.size() / 2];
    state.counters["calls"] = Graphics::Get().LastFrame().drawCalls;
    state.counters["triangles"] = Graphics::Get().LastFrame().triangles;
    state.counters["culledTriangles"] = Graphics::Get().LastFrame().culledTriangles;
}

void Configure(benchmark::internal::Benchmark* run) {
    // The fixed count gives every variant the same number of samples. Process CPU time includes
    // the work of other threads, which the main thread's time would miss.
    run->Iterations(150)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(Draw, Plain, Quality{.antiAliasing = 0}, false)->Apply(Configure);
BENCHMARK_CAPTURE(Draw, Smoothed, Quality{}, false)->Apply(Configure);
BENCHMARK_CAPTURE(Draw, Graded, Quality{}, true)->Apply(Configure);
// The parentheses keep the commas within the braces from splitting the macro's arguments.
BENCHMARK_CAPTURE(Draw, Scaled, (Quality{.renderScale = 0.8f, .textureLimit = 2, .antiAliasing = 0}), false)
    ->Apply(Configure);

}  // namespace
}  // namespace polvera
