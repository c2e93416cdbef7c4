/*
 * Animates crowd and water by shifting texture offsets, the crowd from a timed routine and the
 * water on every frame, and lets a trigger switch an object on or off.
 */
#include "game/car/rendering/scene_decorations.h"

#include "engine/core/time.h"

namespace polvera {
namespace {

constexpr float kAudienceStep = 0.2f;

}  // namespace

void AudienceAnimate::OnFirstFrame() {
    quadRenderer = object.Find<Renderer>();
    StartRoutine(Animate());
}

Routine AudienceAnimate::Animate() {
    while (true) {
        if (quadRenderer) quadRenderer->OwnMaterial().Slot(Material::kMainTexture).offset += Vec2(0, scrollDistance);
        co_yield Seconds(kAudienceStep);
    }
}

void WaterAnimScript::OnFirstFrame() {
    quadRenderer = object.Find<Renderer>();
}

void WaterAnimScript::OnFrame() {
    // Computed from the clock rather than added up, so the speed does not depend on the frame
    // rate: at 10 s and 0.04 the offset is -0.4.
    if (quadRenderer) quadRenderer->OwnMaterial().Slot(Material::kMainTexture).offset = {-Time::Now() * scrollSpeed, 0};
}

void ObjectGroupTrigger::OnTriggerEnter(Collider&) {
    if (!obj) return;
    obj->SetActive(isOpen);
    if (!isParticle) return;
    // Captures its own copy of the reference, and checks it because the object may be gone when
    // the time is up.
    CallAfter(lifetime, [target = obj] {
        if (target) target->SetActive(false);
    });
}

}  // namespace polvera
