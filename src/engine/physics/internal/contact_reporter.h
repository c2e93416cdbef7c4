#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/internal/contact.h"
#include "engine/scene/component.h"

namespace polvera {

/// Gathers what touched during a step, compares it with the step before, and makes the components' contact calls.
/// A pair of which one collider stops running is forgotten without a call, and enters afresh if that comes back.
class ContactReporter {
public:
    /// One slice's solved contacts, sorted by pair.
    void NoteContacts(std::span<const Contact> contacts);
    void NoteOverlap(const ColliderPair& pair) { newOverlaps.emplace(pair.key, pair); }
    /// As of the last delivery.
    const std::map<ColliderPair::Key, ColliderPair>& Overlaps() const { return overlaps; }

    /// Trigger exits, then trigger entries, then collisions; each in the order that the colliders were enabled.
    void Deliver();

private:
    /// As the pair's first collider sees it, in the first slice in which the two touched.
    struct Touch {
        ColliderPair pair;
        Vec3 relativeVelocity;
        std::vector<ContactPoint> points;
    };

    template <typename Call>
    static void TellBothSides(const ColliderPair& pair, Call call);
    static void Tell(const Touch& touch, void (Component::*call)(const Collision&));

    std::map<ColliderPair::Key, ColliderPair> overlaps, newOverlaps;
    std::map<ColliderPair::Key, Touch> touches, newTouches;
};

}  // namespace polvera
