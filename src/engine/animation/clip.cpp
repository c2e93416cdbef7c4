/*
 * Builds clips out of tracks and timed calls. Most methods pick the object or component to write
 * to and the way to write it, and hand both with the keys to Set. With and AddCall merge in other
 * clips and calls, and use Lasting to make the clip long enough for them.
 */
#include "engine/animation/clip.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace polvera {

Clip& Clip::Move(Target target, Keys<Vec2> keys) {
    return Set<Vec2>(RectTransform::Of(target.object), &RectTransform::SetAnchoredPosition, std::move(keys));
}

Clip& Clip::Slide(Target target, Keys<Vec2> keys) {
    return Set<Vec2>(RectTransform::Of(target.object), &RectTransform::SetSlide, std::move(keys));
}

Clip& Clip::Position(Target target, Keys<Vec3> keys) {
    return Set<Vec3>(target.object.transform, &Transform::SetLocalPosition, std::move(keys));
}

Clip& Clip::Rotate(Target target, Keys<Vec3> keys) {
    const auto rotate = [](Transform& transform, Vec3 angles) { transform.SetLocalRotation(Euler(angles)); };
    return Set<Vec3>(target.object.transform, rotate, std::move(keys));
}

// Writes the whole local rotation, with x and y at zero, so it does not combine with Rotate on the
// same object.
Clip& Clip::Turn(Target target, Keys<float> keys) {
    const auto turn = [](Transform& transform, float angle) { transform.SetLocalRotation(Euler(0, 0, angle)); };
    return Set(target.object.transform, turn, std::move(keys));
}

Clip& Clip::Scale(Target target, Keys<float> keys) {
    const auto scale = [](Transform& transform, float factor) { transform.SetLocalScale(Vec3(factor)); };
    return Set(target.object.transform, scale, std::move(keys));
}

Clip& Clip::Stretch(Target target, Keys<Vec3> keys) {
    return Set<Vec3>(target.object.transform, &Transform::SetLocalScale, std::move(keys));
}

Clip& Clip::Fade(Target target, Keys<float> keys) {
    CanvasGroup* group = target.object.Find<CanvasGroup>();
    // The group is added while the clip is being built, not when it plays.
    return Set(group ? *group : target.object.Add<CanvasGroup>(), &CanvasGroup::alpha, std::move(keys));
}

Clip& Clip::Tint(Graphic& graphic, Keys<Color> keys) {
    return Set<Color>(graphic, &Graphic::color, std::move(keys));
}

Clip& Clip::Alpha(Graphic& graphic, Keys<float> keys) {
    const auto fade = [](Graphic& faded, float alpha) { faded.color.a = Clamp01(alpha); };
    return Set(graphic, fade, std::move(keys));
}

Clip& Clip::Fill(Image& image, Keys<float> keys) {
    return Set(image, &Image::fillAmount, std::move(keys));
}

Clip& Clip::Active(Target target, Keys<bool> keys) {
    return Set<bool>(target.object, &SceneObject::SetActive, std::move(keys));
}

Clip& Clip::Lasting(float seconds) {
    // Only ever lengthens: Lasting(1) leaves a clip of 2 s at 2.
    length = std::max(length, seconds);
    return *this;
}

Clip& Clip::With(const Clip& other, float start) {
    // Tracks are copied and shifted by `start`. `other` must be a different clip, as `tracks`
    // grows while the other's are being read.
    const float end = start + other.length;
    for (const auto& track : other.tracks) {
        // `end - start` may round to less than the length, which would leave the last key unreached.
        tracks.push_back([=, last = other.length](float time) { track(time >= end ? last : time - start); });
    }
    for (const Call& each : other.calls) AddCall(start + each.time, each.call);
    return Lasting(end);
}

Clip& Clip::AddCall(float time, std::function<void()> call) {
    // Goes in after calls of the same time, so those run in the order they were added. Animator
    // relies on the list being sorted by time.
    calls.insert(std::ranges::upper_bound(calls, time, {}, &Call::time), {time, std::move(call)});
    return Lasting(time);
}

}  // namespace polvera
