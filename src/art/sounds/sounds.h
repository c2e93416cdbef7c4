#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace polvera::art {

/// Serves the resource store's "Sounds/" folder. Null for an unknown name. No samples are made until it is heard.
AudioClipPtr MakeSound(std::string_view name);

}  // namespace polvera::art
