/*
 * These tests cover the object tree and the loading of scenes: look-ups by path and tag, poses
 * under a changing parent, and the order in which one scene gives way to another. Define registers
 * a scene whose single object bears the scene's name and carries a Probe, so a look-up by that
 * name tells whether the scene is there, and the journal tells in what order it came and went.
 * Loads are only requested by the calls; the tests must run frames before they take effect.
 */
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace polvera {
namespace {

using testing::ElementsAre;

class Scene : public EngineTest {
protected:
    ~Scene() override { engine.reset(); }

    void Define(const std::string& name, std::vector<std::string> preload = {}) {
        // The lambda runs at load time, after Define has returned, so it needs its own copy of the
        // name; the journal it reaches through the fixture.
        Scenes::Register(name, {[=, this](SceneBuilder& scene) { scene.Add(name).Add<Probe>(journal); }, preload});
    }

    Journal journal;
};

TEST_F(Scene, LookUpsSeeActiveObjectsAndChildLookUpsSeeAll) {
    SceneObject& canvas = CreateObject("Canvas");
    canvas.AddChild("Panel");
    // Two children share the name "Panel" and the first has no Button, so a path look-up must not
    // give up at the first match.
    SceneObject& button = canvas.AddChild("Panel").AddChild("Button");
    button.tag = "Play";
    EXPECT_EQ(FindObject("Panel/Button"), &button);
    EXPECT_EQ(FindWithTag("Play"), &button);
    EXPECT_EQ(FindObject("Canvas/Button"), nullptr);

    button.Parent()->SetActive(false);
    EXPECT_FALSE(FindObject("Button") || FindObject("Canvas/Panel/Button") || FindWithTag("Play"));
    EXPECT_EQ(canvas.FindChild("Panel/Button"), &button);

    button.SetParent(&canvas);
    // The button arrives as the last of three children and moves between the two panels. Out of
    // the inactive one, it can be found by its tag again.
    button.SetSiblingIndex(1);
    EXPECT_EQ(FindWithTag("Play"), &canvas.Child(1));
    EXPECT_THROW(canvas.SetParent(&button), std::runtime_error);
}

TEST_F(Scene, TransformsFollowTheirParentsAndKeepTheirPlaceWhenMoved) {
    Transform& car = CreateObject("Car").transform;
    Transform& wheel = car.object.AddChild("Axle").AddChild("Wheel").transform;
    wheel.SetLocalPosition({1, 0, 2});
    const std::uint32_t version = wheel.Version();

    car.SetPose({10, 0, 0}, Euler(0, 90, 0));
    car.SetLocalScale(Vec3(2));
    EXPECT_NE(wheel.Version(), version);
    // The local (1, 0, 2) is doubled to (2, 0, 4), turned by 90 degrees about y to (4, 0, -2), and
    // moved by the car's 10 along x.
    EXPECT_THAT(wheel.Position(), IsNear(Vec3(14, 0, -2), 1e-5f));
    EXPECT_THAT(wheel.PointToLocal(wheel.PointToWorld({1, 2, 3})), IsNear(Vec3(1, 2, 3), 1e-5f));

    wheel.object.SetParent(nullptr);
    car.SetPosition(Vec3(0));
    // Without its parent the wheel keeps position, rotation and scale: forward is still doubled
    // and turned to (2, 0, 0), which added to 14 gives 16.
    EXPECT_THAT(wheel.PointToWorld(kForward), IsNear(Vec3(16, 0, -2), 1e-5f));
}

TEST_F(Scene, ALoadReplacesAllButTheKeptObjectsAndThenNotifies) {
    Define("Menu");
    Define("Track");
    Scenes::Load("Menu");
    RunFrames(10);
    SceneObject& keeper = CreateObject("Keeper");
    // Keeping a child keeps the whole tree it belongs to, as the look-up of "Keeper/Part" shows
    // after the load.
    keeper.AddChild("Part").KeepAcrossScenes();
    Scenes::OnSceneLoaded().Add(&keeper, [&](const std::string& name, LoadMode) { journal.push_back("got " + name); });

    Scenes::Load("Track");
    // The old scene stays until the next frame, which then destroys it before the new one is
    // created. Listeners hear of the load after the new objects are enabled but before their first
    // frame calls.
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    journal.clear();
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("Menu disable", "Menu destroy", "Track create", "Track enable", "got Track",
                                     "Track first", "Track step", "Track frame", "Track late"));
    EXPECT_TRUE(FindObject("Keeper/Part"));
    EXPECT_EQ(Time::SinceSceneLoad(), 0);
    EXPECT_THROW(Scenes::Load("Moon"), std::runtime_error);
}

TEST_F(Scene, AHeldLoadStopsAtNineTenthsAndAnAdditiveOneWaitsItsTurn) {
    int made = 0;
    Resources::Register<int>("Road", [&] { return ++made; });
    Define("Menu", {"Road"});
    Define("Pumpkins");
    Time::SetScale(0);

    const auto menu = Scenes::LoadAsync("Menu");
    const auto pumpkins = Scenes::LoadAsync("Pumpkins", LoadMode::Additive);
    RunFor(0.12);
    // The load is still under way after 0.12 s, so it can be held in the middle. Progress then
    // stops at 0.9 with the preloaded resource already made, and the additive load behind it waits
    // although it is not held itself.
    menu->allowActivation = false;
    RunFor(2);
    EXPECT_EQ(menu->Progress(), 0.9f);
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(menu->IsDone() || pumpkins->IsDone() || FindObject("Menu"));

    menu->allowActivation = true;
    RunFor(1);
    EXPECT_TRUE(menu->IsDone() && pumpkins->IsDone() && FindObject("Menu") && FindObject("Pumpkins"));
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
}

TEST_F(Scene, ANewLoadCallsOffOneThatIsStillHeld) {
    Define("Menu");
    Define("Track");
    Scenes::LoadAsync("Track")->allowActivation = false;
    // If this load queued up behind the held one, neither would finish.
    Scenes::LoadAsync("Menu");
    RunFor(1);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    EXPECT_FALSE(Scenes::IsLoading());
}

}  // namespace
}  // namespace polvera
