#pragma once

#include <span>

#include "engine/ui/rect_transform.h"

namespace polvera {

struct Padding {
    float left = 0, bottom = 0, right = 0, top = 0;

    static constexpr Padding All(float each) { return {each, each, each, each}; }
    static constexpr Padding Sides(float x, float y = 0) { return {x, y, x, y}; }
    Vec2 Total() const { return {left + right, bottom + top}; }
    bool operator==(const Padding&) const = default;
};

/// Which of its own dimensions a layout takes from its content. One that the group above sets is left to that group.
enum class Fit { None, Width, Height, Both };

/// Base of whatever sizes or places rectangles. Each looks only at its own object and the next ones, and remembers what
/// it saw; the interface goes over them all until none has anything left to do.
class Layout : public Component {
public:
    RectTransform& rect = RectTransform::Of(object);

    /// Settles the layouts at and below an object, active or not, for a rule that cannot wait for the frame's end.
    static void ArrangeNow(SceneObject& root);
    static void Settle(std::span<Layout* const> layouts);

protected:
    /// Does its work if what that depends on has changed, and says whether it did.
    virtual bool Refresh() = 0;

    /// Axis 0 is the width, 1 the height.
    bool Fits(Fit fit, int axis) const;
    void FitTo(Fit fit, Vec2 size);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace polvera
