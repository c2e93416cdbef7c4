#pragma once

#include <optional>

#include "engine/ui/rect_transform.h"

namespace polvera {

/// Moves its content under a finger or the wheel, with inertia and elastic edges, in real time. It takes the touches
/// of every graphic at or below its object. Rules may move the content themselves; it glides back if left too far out.
class ScrollView : public Component {
public:
    /// Its parent is the viewport, which as a rule has a Mask. Content smaller than that rests as its pivot says.
    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = false;

    RectTransform& Viewport() const { return RectTransform::Of(*content->object.Parent()); }

    /// 0 with the content's left or bottom end in view, 1 with its right or top end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Jumps by the least that shows the whole of something in the content.
    void BringIntoView(const RectTransform& item);

private:
    void OnDisable() override;
    void OnLateFrame() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    void Coast(float seconds);
    void JumpTo(Vec2 position);

    // All in the viewport's space.
    Vec2 Position() const { return content->transform.LocalPosition(); }
    /// Only along the axes that scroll.
    void MoveTo(Vec2 position);
    /// The positions at which the content can rest.
    Rect Range() const;
    Vec2 Overshoot(Vec2 position) const;

    std::optional<int> finger;
    Vec2 draggedThisFrame;
    Vec2 velocity;  // units a second
};

}  // namespace polvera
