#pragma once

namespace polvera {

class SceneBuilder;

/// The developer options over the menu or a race, in a debug build only: a closed window on its own canvas and the
/// corner that opens it. In a release build it adds nothing.
void AddDebugOptionsPanel(SceneBuilder& scene);

}  // namespace polvera
