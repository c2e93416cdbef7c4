#pragma once

#include <memory>

#include "engine/core/data_node.h"
#include "engine/render/color_grading.h"

namespace polvera::art {

/// A world's look, as a few numbers from which its colour table is made.
struct GradingLook {
    /// Through a soft S-curve: 1 leaves the tones, above 1 deepens shadows and brightens highlights.
    float contrast = 1;
    /// 1 leaves the colours, 0 is grey.
    float saturation = 1;
    /// Negative cools, positive warms; about 1 is strong.
    float warmth = 0;
    /// Mixed into the darkest tones and the brightest, each by its alpha.
    Color shadows = kClear;
    Color highlights = kClear;
    /// Multiplies every colour, before the curve.
    float exposure = 1;

    Color Grade(Color color) const;
    /// Reads "contrast", "saturation", "warmth", "shadows", "highlights" and "exposure", each optional.
    static GradingLook Read(const DataNode& data);
};

std::shared_ptr<const ColorTable> GradingTable(const GradingLook& look);

}  // namespace polvera::art
