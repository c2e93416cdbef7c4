#pragma once

#include "art/track/layout.h"
#include "engine/scene/scenes.h"

namespace polvera {

/// The props of every race type along the layout: slalom gates, cones, the drift gate and the capture flags, each
/// kind under the object that the race's set-up shows or hides.
void AddRaceProps(SceneBuilder& scene, const art::TrackLayout& layout);

/// "Navigation Marker Canvas", the pointer layer that leads to the next flag: a badge over the flag while it is in
/// sight, and at the screen's edge, pointing, while it is not.
void AddNavigationMarkerCanvas(SceneBuilder& scene);

/// What the car carries for the props: the edge scorer and its wall line, and the arrow to the next flag.
void AddPropsOnCar(SceneObject& car, float roofHeight);

}  // namespace polvera
