#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/animation/keyframes.h"
#include "engine/scene/scene_object.h"

namespace polvera {

class Graphic;
class Image;

/// What an animator's state plays: tracks that write properties, and calls at marked times. It lasts to its last key
/// or call. A track or call whose target has been destroyed is skipped.
///
///     Clip().Slide(panel, {{0, {-900, 0}}, {0.3f, {0, 0}, Ease::OutBack}})
///         .Fade(panel, {{0, 0}, {0.2f, 1}})
///         .At(0.5f, gameOver, &GameOver::Arrived)
class Clip {
public:
    /// An object, given as itself or as any of its components.
    struct Target {
        Target(SceneObject& object) : object(object) {}
        Target(Component& component) : object(component.object) {}
        SceneObject& object;
    };

    /// The anchored position of a rectangle.
    Clip& Move(Target target, Keys<Vec2> keys);
    /// How far a rectangle is from where its anchors or a layout put it.
    Clip& Slide(Target target, Keys<Vec2> keys);
    /// Local.
    Clip& Position(Target target, Keys<Vec3> keys);
    /// Local Euler angles, so 0 to 360 is a whole turn.
    Clip& Rotate(Target target, Keys<Vec3> keys);
    /// Degrees about z alone: anticlockwise on a canvas.
    Clip& Turn(Target target, Keys<float> keys);
    Clip& Scale(Target target, Keys<float> keys);
    /// Scale, axis by axis.
    Clip& Stretch(Target target, Keys<Vec3> keys);
    /// The alpha of the object's CanvasGroup, which is added if it has none.
    Clip& Fade(Target target, Keys<float> keys);
    Clip& Tint(Graphic& graphic, Keys<Color> keys);
    /// Leaves the rest of the graphic's colour to others.
    Clip& Alpha(Graphic& graphic, Keys<float> keys);
    Clip& Fill(Image& image, Keys<float> keys);
    Clip& Active(Target target, Keys<bool> keys);

    /// Any other property. `setter` is a field, a method or a callable of (owner, value):
    /// `Set(camera, &Camera::fieldOfView, {{0, 60}, {1, 40}})`, `Set<Vec2>(rect, &RectTransform::SetSize, ...)`.
    template <typename T = float, typename Owner, typename Setter>
    Clip& Set(Owner& owner, Setter setter, Keys<std::type_identity_t<T>> keys) {
        if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Keyframe<T>::time)) {
            throw std::invalid_argument("a track needs keys, in order of time");
        }
        Lasting(keys.back().time);
        tracks.push_back([target = Ref<Owner>(owner), setter, keys = std::move(keys)](float time) {
            if (!target) return;
            if constexpr (std::is_member_object_pointer_v<Setter>) {
                (*target).*setter = ValueAt(keys, time);
            } else {
                std::invoke(setter, *target, ValueAt(keys, time));
            }
        });
        return *this;
    }

    /// Calls a method of the owner, or a callable that takes the owner or nothing, once in each pass.
    template <typename Owner, typename Handler>
    Clip& At(float time, Owner& owner, Handler handler) {
        return AddCall(time, [target = Ref<Owner>(owner), handler] {
            if (!target) return;
            if constexpr (std::is_invocable_v<Handler, Owner&>) {
                std::invoke(handler, *target);
            } else {
                handler();
            }
        });
    }

    /// Makes the clip at least this long.
    Clip& Lasting(float seconds);
    /// Plays another clip within this one, from `start` on. Until then it holds its first pose.
    Clip& With(const Clip& other, float start = 0);

    float Seconds() const { return length; }

private:
    friend class Animator;

    struct Call {
        float time;
        std::function<void()> call;
    };

    Clip& AddCall(float time, std::function<void()> call);

    std::vector<std::function<void(float time)>> tracks;
    std::vector<Call> calls;  // in order of time
    float length = 0;
};

}  // namespace polvera
