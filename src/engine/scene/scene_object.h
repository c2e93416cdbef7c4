#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"

namespace polvera {

/// A recipe for an object and everything under it. `build` works on an inactive object, so it can wire freely.
struct ObjectTemplate {
    std::string name;
    std::function<void(SceneObject&)> build;
};

enum class Inactive { Skip, Include };

/// A node of the scene tree. Its parent owns it; everyone else holds a Ref.
///
/// Look-ups come in pairs: `Find...` answers with null, and the form that returns a reference throws, naming the path.
class SceneObject : public Tracked {
public:
    ~SceneObject();

    std::string name;
    std::string tag;
    Transform transform{*this};

    int Layer() const { return layer; }
    void SetLayer(int newLayer);
    void SetLayerRecursively(int newLayer);
    /// The names from the root down, joined by '/'.
    std::string Path() const;

    /// Whether this object and all above it are switched on.
    bool IsActive() const { return isActive; }
    bool IsActiveSelf() const { return isActiveSelf; }
    void SetActive(bool active);
    /// How often the object has gone from active to inactive.
    std::uint32_t Deactivations() const { return deactivations; }

    /// Lets this object's whole tree survive scene loads.
    void KeepAcrossScenes() { Root().isKept = true; }
    /// At the end of the frame.
    void Destroy();
    /// In game time.
    void DestroyAfter(float seconds);
    /// Every Ref is empty on return. The memory lasts to the end of the frame, so the caller may be inside the object.
    void DestroyNow();

    // The tree

    /// Null for a root.
    SceneObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
    SceneObject& Root();
    /// Also true for the object itself.
    bool IsUnder(const SceneObject& ancestor) const;
    /// Null makes the object a root.
    void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// A new last child, on this object's layer.
    SceneObject& AddChild(std::string childName);
    /// Builds the template in place, under its own name. See also Instantiate.
    SceneObject& AddChild(const ObjectTemplate& recipe);

    int ChildCount() const { return int(children.size()); }
    SceneObject& Child(int index) const { return *children.at(std::size_t(index)); }
    /// A copy of the list, so the loop over it may change the tree.
    std::vector<SceneObject*> Children() const;
    /// By a name or a path of names, "Body/body". Sees inactive objects too.
    SceneObject* FindChild(std::string_view path) const;
    SceneObject& Child(std::string_view path) const;

    /// The first object, from this one down in tree order, that the test accepts. The test must not change the tree.
    template <typename Test>
    SceneObject* Search(Test&& test, Inactive inactive = Inactive::Skip) {
        if (test(*this)) return this;
        for (const auto& child : children) {
            if (inactive == Inactive::Skip && (!child->isActiveSelf || child->isBeingBuilt)) continue;
            if (SceneObject* found = child->Search(test, inactive)) return found;
        }
        return nullptr;
    }
    /// Visits this object and those under it in tree order. The visitor must not change the tree.
    template <typename Visitor>
    void Visit(Visitor&& visit, Inactive inactive = Inactive::Skip) {
        Search([&](SceneObject& each) { return visit(each), false; }, inactive);
    }

    // Components

    /// On an active object OnCreate and OnEnable run before this returns.
    template <std::derived_from<Component> T, typename... Args>
    T& Add(Args&&... args) {
        Component::nextOwner = this;
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Component::HooksOf<T>());
        return added;
    }

    /// The first component that is a T, enabled or not.
    template <typename T>
    T* Find() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <typename T>
    T& Get() const {
        return Required(Find<T>());
    }
    template <typename T>
    std::vector<T*> FindAll() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }

    /// These search the object itself too.
    template <typename T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) {
        SceneObject* holder = Search([](SceneObject& each) { return each.Find<T>() != nullptr; }, inactive);
        return holder ? holder->Find<T>() : nullptr;
    }
    template <typename T>
    T& GetInChildren(Inactive inactive = Inactive::Skip) {
        return Required(FindInChildren<T>(inactive));
    }
    template <typename T>
    std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<T*> matches;
        Visit([&](SceneObject& each) { each.Collect(matches); }, inactive);
        return matches;
    }
    template <typename T>
    T* FindInParents() const {
        T* match = Find<T>();
        return match || !parent ? match : parent->FindInParents<T>();
    }

    /// Makes a call on each created component while the object stays active, logging any exception that leaves it.
    void Send(const std::function<void(Component&)>& call);

private:
    friend class Component;
    friend class Stage;

    explicit SceneObject(std::string name) : name(std::move(name)) {}

    template <typename T>
    void Collect(std::vector<T*>& matches) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
    }
    template <typename T>
    T& Required(T* component) const {
        if (!component) ThrowMissing(typeid(T));
        return *component;
    }
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    SceneObject& MakeChild(std::string childName, bool beingBuilt);
    void Attach(std::unique_ptr<Component> component, std::uint16_t hooks);
    std::unique_ptr<Component> Detach(Component& component);
    std::unique_ptr<SceneObject> DetachFromParent();
    /// Brings `isActive` up to date from here down, listing the objects where it changed.
    void RefreshActiveFlags(std::vector<SceneObject*>& changed);
    void EndLifetimes();

    SceneObject* parent = nullptr;  // for a root, the stage's unnamed top object
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    int layer = kDefaultLayer;
    std::uint32_t deactivations = 0;
    bool isActiveSelf = true;
    bool isActive = false;
    bool isBeingBuilt = false;
    bool isBeingDestroyed = false;
    bool isKept = false;
};

// Making objects while the game runs

/// An empty, active root.
SceneObject& CreateObject(std::string name);
/// Builds the template, names it with "(Clone)" behind, lets `prepare` adjust it, and then activates it.
SceneObject& Instantiate(const ObjectTemplate& recipe, SceneObject* parent = nullptr,
                         const std::function<void(SceneObject&)>& prepare = {});
SceneObject& Instantiate(const ObjectTemplate& recipe, Vec3 position, Quat rotation, SceneObject* parent = nullptr);

// Look-ups in all loaded scenes. They see active objects only, and answer with the first in tree order.

/// By a name, or by a path that may begin at any depth.
SceneObject* FindObject(std::string_view path);
SceneObject& GetObject(std::string_view path);
SceneObject* FindWithTag(std::string_view tag);
SceneObject& GetWithTag(std::string_view tag);
std::vector<SceneObject*> FindAllWithTag(std::string_view tag);

/// The unnamed object that has every root as a child: the place to start a search of everything.
SceneObject& AllObjects();

template <typename T>
T* FindComponent() {
    return AllObjects().FindInChildren<T>();
}
template <typename T>
std::vector<T*> FindComponents() {
    return AllObjects().FindAllInChildren<T>();
}

}  // namespace polvera
