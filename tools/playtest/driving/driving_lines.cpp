#include "playtest/driving/driving_lines.h"

#include "art/track/layout.h"
#include "game/foundation/data/car_table.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/game_manager.h"
#include "playtest/failure.h"

namespace polvera::playtest {
namespace {

/// A touch of a wall loses a perfect-drift race: there the driver keeps to this share of the line's speeds, to hold
/// its slides off the walls.
constexpr float kWaryPace = 0.9f;
/// A player pushes a car of a higher class harder: the share of the line's speeds added for each class above E.
constexpr float kPacePerClass = 0.03f;

}  // namespace

DrivingLine DrivingLineOfTheActiveScene() {
    const Track_SO* track = GameManager::Instance ? GameManager::Instance->selectedTrack_SO : nullptr;
    if (!track || GameManager::IsMenuScene()) throw Failure("no track is being raced");
    const art::TrackLayout& layout = art::TrackLayout::Get(EnumName(track->track.trackName));
    const Car_SO* car = GameManager::Instance->SelectedCar_SO();
    const int classesUp = car ? int(car->carProperties.carClass) - int(CarClass::E) : 0;
    const float pace =
        (track->track.raceType == RaceType::PERFECT_DRIFT ? kWaryPace : 1.0f) + kPacePerClass * float(classesUp);
    DrivingLine line;
    for (const art::DrivingPoint& point : layout.drivingLine) {
        line.points.push_back(point.position);
        line.speeds.push_back(point.speed * pace);
    }
    return line;
}

}  // namespace polvera::playtest
