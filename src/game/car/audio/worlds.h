#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "game/foundation/enums.h"

namespace polvera {

struct World {
    WorldName worldName = WorldName::CITY_WN;
    AudioClipPtr ambianceClip;
    MixerGroupPtr ambianceOutputGroup;
};

/// What is heard in the background of each world.
struct Worlds_SO {
    /// In the resource store.
    static constexpr const char* kPath = "Worlds";

    std::vector<World> worlds;
};

}  // namespace polvera
