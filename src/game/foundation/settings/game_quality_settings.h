#pragma once

namespace polvera {

/// What a graphics tier turns on.
struct GameQualitySettings {
    bool proxyShadowOn = false;
    int smokeEmissionRate = 0;
    bool highQualRoadMat = false;
    bool useHighQualityLight = false;
    bool skidmarksOn = false;
    float screenResRatio = 0;
    /// How many times textures are halved.
    int masterTextureLimit = 0;
    /// Samples a pixel; 0 is off.
    int antiAliasing = 0;
    float lodBias = 0;
    bool flaresOn = false;
    int objectAmountTier = 0;
    bool colorCorrection = false;

    /// From 0, the lowest, to 3. Any other number changes nothing.
    void SetSettingsBasedOnUserSelectedTier(int tier);
    /// All twelve values, such as a quality segment's.
    void SetQualitySegmentSettings(const GameQualitySettings& other) { *this = other; }
};

}  // namespace polvera
