#pragma once

#include <optional>
#include <string>

#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace polvera {

/// Sizes its rectangle to a label's text. To fit other content, use a LayoutGroup with a `fit`.
class LabelFitter : public Layout {
public:
    explicit LabelFitter(Fit fit = Fit::Both, Padding padding = {}) : fit(fit), padding(padding) {}

    /// Left empty, it becomes the first one at or below the object.
    Ref<Label> label;
    Fit fit;
    /// The room to leave round the text. A label below the object should be anchored that far in.
    Padding padding;
    /// Where a fitted width stops growing and the text wraps.
    std::optional<float> maxWidth;

private:
    struct Inputs {
        TextStyle style;
        Fit fit;
        Padding padding;
        std::optional<float> maxWidth;
        Vec2 size;

        bool operator==(const Inputs&) const = default;
    };

    bool Refresh() override;
    Inputs PresentInputs() const { return {label->style, fit, padding, maxWidth, rect.Size()}; }

    std::optional<Inputs> seen;
    std::string seenText;
};

/// Makes the width follow the height.
class AspectRatioFitter : public Layout {
public:
    explicit AspectRatioFitter(float aspectRatio = 1) : aspectRatio(aspectRatio) {}

    float aspectRatio;

private:
    bool Refresh() override;
};

}  // namespace polvera
