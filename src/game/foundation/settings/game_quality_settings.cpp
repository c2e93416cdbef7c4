#include "game/foundation/settings/game_quality_settings.h"

#include <iterator>

namespace polvera {

void GameQualitySettings::SetSettingsBasedOnUserSelectedTier(int tier) {
    // clang-format off
    static constexpr GameQualitySettings kTiers[] = {
        // shadow smoke  road   light  marks  size   textures  AA  LOD  flares  objects  grading
        {  false,  0,    false, false, false, 0.8f,  2,        0,  1,   false,  1,       false},
        {  false, 38,    true,  true,  true,  0.9f,  1,        0,  1,   true,   1,       false},
        {  true,  58,    true,  true,  true,  0.95f, 0,        2,  1,   true,   2,       false},
        {  true,  78,    true,  true,  true,  1,     0,        2,  1,   true,   2,       true},
    };
    // clang-format on
    if (tier >= 0 && tier < std::ssize(kTiers)) *this = kTiers[tier];
}

}  // namespace polvera
