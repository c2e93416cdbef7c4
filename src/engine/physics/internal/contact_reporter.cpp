/*
 * Folds each slice's contacts into one touch per pair of colliders, then compares the step's pairs
 * with those of the step before to choose the calls. NoteContacts may run many times and fills
 * only the new map; Deliver makes the new maps current and empties them for the next step. Trigger
 * and collision calls both reach the components through TellBothSides.
 */
#include "engine/physics/internal/contact_reporter.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace polvera {

void ContactReporter::NoteContacts(std::span<const Contact> contacts) {
    std::map<ColliderPair::Key, Touch> slice;
    for (const Contact& contact : contacts) {
        const ColliderPair& pair = contact.pair;
        // Being near is enough to stay in touch, or a scrape would begin anew every few steps.
        const bool isTouching = contact.impulse > 0 || contact.gap <= 0 || touches.contains(pair.key);
        // newTouches holds earlier slices only, so a pair that has touched in one of them takes
        // nothing more, while several points of this slice still gather in the local map.
        if (!pair.colliders[0] || !isTouching || newTouches.contains(pair.key)) continue;
        Touch& touch = slice.try_emplace(pair.key, Touch{pair, contact.relativeVelocity}).first->second;
        touch.points.push_back({contact.point, contact.normal});
    }
    newTouches.merge(slice);
}

void ContactReporter::Deliver() {
    const auto oldOverlaps = std::exchange(overlaps, std::exchange(newOverlaps, {}));
    const auto oldTouches = std::exchange(touches, std::exchange(newTouches, {}));

    for (const auto& [key, pair] : oldOverlaps) {
        if (overlaps.contains(key)) continue;
        TellBothSides(pair, [](Component& receiver, Collider& other, bool) { receiver.OnTriggerExit(other); });
    }
    for (const auto& [key, pair] : overlaps) {
        if (oldOverlaps.contains(key)) continue;
        TellBothSides(pair, [](Component& receiver, Collider& other, bool) { receiver.OnTriggerEnter(other); });
    }
    for (const auto& [key, touch] : touches) {
        Tell(touch, oldTouches.contains(key) ? &Component::OnCollisionStay : &Component::OnCollisionEnter);
    }
}

template <typename Call>
void ContactReporter::TellBothSides(const ColliderPair& pair, Call call) {
    const auto& [first, second] = pair.colliders;
    // Checked for each pair as its turn comes, because an earlier call may have destroyed or
    // restarted a collider.
    if (!first || !second || ColliderPair::Key(first->Serial(), second->Serial()) != pair.key) return;

    for (const bool isFirst : {true, false}) {
        const Ref<Collider>& own = isFirst ? first : second;
        const Ref<Collider>& other = isFirst ? second : first;
        if (!own) continue;
        const RigidBody* body = own->Body();
        // A body on the collider's own object is left out, or its components would be told twice.
        const Ref<SceneObject> bodyObject = body && &body->object != &own->object ? &body->object : nullptr;
        for (const Ref<SceneObject>& object : {Ref<SceneObject>(own->object), bodyObject}) {
            if (!object) continue;
            object->Send([&](Component& receiver) {
                if (other) call(receiver, *other, isFirst);
            });
        }
    }
}

void ContactReporter::Tell(const Touch& touch, void (Component::*call)(const Collision&)) {
    std::optional<Collision> views[2];
    TellBothSides(touch.pair, [&](Component& receiver, Collider& other, bool isFirst) {
        std::optional<Collision>& view = views[isFirst];
        if (!view) {
            // The stored touch is the first side's view. If the second collider moves at 3 m/s
            // along x and the first rests, the first is given (3, 0, 0) and the second (-3, 0, 0).
            const float sign = isFirst ? 1 : -1;
            view.emplace(other, touch.relativeVelocity * sign, touch.points);
            for (ContactPoint& contact : view->contacts) contact.normal *= sign;
        }
        (receiver.*call)(*view);
    });
}

}  // namespace polvera
