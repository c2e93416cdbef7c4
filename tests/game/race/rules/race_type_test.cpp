/*
 * Checks how a race is set up for its type and mode: which clock and scorer are enabled, which
 * props are active, and that a later car changes nothing. The set-up happens within Start, which
 * loads the scene, makes the car and runs two frames, so most tests only read the result from the
 * manager and the car. The others let time pass to see whether the countdown begins.
 */
#include "game/race/rules/race_rules_test.h"

namespace polvera {
namespace {

using RaceTypeTest = RaceRulesTest;

// The typeid of the dereferenced component gives its run-time class, so a failure message names
// the actual clock or scorer and not the base class.
const char* NameOf(const void* component) {
    return component ? typeid(*static_cast<const Component*>(component)).name() : "none";
}

TEST_F(RaceTypeTest, EachRaceTypeGetsItsClockScorerAndProps) {
    struct Case {
        RaceType type;
        GameMode mode;
        // A std::type_info cannot be copied, so the cases hold pointers; the objects behind them
        // last for the whole program.
        const std::type_info* clock;
        const std::type_info* scorer;
        std::vector<std::string> shown;  // of the props, the navigation marker canvas and the counter
        bool checkPoints;
    };
    // FREE comes twice because the mode counts too: quick play gives it the free clock, a career
    // the one that ends at zero.
    const std::vector<Case> cases{
        {RaceType::CLASSIC, GameMode::QUICK_PLAY, &typeid(TimerEndOnZero), &typeid(DriftManager), {}, true},
        {RaceType::RACE, GameMode::MULTIPLAYER, &typeid(TimerEndOnZero), &typeid(DriftManager), {}, true},
        {RaceType::SLALOM, GameMode::CAREER, &typeid(TimerSlalom), &typeid(DriftManager), {"Slalom Flags"}, true},
        {RaceType::CONE,
         GameMode::QUICK_PLAY,
         &typeid(TimerEndOnZero),
         &typeid(DriftManager_Cone),
         {"Cones", "Cone Count"},
         false},
        {RaceType::PERFECT_DRIFT,
         GameMode::QUICK_PLAY,
         &typeid(TimerPerfectDrift),
         &typeid(DriftManager_Perfect),
         {"Drift Gate"},
         true},
        {RaceType::FREE, GameMode::QUICK_PLAY, &typeid(TimerFree), &typeid(DriftManager), {}, false},
        {RaceType::FREE, GameMode::CAREER, &typeid(TimerEndOnZero), &typeid(DriftManager), {}, false},
        {RaceType::CAPTUREFLAG,
         GameMode::QUICK_PLAY,
         &typeid(TimerCaptureFlag),
         &typeid(DriftManager),
         {"Capture Flags", "Navigation Marker Canvas", "Cone Count"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << EnumName(c.type) << " in " << EnumName(c.mode));
        Start({.type = c.type, .mode = c.mode});
        const RaceTypeManager& manager = Manager();
        ASSERT_NE(manager.Timer(), nullptr);
        EXPECT_EQ(typeid(*manager.Timer()), *c.clock);
        ASSERT_NE(manager.ActiveDriftManager(), nullptr);
        EXPECT_EQ(typeid(*manager.ActiveDriftManager()), *c.scorer);
        // The scorer sits on the car, whereas the clocks are found on the manager's object.
        EXPECT_EQ(&manager.ActiveDriftManager()->object, car);
        // One clock runs, and one scorer.
        for (const Timer_Base* clock : manager.object.FindAll<Timer_Base>())
            EXPECT_EQ(clock->IsEnabled(), clock == manager.Timer()) << NameOf(clock);
        for (const DriftManager_Base* scorer : car->FindAll<DriftManager_Base>())
            EXPECT_EQ(scorer->IsEnabled(), scorer == manager.ActiveDriftManager()) << NameOf(scorer);

        for (const char* prop :
             {"Slalom Flags", "Cones", "Drift Gate", "Capture Flags", "Navigation Marker Canvas", "Cone Count"}) {
            // The counter is reached through the manager's own interface. The other props may be
            // switched off, so their search has to include inactive objects.
            const SceneObject& object =
                std::string_view(prop) == "Cone Count"
                    ? manager.object.Child("UI Interface/Cone Count")
                    : *AllObjects().Search([&](SceneObject& o) { return o.name == prop; }, Inactive::Include);
            // Reads the object's own switch, whatever the state of its parents.
            EXPECT_EQ(object.IsActiveSelf(), std::ranges::count(c.shown, prop) == 1) << prop;
        }
        for (const SceneObject* gate : GetObject("CheckPoints").Children())
            EXPECT_EQ(gate->IsActiveSelf(), c.checkPoints);
    }
}

TEST_F(RaceTypeTest, ConeAndDriftGateRacesPrepareTheirProps) {
    Start({.type = RaceType::CONE});
    EXPECT_EQ(GetObject("Cones").Get<ConeManager>().TotalConeCount(), kCones);
    Start({.type = RaceType::PERFECT_DRIFT});
    EXPECT_EQ(GetObject("Drift Gate/Start Text").Get<Label>().text, "Drift Gate");
}

TEST_F(RaceTypeTest, OnlyTheFirstCarSetsTheRaceUp) {
    Start({.type = RaceType::CONE});
    Timer_Base* clock = Manager().Timer();
    DriftManager_Base* scorer = Manager().ActiveDriftManager();
    SceneObject& second = Instantiate(*MakeCarTemplate("Kestrel"), {10, 0.5f, -20}, {});
    // The second car gets the same two frames that Start gave the first, and so the same chance to
    // set the race up.
    RunFrames(2);
    EXPECT_EQ(Manager().Timer(), clock);
    EXPECT_EQ(Manager().ActiveDriftManager(), scorer);
    for (const DriftManager_Base* each : second.FindAll<DriftManager_Base>()) EXPECT_FALSE(each->IsEnabled());
}

TEST_F(RaceTypeTest, TheClockWaitsForTheCinematicExceptInTheTutorial) {
    Start({});
    // Three seconds are longer than the whole countdown, so a clock that had not waited would have
    // started the race.
    RunFor(3);
    EXPECT_EQ(Countdown(), std::nullopt);
    EXPECT_EQ(starts, 0);

    Start({.isTutorial = true});
    // Nothing here calls StartTimer: in the tutorial the set-up begins the countdown itself.
    EXPECT_EQ(Countdown(), "Ready");
    RunFor(2.5);
    EXPECT_EQ(starts, 1);
}

TEST_F(RaceTypeTest, ATypeWithoutRulesGetsNoClockAndNoScorer) {
    for (const RaceType type : {RaceType::PRECISION, RaceType::EDGE}) {
        SCOPED_TRACE(EnumName(type));
        // For a type missing from raceTypeDict, Start loads the scene as a classic race and puts
        // the type back before it makes the car, so the set-up does meet the type under test.
        Start({.type = type});
        EXPECT_EQ(Manager().Timer(), nullptr);
        EXPECT_EQ(Manager().ActiveDriftManager(), nullptr);
        // With no clock to start, this call must pass without effect.
        Manager().StartTimer();
        RunFor(3);
        EXPECT_EQ(starts, 0);
    }
}

}  // namespace
}  // namespace polvera
