#pragma once

#include "engine/audio/audio_clip.h"

namespace polvera::art {

/// A button's answer to a press.
AudioClipPtr ClickSound();

}  // namespace polvera::art
