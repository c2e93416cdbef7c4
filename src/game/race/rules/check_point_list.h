#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace polvera {

/// On "CheckPoints": its checkpoint gates, in driving order.
class CheckPointList : public Component {
public:
    const std::vector<Ref<Transform>>& CheckPointArray() const { return checkPointArray; }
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

}  // namespace polvera
