#pragma once

#include "engine/core/data_node.h"

namespace polvera::kit {

/// The look of every screen, from assets/theme.json. Lengths are units of a canvas laid out for 1920 by 1080.
struct Theme {
    struct Colors {
        /// What to press next, and what is chosen.
        Color accent;
        /// Prizes and purchases.
        Color gold;
        Color success, warning;
        Color text, mutedText;
        /// On gold and other bright plates.
        Color darkText;
        /// Surfaces: a panel, what stands out from it, and what is sunk into it.
        Color panel, raised, well;
        /// Hairlines.
        Color highlight;
        /// Dims the screen behind a dialog.
        Color backdrop;
    } colors;

    struct TypeSizes {
        float title, heading, button, body, caption, number;
    } typeSizes;

    struct Metrics {
        /// The least height and width of whatever a finger must hit.
        float touchTarget;
        /// From the edge of the screen or of a panel to its content.
        float margin;
        /// Between neighbours.
        float gap;
        /// How far a slanted edge leans for each unit of height: that of the italic type.
        float slant;
        /// The size of a panel's cut corners.
        float cornerCut;
        float entranceSeconds;
    } metrics;

    static Theme FromData(const DataNode& data);
    /// Loaded on first use.
    static const Theme& Get();
};

inline const Theme::Colors& Colors() {
    return Theme::Get().colors;
}
inline const Theme::Metrics& Metrics() {
    return Theme::Get().metrics;
}

}  // namespace polvera::kit
