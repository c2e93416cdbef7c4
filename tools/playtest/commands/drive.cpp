/*
 * Drives the player's car for up to the given seconds, through the game's buttons. Before each
 * decision the driver gets its next target from the car's position, and `held` carries the
 * buttons' state from one call to the next.
 */
#include "engine/scene/scene_object.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "playtest/driving/driver_hands.h"
#include "playtest/driving/driving_lines.h"
#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

Step Drive(Arguments& arguments) {
    const double seconds = arguments.Seconds();
    return [=](Session& session) {
        const SceneObject* car = FindWithTag("Player");
        const VehicleController* found = car ? car->Find<VehicleController>() : nullptr;
        if (!found) throw Failure("there is no player's car to drive");
        const Ref<const VehicleController> vehicle = *found;
        TestDriver driver(DrivingLineOfTheActiveScene());
        TestDriver::Buttons held;
        PropTargets props;
        session.RunUntil(seconds, [&] {
            // Returning true ends the run early. The reference is tested before use, since the car
            // can vanish meanwhile.
            if (session.Race().IsOver() || !vehicle) return true;
            driver.SetTarget(props.Next(vehicle->transform.Position()));
            PressButtons(driver.Drive(SightOf(*vehicle)), held);
            return false;
        });
        // Lets go of whatever is still held, however the run ended.
        PressButtons({}, held);
    };
}

const Command kDrive("drive", Drive);

}  // namespace
}  // namespace polvera::playtest
