#include "art/track/layout.h"
#include "engine/core/assets.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

Transform& MainCameraTransform() {
    Camera* camera = Camera::Main();
    if (!camera) throw Failure("there is no camera tagged MainCamera");
    return camera->object.transform;
}

/// `camera X Y Z AT_X AT_Y AT_Z`: stands the main camera somewhere and turns it to look at a point.
Step PlaceCamera(Arguments& arguments) {
    Vec3 from, at;
    for (float* each : {&from.x, &from.y, &from.z}) *each = float(arguments.Number("a coordinate", -1e5, 1e5));
    for (float* each : {&at.x, &at.y, &at.z}) *each = float(arguments.Number("a coordinate", -1e5, 1e5));
    return [=](Session&) { MainCameraTransform().SetPose(from, LookRotation(at - from)); };
}

/// `chase METRES`: the main camera where a chase camera would be, over the driving line that far into the lap.
Step Chase(Arguments& arguments) {
    const auto distance = float(arguments.Number("METRES", 0, 1e5));
    return [=](Session&) {
        for (const auto& [name, row] : Assets::ReadData("tables/layouts.json").Members()) {
            if (row["scene"].As<std::string>() != Scenes::ActiveName()) continue;
            const art::TrackLayout& layout = art::TrackLayout::Get(name);
            const art::TrackPoint road = layout.PointAt(distance);
            const std::size_t index = layout.NearestIndex(road.position);
            const Vec3 car = layout.drivingLine[index].position;
            const Vec3 from = car - road.forward * 6.5f + kUp * 2.4f;
            MainCameraTransform().SetPose(from, LookRotation(car + road.forward * 6.0f + kUp * 0.8f - from));
            return;
        }
        throw Failure("the scene \"{}\" has no layout", Scenes::ActiveName());
    };
}

const Command kCamera("camera", PlaceCamera);
const Command kChase("chase", Chase);

}  // namespace
}  // namespace polvera::playtest
