/*
 * Keeps the tree of scene objects: ownership, order, active state, and look-ups by path or tag.
 * Each parent owns its children, and the stage's unnamed top object owns the roots, so a search of
 * everything starts there. Switching or moving an object records the change here and then goes
 * through Stage::RefreshActivity, which recomputes the active flags from that object down before
 * the affected components react. Destruction is handed to the Stage, which calls back into the
 * private lifetime and detaching methods.
 */
#include "engine/scene/scene_object.h"

#include <fmt/core.h>

#include <cassert>

#include "engine/core/time.h"
#include "engine/scene/stage.h"

namespace polvera {
namespace {

template <typename T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& owners, const T* item) {
    const auto found = std::ranges::find(owners, item, &std::unique_ptr<T>::get);
    if (found == owners.end()) return nullptr;
    std::unique_ptr<T> taken = std::move(*found);
    owners.erase(found);
    return taken;
}

/// Follows a path whose first name must be the object's own. Names may repeat, so every branch is tried.
SceneObject* Follow(SceneObject& from, std::string_view path, Inactive inactive) {
    // With "Body/body" the slash is at 4: "Body" must match here and "body" goes on to the
    // children. Without a slash, substr takes the whole path and this object is the last link.
    const std::size_t slash = path.find('/');
    if (from.name != path.substr(0, slash) || (inactive == Inactive::Skip && !from.IsActive())) return nullptr;
    if (slash == std::string_view::npos) return &from;
    for (int i = 0; i < from.ChildCount(); ++i) {
        if (SceneObject* found = Follow(from.Child(i), path.substr(slash + 1), inactive)) return found;
    }
    return nullptr;
}

}  // namespace

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int newLayer) {
    assert(newLayer >= 0 && newLayer < kLayerCount);
    layer = newLayer;
}

void SceneObject::SetLayerRecursively(int newLayer) {
    Visit([newLayer](SceneObject& each) { each.SetLayer(newLayer); }, Inactive::Include);
}

std::string SceneObject::Path() const {
    return Parent() ? fmt::format("{}/{}", Parent()->Path(), name) : name;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(isActiveSelf, active) != active) Stage::Get().RefreshActivity({this});
}

void SceneObject::Destroy() {
    DestroyAfter(0);
}

void SceneObject::DestroyAfter(float seconds) {
    // Only notes the due time, which Stage::EndFrame checks, so a delay of 0 falls due at the end
    // of the current frame.
    Stage::Get().doomedObjects.push_back({this, Time::PreciseNow() + seconds});
}

void SceneObject::DestroyNow() {
    Stage::Get().DestroyTogether({this});
}

SceneObject& SceneObject::Root() {
    return Parent() ? Parent()->Root() : *this;
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    SceneObject& above = newParent ? *newParent : AllObjects();
    if (&above == parent || isBeingDestroyed || !GetLifetime().IsAlive()) return;
    // Moving an object below itself would cut a ring off from the tree, with nothing outside
    // owning it.
    if (above.IsUnder(*this) || !above.GetLifetime().IsAlive()) {
        throw std::runtime_error(fmt::format("\"{}\" cannot become a child of \"{}\"", Path(), above.Path()));
    }

    // Read while the old parent is still in place, as the world pose depends on it.
    const Vec3 position = transform.Position(), scale = transform.Scale();
    const Quat rotation = transform.Rotation();
    // Stage::ClearScene looks at this mark on roots only. Taking it from the old root, before the
    // detach, lets a part of a kept tree stay kept if it becomes a root itself.
    isKept = Root().isKept;
    above.children.push_back(DetachFromParent());
    parent = &above;
    transform.Invalidate();
    if (keep == Keep::WorldPose) {
        transform.SetPose(position, rotation);
        const Vec3 scaleAbove = above.transform.Scale();
        // A world scale of 2 under a parent of 4 needs a local scale of 0.5. With a 0 on any axis
        // there is no such quotient, so the step is skipped.
        if (scaleAbove.x * scaleAbove.y * scaleAbove.z != 0) transform.SetLocalScale(scale / scaleAbove);
    }
    for (const auto& component : components) component->OnParentChanged(keep);
    Stage::Get().RefreshActivity({this});
}

int SceneObject::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return int(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

// The object leaves the list first, so the index counts places among the others. In A B C D,
// moving A to 2 gives B C A D, and 99 is clamped to 3, the end.
void SceneObject::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    std::unique_ptr<SceneObject> self = Take(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), std::move(self));
    ++Stage::Get().treeVersion;
}

SceneObject& SceneObject::MakeChild(std::string childName, bool beingBuilt) {
    SceneObject& child = *children.emplace_back(new SceneObject(std::move(childName)));
    child.parent = this;
    child.layer = layer;
    child.isBeingBuilt = beingBuilt;
    // A plain child has no components to tell yet, so it takes over the active state directly. One
    // being built stays inactive until Stage::FinishBuilding.
    child.isActive = isActive && !beingBuilt;
    ++Stage::Get().treeVersion;
    return child;
}

SceneObject& SceneObject::AddChild(std::string childName) {
    return MakeChild(std::move(childName), false);
}

SceneObject& SceneObject::AddChild(const ObjectTemplate& recipe) {
    // Drops the "(Clone)" before activation, so OnCreate already sees the final name.
    return Instantiate(recipe, this, [&](SceneObject& child) { child.name = recipe.name; });
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> list;
    for (const auto& child : children) list.push_back(child.get());
    return list;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    for (const auto& child : children) {
        if (SceneObject* found = Follow(*child, path, Inactive::Include)) return found;
    }
    return nullptr;
}

SceneObject& SceneObject::Child(std::string_view path) const {
    SceneObject* child = FindChild(path);
    if (!child) throw std::runtime_error(fmt::format("\"{}\" has no child \"{}\"", Path(), path));
    return *child;
}

void SceneObject::Send(const std::function<void(Component&)>& call) {
    // The list is a copy, so a call may add components. Activity is tested again at each turn: a
    // component that switches the object off ends the round for those behind it.
    for (Component* component : FindAll<Component>()) {
        if (isActive && component->phase == Component::Phase::Created) {
            Stage::Guarded(*component, [&] { call(*component); });
        }
    }
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::runtime_error(fmt::format("\"{}\" has no {}", Path(), TypeName(type)));
}

void SceneObject::Attach(std::unique_ptr<Component> component, std::uint16_t hooks) {
    Component& added = *components.emplace_back(std::move(component));
    added.hooks = hooks;
    added.Reconcile();
}

std::unique_ptr<Component> SceneObject::Detach(Component& component) {
    return Take(components, &component);
}

// Passes ownership to the caller: dropping the result deletes the object and all under it.
std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    return parent ? Take(std::exchange(parent, nullptr)->children, this) : nullptr;
}

void SceneObject::RefreshActiveFlags(std::vector<SceneObject*>& changed) {
    const bool active = isActiveSelf && !isBeingBuilt && !isBeingDestroyed && parent && parent->isActive;
    // An unchanged flag ends the descent, since it gives the flags below no reason to change. When
    // a parent goes off, a child that was already off is not listed.
    if (std::exchange(isActive, active) == active) return;
    changed.push_back(this);
    if (!active) {
        ++deactivations;
        for (const auto& component : components) component->StopAllRoutines();
    }
    for (const auto& child : children) child->RefreshActiveFlags(changed);
}

void SceneObject::EndLifetimes() {
    EndLifetime();
    for (const auto& component : components) component->EndLifetime();
    for (const auto& child : children) child->EndLifetimes();
}

SceneObject& CreateObject(std::string name) {
    return AllObjects().AddChild(std::move(name));
}

SceneObject& Instantiate(const ObjectTemplate& recipe, SceneObject* parent,
                         const std::function<void(SceneObject&)>& prepare) {
    SceneObject& copy = Stage::Get().BeginBuilding(recipe.name + "(Clone)", parent);
    try {
        recipe.build(copy);
        if (prepare) prepare(copy);
    } catch (...) {
        copy.DestroyNow();
        throw;
    }
    Stage::Get().FinishBuilding({&copy});
    return copy;
}

SceneObject& Instantiate(const ObjectTemplate& recipe, Vec3 position, Quat rotation, SceneObject* parent) {
    return Instantiate(recipe, parent, [&](SceneObject& copy) { copy.transform.SetPose(position, rotation); });
}

SceneObject* FindObject(std::string_view path) {
    SceneObject* found = nullptr;
    // The unnamed top would match an empty path, so that case is left at null. Otherwise the
    // active objects are tried in turn as the start of the path.
    if (!path.empty())
        AllObjects().Search([&](SceneObject& each) { return found = Follow(each, path, Inactive::Skip); });
    return found;
}

SceneObject& GetObject(std::string_view path) {
    SceneObject* found = FindObject(path);
    if (!found) throw std::runtime_error(fmt::format("no active object \"{}\"", path));
    return *found;
}

SceneObject* FindWithTag(std::string_view tag) {
    // Search passes over objects switched off or being built. IsActive also shuts out those being
    // destroyed, whose own switch may still be on.
    return AllObjects().Search([tag](SceneObject& each) { return each.tag == tag && each.IsActive(); });
}

SceneObject& GetWithTag(std::string_view tag) {
    SceneObject* found = FindWithTag(tag);
    if (!found) throw std::runtime_error(fmt::format("no active object is tagged \"{}\"", tag));
    return *found;
}

std::vector<SceneObject*> FindAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    AllObjects().Visit([&](SceneObject& each) {
        if (each.tag == tag && each.IsActive()) found.push_back(&each);
    });
    return found;
}

SceneObject& AllObjects() {
    return Stage::Get().Top();
}

}  // namespace polvera
