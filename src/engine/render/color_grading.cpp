/*
 * Bakes a colour function into a table by calling it once for each grid colour.
 */
#include "engine/render/color_grading.h"

namespace polvera {

std::shared_ptr<const ColorTable> ColorTable::From(const std::function<Color(Color)>& grade) {
    // Entry 35 has red step 3 and green step 2.
    const auto level = [](int step) { return float(step % kSteps) / (kSteps - 1); };
    auto table = std::make_shared<ColorTable>();
    for (int i = 0; i < kSteps * kSteps * kSteps; ++i) {
        table->entries.push_back(Pixel::From(grade({level(i), level(i / kSteps), level(i / (kSteps * kSteps))})));
    }
    return table;
}

}  // namespace polvera
