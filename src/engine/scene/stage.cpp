/*
 * Takes components through the frame calls and objects through building, activation and
 * destruction. Activation changes all flags first and makes the component calls afterwards.
 * Destruction empties the Refs at once but parks the memory until FreeTheDead, so code still
 * running inside a dead object can return. Exceptions from component code are logged and the frame
 * goes on, except for a FatalError, which EndFrame rethrows once its cleanup is done.
 */
#include "engine/scene/stage.h"

#include "engine/core/fatal_error.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace polvera {

void UpdateList::Add(Component& component) {
    if (!component.Overrides(hook)) return;
    SlotOf(component) = int(members.size());
    members.push_back(&component);
}

void UpdateList::Remove(Component& component) {
    if (SlotOf(component) < 0) return;
    // Leaves a hole instead of erasing, so that a pass under way neither skips nor repeats a
    // member. Slot -1 means not listed.
    members[std::size_t(std::exchange(SlotOf(component), -1))] = nullptr;
    hasGaps = true;
}

void UpdateList::Run() {
    // Closes the holes between passes and renumbers: in [A, null, C], C moves from slot 2 to 1.
    if (std::exchange(hasGaps, false)) {
        std::erase(members, nullptr);
        for (std::size_t i = 0; i < members.size(); ++i) SlotOf(*members[i]) = int(i);
    }
    // Whoever joins during the pass waits for the next, or switching oneself off and on would never end.
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        Component* component = members[i];
        if (component && component->hadFirstFrame) Stage::Guarded(*component, [&] { (component->*call)(); });
    }
}

Stage::Stage() {
    // The top has no parent to take activity from, so it is set by hand; roots depend on it.
    top.isActive = true;
}

// Must be called from within a catch block, since the bare throw below picks up the exception
// being handled.
void Stage::ReportException(const Component* component) {
    if (fatalError) return;  // whatever fails after it is only a consequence
    try {
        throw;
    } catch (const FatalError&) {
        fatalError = std::current_exception();
    } catch (const std::exception& error) {
        if (component) {
            Log::Error("{}: {}: {}", component->object.Path(), TypeName(typeid(*component)), error.what());
        } else {
            Log::Error("{}", error.what());
        }
    }
}

SceneObject& Stage::BeginBuilding(std::string name, SceneObject* parent) {
    return (parent ? *parent : top).MakeChild(std::move(name), true);
}

void Stage::FinishBuilding(const std::vector<SceneObject*>& objects) {
    // All marks are cleared before the refresh, so the objects are already active together when
    // the first OnCreate runs.
    for (SceneObject* object : objects) object->isBeingBuilt = false;
    RefreshActivity(objects);
}

void Stage::ClearScene() {
    std::vector<SceneObject*> roots = top.Children();
    std::erase_if(roots, [](const SceneObject* root) { return root->isKept; });
    DestroyTogether(std::move(roots));
}

void Stage::ClearAll() {
    while (top.ChildCount() > 0) DestroyTogether(top.Children());
    FreeTheDead();
}

void Stage::Broadcast(const std::function<void(Component&)>& call) {
    // Gathered beforehand, because the calls may change the tree and a visitor must not.
    std::vector<SceneObject*> objects;
    top.Visit([&](SceneObject& each) { objects.push_back(&each); });
    for (SceneObject* object : objects) object->Send(call);
}

void Stage::RunFirstFrames() {
    for (std::size_t i = 0; i < newcomers.size(); ++i) {  // by index: a newcomer may bring others
        Component* component = newcomers[i].Get();
        // A component that is not running keeps its flag unset, so Enlist can bring it back later.
        // One listed twice gets only one call.
        if (!component || !component->IsRunning() || std::exchange(component->hadFirstFrame, true)) continue;
        Guarded(*component, [&] { component->OnFirstFrame(); });
    }
    newcomers.clear();
}

void Stage::EndFrame() {
    for (std::size_t i = 0; i < doomedComponents.size(); ++i) {
        if (Component* component = doomedComponents[i].Get()) component->DestroyNow();
    }
    doomedComponents.clear();
    for (std::size_t i = 0; i < doomedObjects.size(); ++i) {
        // A copy, since destroying the object may run code that adds to this list and moves its
        // entries.
        const DoomedObject doomed = doomedObjects[i];
        if (doomed.object && doomed.dueAt <= Time::PreciseNow() + 1e-6) doomed.object->DestroyNow();
    }
    std::erase_if(doomedObjects, [](const DoomedObject& doomed) { return !doomed.object; });
    FreeTheDead();
    if (fatalError) std::rethrow_exception(fatalError);
}

void Stage::Enlist(Component& component) {
    if (!component.hadFirstFrame) newcomers.emplace_back(component);
    for (UpdateList* list : {&physicsStepList, &frameList, &lateFrameList}) list->Add(component);
}

void Stage::Delist(Component& component) {
    for (UpdateList* list : {&physicsStepList, &frameList, &lateFrameList}) list->Remove(component);
}

void Stage::RefreshActivity(const std::vector<SceneObject*>& objects) {
    ++treeVersion;
    std::vector<SceneObject*> changed;
    for (SceneObject* object : objects) object->RefreshActiveFlags(changed);
    // The calls may change anything, so each component looks at the flags afresh when its turn comes.
    for (SceneObject* object : changed) {
        for (Component* component : object->FindAll<Component>()) component->Reconcile();
    }
}

void Stage::DestroyTogether(std::vector<SceneObject*> objects) {
    // Drops duplicates and objects already on their way out, so a DestroyNow from inside an
    // OnDestroy does not start over.
    std::erase_if(objects, [](SceneObject* object) { return std::exchange(object->isBeingDestroyed, true); });
    // Stage by stage, so that every OnDisable and OnDestroy can still reach the others through its Refs.
    RefreshActivity(objects);
    for (SceneObject* object : objects) {
        // Inactive ones are included because the refresh above has just switched these objects
        // off.
        for (Component* component : object->FindAllInChildren<Component>(Inactive::Include)) {
            component->BeginDestruction();
        }
    }
    for (SceneObject* object : objects) {
        // Refs empty before the object leaves the tree, and deadObjects then owns it until the end
        // of the frame.
        object->EndLifetimes();
        deadObjects.push_back(object->DetachFromParent());
    }
    ++treeVersion;
}

void Stage::FreeTheDead() {
    scheduler.Sweep();  // first: a routine's locals may point into its component
    deadComponents.clear();
    deadObjects.clear();
}

}  // namespace polvera
