#pragma once

namespace polvera {

/// The track pictures of the result and of the track lists: "Textures/TrackImages/SCENE", a tile in the light of the
/// layout's world, and "Textures/Kroki/SCENE", the course seen from above. Only layouts with a file have them.
void RegisterTrackPictures();

}  // namespace polvera
