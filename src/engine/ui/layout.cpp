#include "engine/ui/layout.h"

#include "engine/ui/interface.h"
#include "engine/ui/layout_group.h"

namespace polvera {
namespace {

/// A pass carries a change at least one level up or down. Only layouts that contradict each other use them all.
constexpr int kMostPasses = 24;

}  // namespace

void Layout::ArrangeNow(SceneObject& root) {
    std::vector<Layout*> layouts = root.FindAllInChildren<Layout>();
    std::erase_if(layouts, [](const Layout* layout) { return !layout->IsEnabled(); });
    Settle(layouts);
}

void Layout::Settle(std::span<Layout* const> layouts) {
    bool hasChanged = true;
    for (int pass = 0; hasChanged && pass < kMostPasses; ++pass) {
        hasChanged = false;
        for (Layout* layout : layouts) hasChanged |= layout->Refresh();
    }
}

bool Layout::Fits(Fit fit, int axis) const {
    if (fit != Fit::Both && fit != (axis == 0 ? Fit::Width : Fit::Height)) return false;
    const LayoutGroup* group = object.Parent() ? object.Parent()->Find<LayoutGroup>() : nullptr;
    return !group || !group->IsEnabled() || !group->Sizes(object, axis);
}

void Layout::FitTo(Fit fit, Vec2 size) {
    const Placement placement = rect.GetPlacement();
    Vec2 delta = placement.sizeDelta;
    for (int axis = 0; axis < 2; ++axis) {
        if (!Fits(fit, axis)) continue;
        // Exact where the anchors coincide, so that a text that just fits is not wrapped for a rounding error.
        const bool isStretched = placement.anchorMin[axis] != placement.anchorMax[axis];
        delta[axis] = isStretched ? delta[axis] + size[axis] - rect.Size()[axis] : size[axis];
    }
    rect.SetSizeDelta(delta);
}

void Layout::OnEnable() {
    Interface::Get().layouts.push_back(this);
}

void Layout::OnDisable() {
    std::erase(Interface::Get().layouts, this);
}

}  // namespace polvera
