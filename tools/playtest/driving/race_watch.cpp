/*
 * Collects the figures of one race. Event handlers note its start, crashes and result, while
 * Sample adds time, speed and drift. Loading a race clears the figures, and counting runs only
 * from the start to the first result. Sample belongs once in each frame, as it adds that frame's
 * Time::Delta.
 */
#include "playtest/driving/race_watch.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/event_manager.h"
#include "game/race/drift/drift_manager.h"

namespace polvera::playtest {

RaceWatch::RaceWatch() {
    EventManager::OnRaceLoaded.Add(this, [this] { figures = {}; });
    EventManager::OnRaceStarted.Add(this, [this] { figures.hasStarted = true; });
    EventManager::OnCarCrashed.Add(this, [this] {
        if (figures.hasStarted && !figures.result) ++figures.crashes;
    });
    EventManager::OnGameOver.Add(this, [this](bool success, RaceFinishDetail detail) {
        // The first result stands; a later game over does not replace it.
        if (!figures.result) figures.result = Result{success, detail};
    });
}

void RaceWatch::Sample() {
    Figures& f = figures;
    if (!f.hasStarted || f.result) return;
    const SceneObject* car = FindWithTag("Player");
    const VehicleController* vehicle = car ? car->Find<VehicleController>() : nullptr;
    if (!vehicle) return;
    // The scorer that the race enabled judges what counts as a drift.
    bool isDrifting = false;
    for (const DriftManager* scorer : car->FindAll<DriftManager>()) {
        if (scorer->IsEnabled()) isDrifting = scorer->IsDrifting();
    }
    f.seconds += Time::Delta();
    ++f.frames;
    // Absolute values keep reversing from cancelling out: speeds of 20 and -30 add up to 50 over
    // two frames.
    f.speedSum += std::abs(vehicle->speed());
    if (isDrifting) {
        ++f.driftingFrames;
        const double slide = std::abs(vehicle->speedAngle());
        f.slideSum += slide;
        f.peakSlide = std::max(f.peakSlide, slide);
    }
}

}  // namespace polvera::playtest
