#include "engine/ui/control.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event.h"

namespace polvera {
namespace {

constexpr float kReleaseSeconds = 0.14f;

}  // namespace

bool Control::IsInteractable() const {
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        const auto* group = each->Find<CanvasGroup>();
        if (group && group->IsRunning() && !group->interactable) return false;
    }
    return interactable;
}

float Control::PressDepth() const {
    // Down at once, so that the briefest tap is seen, and eased on the way back.
    if (finger) return 1;
    return releaseTime ? Square(1 - Clamp01(float(Time::PreciseRealNow() - *releaseTime) / kReleaseSeconds)) : 0;
}

void Control::OnPointerDown(const PointerEvent& event) {
    if (IsInteractable()) finger = event.id;
}

void Control::OnPointerUp(const PointerEvent& event) {
    if (finger != event.id) return;
    finger.reset();
    releaseTime = Time::PreciseRealNow();
}

}  // namespace polvera
