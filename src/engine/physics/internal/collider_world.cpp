/*
 * Mirrors the running colliders into a Bullet collision world and asks it for ray hits, contacts
 * and trigger overlaps. Adding, moving or reshaping a collider only puts its proxy on the `moved`
 * list; TakeInChanges works that off before a ray cast or a step. Within a step, BeginStep records
 * where the carried colliders start, FollowBodies puts them where the simulation has taken the
 * bodies, and the two searches read the resulting poses. Solid pairs go through Bullet's pair
 * cache and dispatcher, while triggers are looked up in the broadphase directly. Serials give the
 * pairs and results an order that doesn't depend on Bullet's.
 */
#include "engine/physics/internal/collider_world.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace polvera {
namespace {

/// Bullet pairs up only solid colliders of which one is on a body. Triggers are searched for separately.
enum Group { kFixedGroup = 1, kCarriedGroup = 2, kTriggerGroup = 4 };

/// The shortest stride of the search along a step's path for a trigger, m.
constexpr float kShortestStride = 0.05f;

ColliderProxy& ProxyOf(const btCollisionObject* object) {
    return *static_cast<ColliderProxy*>(object->getUserPointer());
}

ColliderProxy& ProxyOf(const btBroadphaseProxy* handle) {
    return ProxyOf(static_cast<const btCollisionObject*>(handle->m_clientObject));
}

/// Null unless contacts can move the collider.
RigidBody* DynamicBody(const ColliderProxy& proxy) {
    return proxy.body && !proxy.body->isKinematic ? proxy.body.Get() : nullptr;
}

bool CanMeet(const ColliderProxy& a, const ColliderProxy& b) {
    // Comparing bodies rules out two parts of one body, and also two fixed colliders, as both have
    // none.
    return a.body != b.body && Physics::LayersHitBy(a.collider.object.Layer()).Contains(b.collider.object.Layer());
}

bool CanCollide(const ColliderProxy& a, const ColliderProxy& b) {
    // Two kinematic bodies, or a kinematic one and the fixed world, yield no contacts, since
    // neither side could be moved by them.
    return (DynamicBody(a) || DynamicBody(b)) && CanMeet(a, b);
}

ColliderPair PairOf(const ColliderProxy& a, const ColliderProxy& b) {
    // The lower serial comes first, so a pair has one key whichever way round it is found. The
    // call to itself happens at most once, because serials are unique and CanMeet turns away a
    // collider paired with itself.
    return a.serial < b.serial ? ColliderPair{{a.serial, b.serial}, {a.collider, b.collider}} : PairOf(b, a);
}

const PhysicsMaterial& MaterialOf(const ColliderProxy& proxy) {
    static const PhysicsMaterial kDefault;
    return proxy.collider.material ? *proxy.collider.material : kDefault;
}

void CollideIfAllowed(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    // Layers and kinematic state are asked about here on each dispatch, not when Bullet caches the
    // pair. A pair skipped here can still hold a manifold from earlier, so AddContacts asks again.
    if (!CanCollide(ProxyOf(pair.m_pProxy0), ProxyOf(pair.m_pProxy1))) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

/// Without this, a body sliding along a mesh runs into the edge of each next triangle. The mesh is always second.
bool SmoothSharedEdges(btManifoldPoint& point, const btCollisionObjectWrapper* convex, int, int,
                       const btCollisionObjectWrapper* triangle, int part, int index) {
    btAdjustInternalEdgeContacts(point, triangle, convex, part, index);
    return true;
}

/// Walks back along the step's path, in strides as long as the gap allows.
bool Overlap(const ColliderProxy& a, const ColliderProxy& b, bool searchPath) {
    // The movement of one relative to the other: two colliders that move alike have a travel of 0,
    // however fast they go.
    const float travel = Distance(a.pose.position - a.startPose.position, b.pose.position - b.startPose.position);
    for (float t = 1; t > 0;) {
        const auto gap = a.shape.GapTo(Lerp(a.startPose, a.pose, t), b.shape, Lerp(b.startPose, b.pose, t));
        if (!gap) return true;
        if (!searchPath || travel < kShortestStride) break;
        // With a travel of 1 m and a gap of 0.3 m, t drops from 1 to 0.7, as the shapes can't
        // close that gap by travelling less. The floors keep the loop finite: 5 cm, or a hundredth
        // of the path when that is longer, so about a hundred tests at most. The check above has
        // ruled out a division by zero.
        t -= std::max({*gap / travel, kShortestStride / travel, 0.01f});
    }
    return false;
}

/// Small pools: Bullet's default takes megabytes, and it falls back on the heap anyway.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

ColliderWorld::ColliderWorld() : configuration(PoolSizes()) {
    dispatcher.setNearCallback(CollideIfAllowed);
    // A global of Bullet's, called only for objects that carry the custom material flag, which Add
    // sets.
    gContactAddedCallback = SmoothSharedEdges;
}

ColliderProxy& ColliderWorld::Add(Collider& collider) {
    ++lastSerial;
    // Serials start at 1, which leaves 0 for a collider that isn't running. A map never moves its
    // elements, so the address can be kept by Bullet, by the collider and in the lists.
    ColliderProxy& proxy = proxies.emplace(lastSerial, ColliderProxy{collider, lastSerial}).first->second;
    proxy.object.setUserPointer(&proxy);
    proxy.object.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    // The object enters Bullet's world only when Refresh works off this mark.
    MarkMoved(proxy);
    return proxy;
}

void ColliderWorld::Remove(ColliderProxy& proxy) {
    // There is no handle if the collider goes before its first Refresh.
    if (proxy.object.getBroadphaseHandle()) world.removeCollisionObject(&proxy.object);
    if (proxy.hasMoved) std::erase(moved, &proxy);
    std::erase(carried, &proxy);
    // Erases a copy of the serial, because the original lies in the element being destroyed.
    proxies.erase(std::uint64_t(proxy.serial));
}

void ColliderWorld::MarkMoved(ColliderProxy& proxy) {
    // The flag keeps a proxy from being listed twice, so Remove has a single entry to erase.
    if (!std::exchange(proxy.hasMoved, true)) moved.push_back(&proxy);
}

void ColliderWorld::MarkReshaped(ColliderProxy& proxy) {
    proxy.isReshaped = true;
    MarkMoved(proxy);
}

void ColliderWorld::TakeInChanges() {
    for (ColliderProxy* proxy : moved) Refresh(*proxy);
    moved.clear();
}

void ColliderWorld::Refresh(ColliderProxy& proxy) {
    const Collider& collider = proxy.collider;
    const Transform& transform = collider.transform;
    RigidBody* body = collider.Body();
    // Membership of the list is compared as well, because a body that has gone can leave
    // `proxy.body` null, which alone would look like a collider that never had one.
    const bool wasCarried = std::ranges::find(carried, &proxy) != carried.end();
    const bool isNew = proxy.isReshaped || proxy.scale != transform.Scale() || proxy.body.Get() != body ||
                       wasCarried != (body != nullptr);

    proxy.hasMoved = proxy.isReshaped = false;
    proxy.body = body;
    // With both poses equal, a move made between steps leaves no path to search for triggers.
    proxy.startPose = proxy.pose = {transform.PointToWorld(collider.Origin()), transform.Rotation()};
    if (body) proxy.offset = PoseWithin(body->transform, transform, collider.Origin());
    // A mere change of place keeps the shape and the Bullet entry.
    if (!isNew) return Place(proxy, proxy.pose);

    // Bullet takes the group and mask when an object is added, so a new shape or body means taking
    // it out and putting it back.
    if (proxy.object.getBroadphaseHandle()) world.removeCollisionObject(&proxy.object);
    std::erase(carried, &proxy);
    if (body) carried.push_back(&proxy);
    proxy.scale = transform.Scale();
    proxy.shape = collider.MakeShape(proxy.scale);
    proxy.object.setCollisionShape(proxy.shape.bullet.get());
    proxy.object.setWorldTransform(ToBullet(proxy.pose));
    const int group = collider.isTrigger ? kTriggerGroup : (body ? kCarriedGroup : kFixedGroup);
    // Both sides must accept each other. Fixed (1) accepts carried (2) and the reverse, but no
    // mask includes the trigger group (4), so triggers never enter the pair cache.
    world.addCollisionObject(&proxy.object, group, body ? kFixedGroup | kCarriedGroup : kCarriedGroup);
}

void ColliderWorld::Place(ColliderProxy& proxy, const Pose& pose) {
    proxy.pose = pose;
    proxy.object.setWorldTransform(ToBullet(pose));
    // Without this the broadphase would go on searching at the old place.
    world.updateSingleAabb(&proxy.object);
}

template <typename Visitor>
void ColliderWorld::VisitNear(const Bounds& bounds, Visitor visit) {
    struct Callback : btBroadphaseAabbCallback {
        explicit Callback(Visitor& visit) : visit(visit) {}
        bool process(const btBroadphaseProxy* handle) override {
            visit(ProxyOf(handle));
            return true;
        }
        Visitor& visit;
    } callback(visit);
    // Compares boxes only and reports triggers too, so a visitor has to do its own exact test and
    // filtering.
    broadphase.aabbTest(ToBullet(bounds.min), ToBullet(bounds.max), callback);
}

std::optional<RayHit> ColliderWorld::CastRay(Ray ray, const RayFilter& filter) {
    ray = {ray.origin, Normalized(ray.direction), std::min(ray.length, Ray::kLongest)};
    // Written as a negation so that a length that is not a number is refused too.
    if (ray.direction == Vec3(0) || !(ray.length > 0)) return std::nullopt;
    TakeInChanges();

    const Vec3 end = ray.origin + ray.direction * ray.length;
    std::optional<RayHit> nearest;
    std::uint64_t nearestSerial = 0;
    VisitNear({glm::min(ray.origin, end), glm::max(ray.origin, end)}, [&](const ColliderProxy& proxy) {
        if (!filter.layers.Contains(proxy.collider.object.Layer())) return;
        if (proxy.collider.isTrigger && filter.triggers == Triggers::Ignore) return;
        // The first test matters when no body is to be ignored: a fixed collider has a null body
        // as well and would be skipped.
        if (proxy.body && proxy.body.Get() == filter.ignoredBody) return;
        const std::optional<RayHit> hit = proxy.shape.CastRay(proxy.pose, ray);
        // At equal distance the lower serial wins: a hit at 2 m with serial 4 replaces one at 2 m
        // with serial 7, in whichever order the tree visits them.
        if (!hit || (nearest && std::pair(nearest->distance, nearestSerial) < std::pair(hit->distance, proxy.serial)))
            return;
        nearest = hit;
        nearest->collider = proxy.collider;
        nearestSerial = proxy.serial;
    });
    return nearest;
}

void ColliderWorld::BeginStep() {
    TakeInChanges();
    for (ColliderProxy* proxy : carried) {
        // Must come before the step moves the bodies, as trigger searches start from here.
        if (proxy->body) proxy->startPose = proxy->body->pose * proxy->offset;
    }
    FollowBodies();
    world.computeOverlappingPairs();  // drops the pairs that have parted; new ones are found on every move
}

void ColliderWorld::FollowBodies() {
    for (ColliderProxy* proxy : carried) {
        if (proxy->body) Place(*proxy, proxy->body->pose * proxy->offset);
    }
}

std::vector<Contact> ColliderWorld::FindContacts() {
    dispatcher.dispatchAllCollisionPairs(world.getPairCache(), world.getDispatchInfo(), &dispatcher);
    std::vector<Contact> contacts;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
        AddContacts(*dispatcher.getManifoldByIndexInternal(i), contacts);
    // Makes the order of pairs independent of Bullet's manifolds, while the points of one manifold
    // keep their order.
    std::ranges::stable_sort(contacts, {}, [](const Contact& contact) { return contact.pair.key; });
    return contacts;
}

void ColliderWorld::AddContacts(const btPersistentManifold& manifold, std::vector<Contact>& contacts) const {
    const ColliderProxy *first = &ProxyOf(manifold.getBody0()), *second = &ProxyOf(manifold.getBody1());
    if (manifold.getNumContacts() == 0 || !CanCollide(*first, *second)) return;
    // Bullet's normal points from its second object to its first. After a swap it is negated
    // below, so it still points towards `first`, in line with a velocity taken as second less
    // first.
    const bool isSwapped = first->serial > second->serial;
    if (isSwapped) std::swap(first, second);

    const auto velocityOf = [](const ColliderProxy* proxy) {
        return proxy->body ? proxy->body->velocityBeforeContacts : Vec3(0);
    };
    // Shared by all points of the manifold; the loop fills in the rest. Frictions of 0.4 and 0.9
    // give 0.6, and bounces of 0.2 and 0.5 give 0.5.
    Contact contact{
        .pair = PairOf(*first, *second),
        .bodies = {DynamicBody(*first), DynamicBody(*second)},
        .friction = std::sqrt(MaterialOf(*first).friction * MaterialOf(*second).friction),
        .bounce = std::max(MaterialOf(*first).bounce, MaterialOf(*second).bounce),
        .relativeVelocity = velocityOf(second) - velocityOf(first),
    };
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        contact.point = FromBullet(point.getPositionWorldOnB());
        contact.normal = FromBullet(isSwapped ? -point.m_normalWorldOnB : point.m_normalWorldOnB);
        contact.gap = point.getDistance();
        contacts.push_back(contact);
    }
}

std::vector<ColliderPair> ColliderWorld::FindTriggerOverlaps(const std::map<ColliderPair::Key, ColliderPair>& before) {
    std::vector<ColliderPair> overlaps;
    // Starting from carried colliders is enough, since CanMeet refuses two fixed ones.
    for (const ColliderProxy* proxy : carried) {
        Bounds path = proxy->shape.BoundsAt(proxy->pose);
        // Covers both ends of the movement, so that a trigger passed on the way is among the
        // candidates.
        path.Include(proxy->shape.BoundsAt(proxy->startPose));
        VisitNear(path, [&](const ColliderProxy& other) {
            if (!(proxy->collider.isTrigger || other.collider.isTrigger) || !CanMeet(*proxy, other)) return;
            const ColliderPair pair = PairOf(*proxy, other);
            // A pair that overlapped before is tested only at its final pose. Searching its path
            // would find the old overlap near the start and hide that the two have parted.
            if (Overlap(*proxy, other, !before.contains(pair.key))) overlaps.push_back(pair);
        });
    }
    return overlaps;
}

}  // namespace polvera
