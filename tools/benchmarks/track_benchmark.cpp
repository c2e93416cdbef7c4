/*
 * Times the drawing of one race circuit from fixed viewpoints, to compare plain batching, layer
 * culling and the graphics tiers. DrawLap does the work for all three benchmarks: it sets the
 * screen and quality, builds the circuit one of two ways, runs a single engine frame and then only
 * draws. BuildCircuit batches everything but the backdrop together, while BuildCulledCircuit
 * groups scenery by layer and gives the camera a distance for each. Since the views are the same,
 * differences in the figures come from the quality and the way the scene is built.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>

#include "art/scenery/scenery.h"
#include "art/texture/ground.h"
#include "art/track/road_meshes.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/render/static_batch.h"
#include "engine/window/offscreen_display.h"
#include "game/foundation/settings/game_quality_settings.h"
#include "game/foundation/settings/game_settings_manager.h"
#include "scenes/race/scene_properties_data.h"
#include "scenes/race/track_scene.h"

namespace polvera {
namespace {

/// The first circuit's road and scenery, batched as its race scene batches them.
void BuildCircuit(const art::TrackLayout& layout) {
    SceneObject& circuit = CreateObject("Circuit");
    SceneObject& backdrop = CreateObject("Backdrop");
    const auto add = [](SceneObject& parent, Mesh mesh, MaterialPtr material) {
        parent.AddChild("Piece").Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), std::move(material));
    };
    add(circuit, art::RoadSurface(layout),
        std::make_shared<Material>("Road", Shader::Lit, kWhite, art::AsphaltTexture()));
    add(circuit, art::Verges(layout, art::BaseHeight(layout)),
        std::make_shared<Material>("Grass", Shader::Lit, kWhite, art::GrassTexture()));
    add(circuit, art::Kerbs(layout), std::make_shared<Material>("Kerbs", Shader::Lit));
    for (art::SceneryPiece& piece : art::BuildScenery(layout))
        add(piece.isBackdrop ? backdrop : circuit, std::move(piece.mesh), piece.material);
    // Only the circuit is batched; pieces marked as backdrop stay separate objects under their own
    // parent.
    BatchStatic(circuit, {.cellSize = 128});
}

/// The same as the race scene holds it: each piece on its cull layer, batched in that layer's cells, and the camera
/// drawing each layer as far as the scene's table says.
void BuildCulledCircuit(const art::TrackLayout& layout, Camera& camera) {
    SceneObject& ground = CreateObject("Ground");
    const auto add = [](SceneObject& parent, Mesh mesh, MaterialPtr material) -> SceneObject& {
        SceneObject& piece = parent.AddChild("Piece");
        piece.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), std::move(material));
        return piece;
    };
    // The layer is set on the parent before its pieces are added, and no piece is given a layer of
    // its own.
    ground.SetLayer(kRoadLayer);
    add(ground, art::RoadSurface(layout),
        std::make_shared<Material>("Road", Shader::Lit, kWhite, art::AsphaltTexture()));
    add(ground, art::Verges(layout, art::BaseHeight(layout)),
        std::make_shared<Material>("Grass", Shader::Lit, kWhite, art::GrassTexture()));
    add(ground, art::Kerbs(layout), std::make_shared<Material>("Kerbs", Shader::Lit));
    BatchStatic(ground, {.cellSize = 128});
    std::map<int, SceneObject*> layers;
    for (art::SceneryPiece& piece : art::BuildScenery(layout)) {
        const int layer = SceneryCullLayer(piece);
        // Looking up a new layer inserts a null pointer, and holder is a reference to that slot,
        // so the assignment below fills the map and later pieces of the layer find the same
        // parent.
        SceneObject*& holder = layers[layer];
        if (!holder) {
            holder = &CreateObject(fmt::format("Layer {}", layer));
            holder->SetLayer(layer);
        }
        add(*holder, std::move(piece.mesh), piece.material);
    }
    for (const auto& [layer, holder] : layers) {
        // Pieces on kCulling5Layer are left unbatched; the other layers use a cell size that
        // depends on the layer, where the ground uses a fixed 128.
        if (layer != kCulling5Layer) BatchStatic(*holder, {.cellSize = CullLayerCellSize(layer)});
    }
    camera.layerCullDistances =
        Layer_Based_Culling::CullDistances(ReadSceneProperties("Sponsored Track").m_layerBasedCulling);
}

constexpr int kScreenWidth = 1280;

/// Chase views round the lap at 1280 by 720. The milliseconds are of single frames, finished.
void DrawLap(benchmark::State& state, const Quality& quality, bool isCulled = false) {
    Engine engine;
    Screen::Resize(kScreenWidth, 720);
    OffscreenDisplay display;
    // Quality is shared state, so it is set before the textures and meshes are made, and building
    // and drawing go by the same settings.
    Quality::Current() = quality;
    const art::TrackLayout& layout = art::TrackLayout::Get("SPONSORED_TRACK_TN");
    CreateObject("Sun").Add<Light>().transform.SetRotation(Euler(58, 35, 0));
    CreateObject("Environment").Add<Environment>(EnvironmentDef{.fog = {.isOn = true, .density = 0.0008f}});
    auto& camera = CreateObject("Camera").Add<Camera>();
    camera.farPlane = 1600;
    if (isCulled) {
        BuildCulledCircuit(layout, camera);
    } else {
        BuildCircuit(layout);
    }
    // One full frame runs before the timing starts; the loop calls Draw alone, so the scene is not
    // stepped between views.
    engine.Frame(0.02);

    std::vector<double> times;
    int view = 0;
    for (auto _ : state) {
        // Twelve stations evenly spaced round the lap: view 7 stands at 7/12 of its length, and 60
        // iterations visit each station five times.
        const art::TrackPoint road = layout.PointAt(float(view++ % 12) * layout.length / 12);
        // The camera sits 6.5 behind the station and 2.4 above it, looking at a point on the
        // road's heading 6 ahead.
        const Vec3 from = road.position - road.forward * 6.5f + kUp * 2.4f;
        camera.transform.SetPose(from, LookRotation(road.position + road.forward * 6.0f - from));
        const auto start = std::chrono::steady_clock::now();
        engine.Draw();
        // Finish stays inside the timed span, so that the time covers the completed picture and
        // not just the issuing of its commands.
        display.Finish();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    // Needs at least one sample, which the fixed iteration counts below provide; with 60 it reads
    // element 30 of the sorted times.
    state.counters["medianMs"] = times[times.size() / 2];
    state.counters["worstMs"] = times.back();
    // Both counts describe the last frame drawn, not an average: after 60 iterations that is
    // station 11, as 59 % 12 = 11.
    state.counters["calls"] = Graphics::Get().LastFrame().drawCalls;
    state.counters["triangles"] = Graphics::Get().LastFrame().triangles;
}

void DrawCircuit(benchmark::State& state) {
    // Antialiasing is off here and in the culled benchmark, with the other settings at their
    // defaults, so the two differ only in how the circuit is built.
    DrawLap(state, {.antiAliasing = 0});
}
BENCHMARK(DrawCircuit)->Iterations(60)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

/// The same views with the scenery on its cull layers, drawn as far as the circuit's table says.
void DrawCircuitCulled(benchmark::State& state) {
    DrawLap(state, {.antiAliasing = 0}, true);
}
BENCHMARK(DrawCircuitCulled)->Iterations(60)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

/// The same at each graphics tier, from the lowest: what the tier does to the picture's size, textures and edges.
void DrawCircuitAtTier(benchmark::State& state) {
    const int tier = int(state.range(0));
    GameQualitySettings settings;
    // The tier's values come from the game's own settings class, so a change there carries over to
    // this benchmark.
    settings.SetSettingsBasedOnUserSelectedTier(tier);
    const int width = GameSettingsManager::TargetWidth(tier, kScreenWidth).value();
    // The scale is the tier's width over the screen's, capped at 1: a width of 960 would give
    // 0.75, and anything above 1,280 draws at full size.
    DrawLap(state, {.renderScale = std::min(float(width) / kScreenWidth, 1.0f),
                    .textureLimit = settings.masterTextureLimit,
                    .antiAliasing = settings.antiAliasing,
                    .lodBias = settings.lodBias});
}
BENCHMARK(DrawCircuitAtTier)->DenseRange(0, 3)->Iterations(60)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace polvera
