#pragma once

#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "game/foundation/data/database.h"
#include "game/foundation/game_constants.h"
#include "game/race/drift/drift_manager.h"
#include "game/race/props/capture_flags.h"
#include "game/race/props/cone_manager.h"
#include "game/race/props/slalom_gates.h"
#include "game/race/rules/check_points.h"
#include "game/race/rules/race_timers.h"
#include "game/race/rules/race_type_manager.h"
#include "game/race/ui/in_game_ui_manager.h"
#include "scenes/cars/car_template.h"
#include "scenes/kit/kit.h"
#include "scenes/race/race_display.h"
#include "scenes/race/race_rules.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace polvera {

/// The game with a small race scene of its own: a chain of checkpoints, a prop of each kind, the race panel as the
/// game builds it and the first car, on a track of the race type under test.
class RaceRulesTest : public GameTest, public Tracked {
protected:
    static constexpr char kScene[] = "Rules Test";
    static constexpr int kCones = 3;

    void SetUp() override { BootToMenu(); }

    struct Race {
        RaceType type = RaceType::CLASSIC;
        GameMode mode = GameMode::QUICK_PLAY;
        int laps = 1;
        int gates = 5;
        bool isTutorial = false;
    };

    /// Until the car has loaded and set the race up.
    void Start(const Race& race) {
        track = Database::Instance->allTracks.at(0);
        // The loading panel has nothing to say of a type without rules, so such a race loads as a classic one.
        const bool hasRules = GameConstants::Instance->raceTypeDict.contains(race.type);
        track.track.raceType = hasRules ? race.type : RaceType::CLASSIC;
        track.track.loopCount = race.laps;
        track.gameMode = race.mode;
        GameManager::Instance->selectedTrack_SO = &track;
        GameManager::Instance->isTutorialOn = race.isTutorial;
        Scenes::Register(kScene, {.build = [gates = race.gates](SceneBuilder& scene) { Build(scene, gates); }});
        GameManager::Instance->LoadScene(kScene);
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == kScene && !Scenes::IsLoading(); }));
        track.track.raceType = race.type;
        car = &Instantiate(*MakeCarTemplate("Kestrel"), {0, 0.5f, -20}, {});
        overs.clear();
        starts = 0;
        EventManager::OnGameOver.RemoveAll(this);
        EventManager::OnRaceStarted.RemoveAll(this);
        EventManager::OnGameOver.Add(
            this, [this](bool success, RaceFinishDetail detail) { overs.emplace_back(success, detail); });
        EventManager::OnRaceStarted.Add(this, [this] { ++starts; });
        RunFrames(2);
    }

    RaceTypeManager& Manager() const { return GetObject("Canvas 2D/Main Panel").Get<RaceTypeManager>(); }
    InGameUIManager& Display() const { return GetObject("Canvas 2D/Main Panel").Get<InGameUIManager>(); }
    CarCheckPointController& Sensor() const {
        return car->Child("Colliders/Trigger Collider").Get<CarCheckPointController>();
    }
    static SceneObject& Gate(int index) { return *GetObject("CheckPoints").Children().at(std::size_t(index)); }
    /// What the countdown panel shows, or nothing while it is hidden.
    static std::optional<std::string> Countdown() {
        const SceneObject& panel = GetObject("Canvas 2D/Main Panel/UI Interface").Child("Pre Timer Panel");
        if (!panel.IsActive()) return std::nullopt;
        return panel.Child("Pre Timer Text").Get<Label>().text;
    }
    /// The car's sensor meets the collider of this object.
    void Touch(SceneObject& other) const {
        Component& sensor = Sensor();
        sensor.OnTriggerEnter(other.Get<Collider>());
    }
    /// Passes the gates in this order.
    void Pass(std::initializer_list<int> gates) const {
        for (const int gate : gates) Touch(Gate(gate));
    }
    /// The clock counts from "GO" on, and the sensor from the cinematic's end.
    void StartTheClock() {
        Manager().StartTimer();
        EventManager::CinematicFinished();
        RunFor(2.5);
    }

    Track_SO track;
    SceneObject* car = nullptr;
    std::vector<std::pair<bool, RaceFinishDetail>> overs;
    int starts = 0;

private:
    static SceneObject& AddTrigger(SceneObject& parent, std::string name, std::string tag) {
        SceneObject& object = parent.AddChild(std::move(name));
        object.tag = std::move(tag);
        object.Add<BoxCollider>(BoxColliderDef{.isTrigger = true});
        return object;
    }

    static void Build(SceneBuilder& scene, int gates) {
        scene.Add("Ground").Add<BoxCollider>(BoxColliderDef{.size = {400, 1, 400}, .center = {0, -0.5f, 0}});
        SceneObject& checkPoints = scene.Add("CheckPoints");
        for (int i = 0; i < gates; ++i) {
            AddTrigger(checkPoints, fmt::format("CheckPoint {}", i), "CheckPoint")
                .transform.SetPosition({0, 0, 50.0f * float(i)});
        }
        checkPoints.Add<CheckPointList>();
        scene.Add("Finish Line").tag = "FinishLine";

        SceneObject& slalom = scene.Add("Slalom Flags");
        slalom.tag = "SlalomFlagsContainer";
        slalom.Add<SlalomGateTimesCalculator>();
        SceneObject& cones = scene.Add("Cones");
        cones.tag = "ConeContainer";
        cones.Add<ConeManager>();
        for (int i = 0; i < kCones; ++i) AddTrigger(cones, "Cone", "Cone");
        SceneObject& gate = scene.Add("Drift Gate");
        AddTrigger(gate, "Gate", "PerfectDriftGate");
        gate.AddChild("Start Text").Add<Label>();
        SceneObject& flags = scene.Add("Capture Flags");
        flags.tag = "CaptureFlagContainer";
        flags.Add<CaptureFlagTimeCalculator>();
        scene.Add("Navigation Marker Canvas");

        SceneObject& canvas = kit::AddScreen(scene, "Canvas 2D");
        AddRaceRules(AddRaceDisplay(canvas));
    }
};

}  // namespace polvera
