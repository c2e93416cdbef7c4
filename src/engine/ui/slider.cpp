/*
 * Values from code and from the finger both end in SetValueWithoutNotify(), which limits the value
 * and has Show() lay out the handle and fill; SetValue() adds the notification. SliderInput turns
 * a finger's place along the track into a share of the range and passes it to SetValue().
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"

namespace polvera {
namespace {

void AnchorBetween(RectTransform& rect, float left, float right) {
    Placement placement = rect.GetPlacement();
    placement.anchorMin.x = left;
    placement.anchorMax.x = right;
    rect.Place(placement);
}

}  // namespace

Slider::Slider(float minValue, float maxValue, float value) : minValue(minValue), maxValue(maxValue), value(minValue) {
    // `value` is the parameter here, not the member. No handle or fill is set yet, so OnCreate()
    // shows the value again later.
    SetValueWithoutNotify(value);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compared after limiting: asking for 12 in a range up to 10 notifies no one if the value was
    // already 10.
    if (value != before) onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // Rules hand in ratios, and nought out of nought must not reach a transform.
    if (std::isnan(newValue)) newValue = minValue;
    // The inner max keeps the bounds in order when the maximum is below the minimum; the value is
    // then the minimum.
    value = Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, std::max(minValue, maxValue));
    Show();
}

float Slider::NormalizedValue() const {
    return maxValue > minValue ? InverseLerp(minValue, maxValue, value) : 0;
}

void Slider::SetRange(float newMin, float newMax) {
    minValue = newMin;
    maxValue = newMax;
    // Shows the slider anew even if the value stays: 5 moves from half to a quarter when 0..10
    // becomes 0..20.
    SetValue(value);
}

void Slider::Show() {
    const float share = NormalizedValue();
    if (handle) AnchorBetween(*handle, share, share);
    if (!fill) return;
    if (auto* image = fill->object.Find<Image>(); image && image->fillMethod != FillMethod::None) {
        image->fillAmount = share;
    } else {
        AnchorBetween(*fill, 0, share);
    }
}

SliderInput::SliderInput() {
    pressSquash = 0;  // the handle must stay under the finger
}

void SliderInput::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // Setting the value at the press makes a mere tap on the track work.
    OnDrag(event);
}

void SliderInput::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    auto& slider = object.Get<Slider>();
    const RectTransform& track = slider.handle ? RectTransform::Of(*slider.handle->object.Parent()) : rect;
    const float x = track.transform.PointToLocal({event.position, 0}).x;
    // On a track from -100 to 100, x = 50 gives 0.75, which in a range of 10 to 30 is 25.
    // SetValue() limits a finger beyond the ends.
    const float share = InverseLerp(track.LocalRect().min.x, track.LocalRect().max.x, x);
    slider.SetValue(Lerp(slider.MinValue(), slider.MaxValue(), share));
}

}  // namespace polvera
