#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scheduler.h"

namespace polvera {

/// The running components that override one per-frame call, in the order they were enabled.
class UpdateList {
public:
    UpdateList(Hook hook, void (Component::*call)()) : hook(hook), call(call) {}

    void Add(Component& component);
    void Remove(Component& component);
    void Run();

private:
    int& SlotOf(Component& component) const { return component.updateSlots[std::size_t(hook)]; }

    Hook hook;
    void (Component::*call)();
    std::vector<Component*> members;  // null where one has left, so that the list can change while it runs
    bool hasGaps = false;
};

/// Owns every scene object and makes their lifecycle calls. For the engine's use: game code needs scene_object.h.
class Stage : public Service<Stage> {
public:
    Stage();

    /// Makes a call into a component. An exception is logged with the object's path, and the frame goes on.
    template <typename Call>
    static void Guarded(const Component& component, Call&& call) {
        try {
            call();
        } catch (const std::exception&) {
            Get().ReportException(&component);
        }
    }
    /// The same for a call that belongs to no component.
    template <typename Call>
    static void Guarded(Call&& call) {
        try {
            call();
        } catch (const std::exception&) {
            Get().ReportException(nullptr);
        }
    }

    SceneObject& Top() { return top; }
    /// Changes whenever an object is made, moved in the tree, switched on or off, or destroyed.
    std::uint64_t TreeVersion() const { return treeVersion; }

    /// A new object that stays inactive until FinishBuilding.
    SceneObject& BeginBuilding(std::string name, SceneObject* parent);
    /// Activates the objects as one: each OnCreate can already find all of them.
    void FinishBuilding(const std::vector<SceneObject*>& objects);
    /// Destroys every root that is not kept across scenes.
    void ClearScene();
    void ClearAll();
    /// SceneObject::Send, for every active object.
    void Broadcast(const std::function<void(Component&)>& call);

    // The pieces of a frame, which Engine::Frame puts in order.
    void RunFirstFrames();
    void RunPhysicsStep() { physicsStepList.Run(); }
    void RunFrame() { frameList.Run(); }
    void RunLateFrame() { lateFrameList.Run(); }
    void RunRoutines(Scheduler::Moment moment) { scheduler.Run(moment); }
    /// Destroys what is due and frees the dead. Throws the FatalError that the frame met, if any.
    void EndFrame();

private:
    friend class Component;
    friend class SceneObject;

    struct DoomedObject {
        Ref<SceneObject> object;
        double dueAt;
    };

    void ReportException(const Component* component);
    void Enlist(Component& component);
    void Delist(Component& component);
    void RefreshActivity(const std::vector<SceneObject*>& objects);
    void DestroyTogether(std::vector<SceneObject*> objects);
    void Bury(std::unique_ptr<Component> component) { deadComponents.push_back(std::move(component)); }
    void FreeTheDead();

    SceneObject top{""};
    Scheduler scheduler;
    std::vector<Ref<Component>> newcomers;
    UpdateList physicsStepList{Hook::PhysicsStep, &Component::OnPhysicsStep};
    UpdateList frameList{Hook::Frame, &Component::OnFrame};
    UpdateList lateFrameList{Hook::LateFrame, &Component::OnLateFrame};
    std::vector<DoomedObject> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<SceneObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
    std::exception_ptr fatalError;
    std::uint64_t treeVersion = 0;
};

}  // namespace polvera
