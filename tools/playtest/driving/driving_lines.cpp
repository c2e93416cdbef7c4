#include "playtest/driving/driving_lines.h"

#include "art/track/layout.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/game_manager.h"
#include "playtest/failure.h"

namespace polvera::playtest {

DrivingLine DrivingLineOfTheActiveScene() {
    const Track_SO* track = GameManager::Instance ? GameManager::Instance->selectedTrack_SO : nullptr;
    if (!track || GameManager::IsMenuScene()) throw Failure("no track is being raced");
    const art::TrackLayout& layout = art::TrackLayout::Get(EnumName(track->track.trackName));
    DrivingLine line;
    for (const art::DrivingPoint& point : layout.drivingLine) {
        line.points.push_back(point.position);
        line.speeds.push_back(point.speed);
    }
    return line;
}

}  // namespace polvera::playtest
