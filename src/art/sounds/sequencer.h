#pragma once

#include "art/sounds/song.h"

namespace polvera::art {

/// Plays and mixes the song once round, as a seamless loop.
Stereo PlaySong(const Song& song);

}  // namespace polvera::art
