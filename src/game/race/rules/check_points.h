#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace polvera {

/// On "CheckPoints": its checkpoint gates, in driving order.
class CheckPointList : public Component {
public:
    std::vector<Ref<Transform>> CheckPointArray() const { return checkPointArray; }
    void DisableAllCheckPoints();

private:
    void OnCreate() override;

    std::vector<Ref<Transform>> checkPointArray;
};

/// On the checkpoint container: the track's checkpoints in driving order, as the track was laid out.
class DrawCheckPoint : public Component {
public:
    std::vector<Ref<Transform>> checkPoints;
};

/// On the car, which hears the contacts of all its triggers: follows the checkpoint gates that the car passes, once the
/// opening cinematic is over and until the race ends.
class CarCheckPointController : public Component {
public:
    /// The gate entered last, by its place among the checkpoints; 0 when that is the finish gate.
    int CurrentCheckPointIndex() const;

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    bool isRaceFinished = false;
    int currentCheckPointIndex = 0;
    int previousCheckPointIndex = 0;
    bool isCinematicFinished = false;
};

}  // namespace polvera
