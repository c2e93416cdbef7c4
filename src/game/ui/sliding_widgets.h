#pragma once

#include "engine/ui/label.h"

namespace polvera {

/// Slides the content of its object's scroll view in from the left, each time it is shown.
class ScrollRectSlideOnEnable : public Component {
private:
    void OnCreate() override;
    void OnEnable() override { StartRoutine(SlideContentIn()); }
    Routine SlideContentIn();

    Ref<RectTransform> container;
};

/// A marquee: moves a label to the left without end, with a copy following it. Put the label under a Mask.
class SlidingText : public Component {
public:
    Ref<Label> RichTextComponent;
    /// Each is 20 canvas units a second.
    float scrollSpeed = 10;

private:
    void OnEnable() override;
    Routine Scroll();

    Ref<Label> cloneTextObject;
    Vec2 startPosition;
    TaskHandle scrolling;
};

}  // namespace polvera
