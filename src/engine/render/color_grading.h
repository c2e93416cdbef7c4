#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/scene/scene_object.h"

namespace polvera {

/// What each colour on the screen turns into.
struct ColorTable {
    static constexpr int kSteps = 16;

    static std::shared_ptr<const ColorTable> From(const std::function<Color(Color)>& grade);

    /// kSteps cubed: red runs fastest, then green, then blue.
    std::vector<Pixel> entries;
};

/// Grades the picture of the camera on its object, while it is enabled. A missing table changes no colour.
class ColorGrading : public Component {
public:
    std::shared_ptr<const ColorTable> table;
    std::shared_ptr<const ColorTable> blendTable;
    /// From `table` at 0 to `blendTable` at 1.
    float blendAmount = 0;
};

}  // namespace polvera
