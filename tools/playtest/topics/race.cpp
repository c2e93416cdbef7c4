/*
 * Two topics about the race at hand. Car() needs the player's car and throws without it, while
 * Race() puts zero, false or NONE for whatever is absent, so its keys are the same in every
 * report. Race() joins two sources: the session's RaceWatch, and components that it looks up in
 * the scene afresh on each call.
 */
#include <nlohmann/json.hpp>

#include "engine/scene/scene_object.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/race/challenges/challange_manager.h"
#include "game/race/finish/game_over.h"
#include "game/race/rules/race_type_manager.h"
#include "game/race/rules/timer_base.h"
#include "game/race/ui/in_game_ui_3d_manager.h"
#include "game/race/ui/in_game_ui_manager.h"
#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

/// Rounded, so that a report reads well and the last bits of a float never show.
double Tidy(double value, double perUnit = 1000) {
    // At 1000 per unit, 1.23456 becomes 1235 and then 1.235. -0.0004 rounds to minus zero, which
    // adding 0.0 turns into plain zero.
    return std::round(value * perUnit) / perUnit + 0.0;  // and no minus zero
}

const VehicleController& PlayerCar() {
    const SceneObject* car = FindWithTag("Player");
    const VehicleController* vehicle = car ? car->Find<VehicleController>() : nullptr;
    // Covers both a missing object and one without the controller, so callers can use the
    // reference without a test.
    if (!vehicle) throw Failure("there is no player's car in the scene");
    return *vehicle;
}

Report Car(Session&) {
    const VehicleController& vehicle = PlayerCar();
    const Vec3 position = vehicle.transform.Position();
    return {{"position", {Tidy(position.x), Tidy(position.y), Tidy(position.z)}},
            {"speed", Tidy(vehicle.speed())},
            {"speedAngle", Tidy(vehicle.speedAngle())}};
}

Report Race(Session& session) {
    const RaceWatch& race = session.Race();
    Report report;
    report["over"] = race.IsOver();
    // False covers a lost race and one that has no outcome yet.
    report["success"] = race.Outcome() && race.Outcome()->success;
    report["detail"] = EnumName(race.Outcome() ? race.Outcome()->detail : RaceFinishDetail::NONE);
    report["seconds"] = Tidy(race.Seconds());
    const RaceTypeManager* rules = FindComponent<RaceTypeManager>();
    // Zero also stands for a race without rules or without a timer, so on its own it does not
    // prove that time ran out.
    report["timeLeft"] = rules && rules->Timer() ? Tidy(rules->Timer()->currentTime) : 0.0;
    const InGameUIManager* display = FindComponent<InGameUIManager>();
    report["driftScore"] = display ? display->TotalDriftScore() : 0;
    const InGameUI_3D_Manager* edge = FindComponent<InGameUI_3D_Manager>();
    report["edgeScore"] = edge ? edge->TotalEdgeScore() : 0;
    // Worked out at the end, and paid when the result shows.
    const GameOver* result = FindComponent<GameOver>();
    // Guards both figures below: until the result counts the race as finished they are reported as
    // 0, and the result is not asked for them.
    const bool isScored = result && result->IsRaceFinished();
    report["totalScore"] = isScored ? result->GetScoreDetails().totalScore : 0;
    report["money"] = isScored ? result->TotalMoneyEarned() : 0;
    report["crashes"] = race.Crashes();
    report["driftShare"] = Tidy(race.DriftShare());
    // 100 per unit keeps two decimals: 12.3456 becomes 12.35.
    report["meanSlide"] = Tidy(race.MeanSlide(), 100);
    report["peakSlide"] = Tidy(race.PeakSlide(), 100);
    report["meanSpeed"] = Tidy(race.MeanSpeed(), 100);
    // Only a career race has challenges, and its manager.
    const ChallangeManager* challanges = FindComponent<ChallangeManager>();
    // Zero means either that no challenge was met or that the race has no manager for them.
    report["stars"] = challanges ? challanges->ChallangesCompleted() : 0;
    return report;
}

const Topic kCar("car", Car);
const Topic kRace("race", Race);

}  // namespace
}  // namespace polvera::playtest
