#pragma once

namespace polvera {

/// The scene that the game starts in.
inline constexpr const char* kSplashScene = "Splash";

/// Tells the engine of every scene and resource. Nothing is built until it is asked for.
void RegisterScenes();

}  // namespace polvera
