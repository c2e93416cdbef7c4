/*
 * Resizes a rectangle to its label's text, or its width to its height times a ratio; Refresh skips
 * the work while nothing relevant has changed.
 */
#include "engine/ui/fitters.h"

namespace polvera {

bool LabelFitter::Refresh() {
    if (!label) label = object.FindInChildren<Label>(Inactive::Include);
    if (!label || (seen == PresentInputs() && seenText == label->text)) return false;

    const Vec2 margins = padding.Total();
    float width = rect.Size().x;
    if (Fits(fit, 0)) {
        width = std::ceil(label->PreferredSize().x) + margins.x;
        width = std::min(width, maxWidth.value_or(width));
    }
    FitTo(fit, {width, std::ceil(label->PreferredSize(width - margins.x).y) + margins.y});
    // Taken after FitTo, because the inputs include the rectangle's size: an earlier copy would
    // make the next Refresh see its own resize as a change.
    seen = PresentInputs();
    seenText = label->text;
    return true;
}

bool AspectRatioFitter::Refresh() {
    const Vec2 before = rect.Size(), wanted(before.y * aspectRatio, before.y);
    if (Distance(before, wanted) < 0.01f) return false;
    FitTo(Fit::Width, wanted);
    return rect.Size() != before;
}

}  // namespace polvera
