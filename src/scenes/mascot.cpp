/*
 * Stacks five pictures into a figure and moves it with one endless clip. The helmet is the parent
 * of the other layers, so its sliding and turning carry them along. They all fill its rectangle,
 * so the pictures must share one frame to line up.
 */
#include "scenes/mascot.h"

#include "engine/core/resources.h"
#include "scenes/kit/kit.h"

namespace polvera {
namespace {

Image& AddMascotLayer(SceneObject& parent, std::string name, const Placement& place, std::string_view part) {
    return kit::AddPicture(parent, std::move(name), place,
                           Resources::Load<const Sprite>(fmt::format("Pictures/Mascot_{}", part)));
}

Keys<float> Sway(float from, float to, int times, float seconds) {
    Keys<float> keys;
    // The number of keys is odd, so the last value equals the first and the loop doesn't jump:
    // Sway(-2, 2, 2, 3.2f) gives -2, 2, -2, 2, -2, one every 0.8 s. `times` must be at least 1, or
    // this divides 0 by 0.
    for (int i = 0; i <= 2 * times; ++i)
        keys.push_back({seconds * float(i) / float(2 * times), i % 2 ? to : from, Ease::InOutSine});
    return keys;
}

}  // namespace

Image& AddMascot(SceneObject& parent, std::string name, const Placement& place) {
    Image& helmet = AddMascotLayer(parent, std::move(name), place, "Helmet");
    helmet.color = kit::Colors().accent;
    AddMascotLayer(helmet.object, "Body", kit::Fill(), "Body");
    Image& eyes = AddMascotLayer(helmet.object, "Eyes", kit::Fill(), "Eyes");
    Image& eyelids = AddMascotLayer(helmet.object, "Eyelids", kit::Fill(), "Eyelids");
    Image& hand = AddMascotLayer(helmet.object, "Hand", kit::Fill(), "Hand");
    eyelids.object.SetActive(false);

    // Eyes and eyelids swap at the same two moments, so a blink takes 0.15 s of each loop.
    constexpr float kLoop = 3.2f, kShut = 2.3f, kOpen = 2.45f;  // seconds
    const Vec2 low(0, -4), high(0, 6);
    kit::AnimateForever(
        helmet.object, Clip()
                           .Slide(helmet, {{0, low}, {kLoop / 2, high, Ease::InOutSine}, {kLoop, low, Ease::InOutSine}})
                           .Turn(helmet, Sway(-2, 2, 2, kLoop))
                           .Turn(hand, Sway(-3, 6, 4, kLoop))
                           .Active(eyes, {{0, true}, {kShut, false}, {kOpen, true}})
                           .Active(eyelids, {{0, false}, {kShut, true}, {kOpen, false}}));
    return helmet;
}

}  // namespace polvera
