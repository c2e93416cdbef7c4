#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace polvera::art {

/// Serves the resource store's "Sounds/" folder: "Button", "Ambiance/City", "Music/race". Null for an unknown name.
/// No samples are made until a device needs them.
AudioClipPtr MakeSound(std::string_view name);

/// Every name that MakeSound knows.
std::vector<std::string_view> SoundNames();

}  // namespace polvera::art
