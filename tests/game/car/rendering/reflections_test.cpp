/*
 * Checks the car's live reflections: a camera draws the six faces of a cube, and a reflection
 * probe shows that cube on the car's body. The face mask is the state that links the passes: it
 * names the next face to draw and moves on after each one, so a cube can be filled over several
 * frames. Events drive the rest: a loaded car draws the whole cube and ties the probe to a body,
 * and the start of the race begins the drawing that goes on frame by frame.
 */
#include "game/car/rendering/reflections.h"

#include "engine/render/camera.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/renderer.h"
#include "game/car/vehicle/test_car.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/event_manager.h"
#include "support/flow_test.h"
#include "support/picture_test.h"

namespace polvera {
namespace {

/// A probe's rig as a scene holds it, with the cube made and handed on.
struct Rig {
    explicit Rig(SceneObject* car = nullptr) {
        SceneObject& object = car ? car->AddChild("Reflection Probe") : CreateObject("Reflection Probe");
        // Inactive until the camera and the cube's maker are linked, because the activation makes
        // the cube and hands it on. Tests read both right after the constructor, without running a
        // frame.
        object.SetActive(false);
        object.transform.SetPosition({0, 1, 0});
        camera = object.Add<Camera>();
        camera->SetEnabled(false);
        probe = object.Add<ReflectionProbe>();
        cubemap = object.Add<RenderToCubemap>();
        cubemap->myCamera = camera;
        toProbe = object.Add<RenderTextureToProbe>();
        toProbe->renderToCubemap = cubemap;
        object.SetActive(true);
    }

    Ref<Camera> camera;
    Ref<ReflectionProbe> probe;
    Ref<RenderToCubemap> cubemap;
    Ref<RenderTextureToProbe> toProbe;
};

using FaceMask = EngineTest;

TEST_F(FaceMask, StepsThroughTheSixFacesAndLeavesAnyOtherMaskAsItIs) {
    using enum FaceMaskEnum;
    // The six faces form a closed ring, so six steps from any of them lead back to it. The last
    // two pairs, no face and two faces at once, match none of the six and must stay unchanged.
    const std::pair<FaceMaskEnum, FaceMaskEnum> steps[] = {
        {Right, Left},
        {Left, Up},
        {Up, Bottom},
        {Bottom, Forward},
        {Forward, Backward},
        {Backward, Right},
        {FaceMaskEnum(0), FaceMaskEnum(0)},
        {FaceMaskEnum(int(Right) | int(Up)), FaceMaskEnum(int(Right) | int(Up))}};
    for (const auto& [from, to] : steps) {
        // It has no camera or cube, so only the stepping of the mask is tested.
        auto& rig = CreateObject("Rig").Add<RenderToCubemap>();
        rig.faceMask = from;
        rig.RenderFace();
        EXPECT_EQ(rig.faceMask, to) << int(from);
    }
}

class Reflections : public PictureTest {
protected:
    Reflections() {
        Screen::Resize(64, 64);
        TakePicture();  // from here on a face is drawn as soon as it is asked for
    }
};

TEST_F(Reflections, TheCubeIsMadeAndLoggedThenFilledFaceByFace) {
    std::vector<std::string> lines;
    const LogCapture capture([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    Rig rig;
    EXPECT_THAT(
        lines, testing::ElementsAre("cubemap INFO", "cubemap.format RGBA8", "cubemap.size 256x256", "cubemap.depth 0"));
    ASSERT_EQ(rig.cubemap->cubemap, rig.toProbe->cubemap);
    const CubeTarget& cube = *rig.cubemap->cubemap;

    rig.cubemap->faceMask = FaceMaskEnum::Up;
    rig.cubemap->facesRendered = 1;
    // One face is drawn in each pass: Up, Bottom, Forward, Backward and Right. That leaves Left as
    // the next and only missing face, and the sixth pass completes the cube and brings the mask
    // back to Up.
    for (int pass = 1; pass <= 5; ++pass) rig.cubemap->RenderPass();
    EXPECT_FALSE(cube.IsComplete()) << "five faces, from Up to Right";
    EXPECT_EQ(rig.cubemap->faceMask, FaceMaskEnum::Left);
    rig.cubemap->RenderPass();
    EXPECT_TRUE(cube.IsComplete());
    EXPECT_EQ(rig.cubemap->faceMask, FaceMaskEnum::Up);
}

TEST_F(Reflections, APassOfSixFromUpDrawsEveryFaceAndAnEmptyMaskDrawsNone) {
    for (const FaceMaskEnum mask : {FaceMaskEnum::Up, FaceMaskEnum(0)}) {
        // The number of faces is left at its default, which fills the cube in one pass. After six
        // steps the mask is where it began, so an unchanged mask is expected in both rounds.
        Rig rig;
        rig.cubemap->faceMask = mask;
        rig.cubemap->RenderPass();
        EXPECT_EQ(rig.cubemap->cubemap->IsComplete(), mask == FaceMaskEnum::Up) << int(mask);
        EXPECT_EQ(rig.cubemap->faceMask, mask);
    }
}

TEST_F(Reflections, TheFirstBodyFoundTakesTheProbeWhichShowsTheCubeOnceTheCarHasLoaded) {
    // Makes a parent with a child called "body"; an empty mesh will do, since only the link to the
    // probe matters.
    const auto addBody = [](std::string parent) -> MeshRenderer& {
        return CreateObject(std::move(parent))
            .AddChild("body")
            .Add<MeshRenderer>(std::make_shared<Mesh>(), std::vector<MaterialPtr>{});
    };
    MeshRenderer& first = addBody("Car A");
    MeshRenderer& second = addBody("Car B");
    for (const bool isAnchored : {false, true}) {
        Rig rig;
        rig.toProbe->isAnchored = isAnchored;
        // The loaded car is neither of the two parents, yet the first body made gets the probe:
        // the search covers the scene, not the car in the event.
        EventManager::CarLoaded(TestCar::Place());
        EXPECT_EQ(rig.toProbe->carBodyRenderer.Get(), &first);
        EXPECT_EQ(first.probeAnchor.Get(), isAnchored ? rig.probe.Get() : nullptr);
        EXPECT_FALSE(second.probeAnchor);
        EXPECT_TRUE(rig.cubemap->cubemap->IsComplete()) << "the arrival draws every face";
        // The probe takes the cube's texture over in a later frame than the event, so one has to
        // run.
        RunFrames(1);
        EXPECT_EQ(rig.probe->texture, rig.toProbe->cubemap);
        // The old probe is removed so that it does not answer the next round's event as well.
        rig.probe->object.Destroy();
    }
}

/// The game itself, for its quality setting.
using LiveReflections = FlowTest;

TEST_F(LiveReflections, KeepDrawingFromTheStartOfTheRaceOnlyAtTheBestQualityAndOnlyForThePlayer) {
    const std::tuple<int, const char*, bool> cases[] = {{2, "Player", false}, {3, "Player", true}, {3, "Rival", false}};
    for (const auto& [quality, tag, isLive] : cases) {
        SaveManager::SaveQualitySetting(quality);
        SceneObject& car = CreateObject("Car");
        car.tag = tag;
        Rig rig(&car);
        rig.cubemap->facesRendered = 1;
        EventManager::RaceStarted();
        RunFrames(3);
        const FaceMaskEnum reached = rig.cubemap->faceMask;
        // The mask starts at Right. Live, the start of the race moves it to Left, and three frames
        // take it through Up and Bottom to Forward. Otherwise it has not moved at all.
        EXPECT_EQ(reached, isLive ? FaceMaskEnum::Forward : FaceMaskEnum::Right)
            << quality << tag << ": a face at the start, then one a frame";
        // Clearing the flag stops a live cube where it is; two more frames would otherwise have
        // brought the mask round to Right.
        rig.cubemap->isReflects = false;
        RunFrames(2);
        EXPECT_EQ(rig.cubemap->faceMask, reached) << quality << tag;
        car.Destroy();
    }
}

}  // namespace
}  // namespace polvera
