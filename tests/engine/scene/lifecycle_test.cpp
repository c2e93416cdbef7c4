/*
 * Checks when components are created, enabled, run and destroyed, and what references, events,
 * errors and singletons do around those moments. Probes write each call into the fixture's
 * journal, and the tests compare its entries in order. Taken empties the journal, so it separates
 * the calls of the setup from those under test. Objects are changed both between frames and from
 * inside their own callbacks.
 */
#include "engine/core/fatal_error.h"
#include "engine/scene/singleton.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace polvera {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Lifecycle : public EngineTest {
protected:
    // Probes still note their end in the journal. It is a member here and would be destroyed
    // before the base class's engine, so the engine has to go first.
    ~Lifecycle() override { engine.reset(); }

    Probe& AddProbe(std::string name, SceneObject* parent = nullptr) {
        return (parent ? *parent : AllObjects()).AddChild(std::move(name)).Add<Probe>(journal);
    }
    Journal Taken() { return std::exchange(journal, {}); }

    Journal journal;
};

TEST_F(Lifecycle, ATemplateIsWiredFirstAndThenActivatedParentsFirst) {
    const auto build = [&](SceneObject& car) {
        // The wheel can be found in the car's first call, so the whole tree stands before anything
        // is activated.
        car.Add<Probe>(journal).on["create"] = [] { EXPECT_TRUE(FindObject("Car(Clone)/Wheel")); };
        AddProbe("Wheel", &car);
        AddProbe("Horn", &car).SetEnabled(false);
        AddProbe("Spare", &car).object.SetActive(false);
        EXPECT_THAT(journal, IsEmpty());
    };
    SceneObject& car = Instantiate({"Car", build});
    // Horn is disabled and is created but not enabled. Spare is inactive and gets no call, not
    // even at the end.
    EXPECT_THAT(Taken(),
                ElementsAre("Car(Clone) create", "Car(Clone) enable", "Wheel create", "Wheel enable", "Horn create"));

    car.DestroyNow();
    EXPECT_THAT(Taken(), ElementsAre("Car(Clone) disable", "Wheel disable", "Car(Clone) destroy", "Wheel destroy",
                                     "Horn destroy"));
}

TEST_F(Lifecycle, AFrameRunsInTheDocumentedOrder) {
    Probe& probe = AddProbe("A");
    probe.StartRoutine(probe.Waiting({NextPhysicsStep, NextPhysicsStep, EndOfFrame}));
    probe.CallAfter(0, [&] { probe.Note("call"); });
    engine->onFrameStart.Add(&probe, [&] { probe.Note("answers"); });
    // Takes effect at the end of the frame, so the probe still gets the whole of it.
    probe.object.Destroy();
    Taken();

    // A frame of 0.05 s holds two physics steps, one for each of the first two waits.
    RunFrames(1, 0.05);
    EXPECT_THAT(journal, ElementsAre("A answers", "A first", "A step", "A wait 1", "A step", "A wait 2", "A frame",
                                     "A call", "A late", "A wait 3", "A disable", "A destroy"));
}

TEST_F(Lifecycle, WhatIsEnabledDuringAFrameBeginsWithItsFirstFrameInTheNext) {
    Probe& first = AddProbe("A");
    Probe& second = AddProbe("B");
    second.SetEnabled(false);
    first.on["frame"] = [&] {
        second.SetEnabled(true);
        first.SetEnabled(false);
    };
    Taken();

    RunFrames(2);
    // A has disabled itself and gets no late call. B, enabled in the middle of the frame, waits
    // for the next one, even for its late call.
    EXPECT_THAT(Taken(), ElementsAre("A first", "A step", "A frame", "B enable", "A disable", "B first", "B step",
                                     "B frame", "B late"));

    second.object.SetActive(false);
    second.object.SetActive(true);
    RunFrames(1);
    // Being switched off and on again does not bring a second "first".
    EXPECT_THAT(Taken(), ElementsAre("B disable", "B enable", "B step", "B frame", "B late"));
}

TEST_F(Lifecycle, AnObjectMayBeDestroyedFromInsideAnyOfItsOwnCalls) {
    for (const char* call : {"create", "enable", "first", "step", "frame", "wait 1", "heard", "late", "pause"}) {
        SCOPED_TRACE(call);
        Event<> event;
        Ref<Probe> probe;
        Ref<SceneObject> child;
        const auto build = [&](SceneObject& root) {
            child = AddProbe("Child", &root).object;
            probe = root.Add<Probe>(journal);
            // Destroying again from within disable and destroy must not start over: the count
            // below allows one destroy.
            probe->on[call] = probe->on["disable"] = probe->on["destroy"] = [&root] { root.DestroyNow(); };
            event.Add(probe.Get(), [self = probe.Get()] { self->Note("heard"); });
            // Comes after the listener that may destroy the probe, and must then stay silent,
            // since the journal has to end with a destroy.
            event.Add(probe.Get(), [self = probe.Get()] { self->Note("heard again"); });
        };
        Instantiate({"Doomed", build});
        // In the create and enable cases the probe is already gone here.
        if (probe) probe->StartRoutine(probe->Waiting({NextFrame, NextFrame}));
        RunFrames(1);
        event.Raise();
        engine->SetPaused(true);
        engine->SetPaused(false);
        RunFrames(2);

        EXPECT_FALSE(probe || child);
        EXPECT_EQ(std::ranges::count(journal, "Doomed(Clone) destroy"), 1);
        EXPECT_THAT(Taken().back(), testing::EndsWith("destroy"));
    }
}

TEST_F(Lifecycle, ARefStaysEmptyWhenItsSlotIsUsedAgain) {
    const Ref<Probe> probe = AddProbe("A");
    const Ref<Transform> transform = probe->transform;
    probe->Destroy();
    // Destroy waits for the end of the frame, so the reference holds until then.
    EXPECT_TRUE(probe);
    RunFrames(1);
    EXPECT_FALSE(probe);
    EXPECT_FALSE(transform->object.Find<Probe>());

    transform->object.DestroyAfter(0.1f);
    // Four frames of 0.02 s make 0.08 s, short of the 0.1; the fifth reaches it.
    RunFrames(4);
    EXPECT_TRUE(transform);
    RunFrames(1);
    // New probes may take over the freed slots, and the old references must not come to life with
    // them.
    for (int i = 0; i < 10; ++i) AddProbe("B");
    EXPECT_FALSE(probe || transform);
    EXPECT_THROW(probe->Note("ghost"), std::runtime_error);
}

TEST_F(Lifecycle, AnExceptionIsLoggedWithItsPathAndTheFrameGoesOn) {
    AddProbe("Wheel", &CreateObject("Car")).on["frame"] = [] { Ref<Probe>()->Note("never"); };
    AddProbe("Next");
    RunFrames(1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Car/Wheel: Probe: used a Probe that is not set or has been destroyed"));
    // The failing probe loses just the call that threw: it still gets its late call, and the next
    // object its frame.
    EXPECT_THAT(journal, testing::IsSupersetOf({"Next frame", "Wheel late"}));
}

TEST_F(Lifecycle, AFatalErrorEndsTheRunWithoutLoggingItsConsequences) {
    AddProbe("A").on["frame"] = [] { throw FatalError("assets/cars.json: broken"); };
    AddProbe("B").on["frame"] = [] { throw std::runtime_error("no cars"); };
    // A FatalError passes out of RunFrames, whereas an ordinary exception is logged and the frame
    // goes on.
    EXPECT_THROW(RunFrames(1), FatalError);
}

TEST_F(Lifecycle, PauseAndQuitReachDisabledComponentsButNotInactiveObjects) {
    AddProbe("Disabled").SetEnabled(false);
    AddProbe("Inactive").object.SetActive(false);
    Taken();
    // Pausing twice is reported once.
    for (const bool paused : {true, true, false}) engine->SetPaused(paused);
    Engine::Quit();
    RunFrames(2);
    EXPECT_TRUE(engine->HasQuit());
    EXPECT_THAT(journal, ElementsAre("Disabled pause", "Disabled resume", "Disabled quit"));
}

class Manager : public Singleton<Manager> {
public:
    int heard = 0;
    // Static, so it outlives each Manager and each run unless its listeners are removed.
    static inline Event<int> onNews;

private:
    void OnCreate() override { std::ignore = KeepAsInstance(); }
    void OnEnable() override { Listen(onNews, &Manager::Hear); }
    void Hear(int amount) { heard += amount; }
};

TEST_F(Lifecycle, TheFirstSingletonSurvivesScenesButNotTheRun) {
    Scenes::Register("Home", {[](SceneBuilder& scene) { scene.Add("Manager").Add<Manager>(); }});
    Scenes::Load("Home");
    RunFrames(1);
    const Ref<Manager> first = Manager::Instance;
    // Builds a second Manager, which is gone after a frame, while the first is kept.
    Scenes::Load("Home");
    RunFrames(1);
    EXPECT_THAT(FindComponents<Manager>(), ElementsAre(first.Get()));

    Restart();
    // Both are static and would otherwise carry over into the next run.
    EXPECT_FALSE(Manager::Instance);
    EXPECT_FALSE(Manager::onNews.HasListeners());
}

TEST_F(Lifecycle, ListeningEndsWithDisablingAndIsNotDoubledByEnablingAgain) {
    Manager& manager = CreateObject("Manager").Add<Manager>();
    manager.SetEnabled(false);
    Manager::onNews.Raise(100);
    manager.SetEnabled(true);
    Manager::onNews.Raise(1);
    // Listening while disabled would give 101, and listening twice would give 2.
    EXPECT_EQ(manager.heard, 1);
}

}  // namespace
}  // namespace polvera
