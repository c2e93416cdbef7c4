/*
 * Brings registered scenes in by name through a queue of loads. LoadAsync only queues; Advance
 * works on the front entry, making one resource per call until progress reaches kReady, and
 * activates it on a later call once that is allowed. Activation clears the old scene for a single
 * load, builds the new objects inactive and has the Stage switch them on together.
 */
#include "engine/scene/scenes.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <fmt/core.h>

#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/scene/stage.h"

namespace polvera {
namespace {

/// Even the lightest asynchronous load takes this long: a loading screen is never a one-frame flash, and whoever
/// started the load has time to hold it.
constexpr float kShortestLoad = 0.25f;

}  // namespace

SceneObject& SceneBuilder::Add(std::string name) {
    return *roots.emplace_back(&Stage::Get().BeginBuilding(std::move(name), nullptr));
}

SceneObject& SceneBuilder::Add(const ObjectTemplate& recipe) {
    SceneObject& root = Add(recipe.name);
    recipe.build(root);
    return root;
}

void Scenes::Register(std::string name, SceneDefinition definition) {
    Get().definitions.insert_or_assign(std::move(name), std::move(definition));
}

bool Scenes::CanLoad(std::string_view name) {
    return Get().definitions.contains(name);
}

void Scenes::Load(std::string name) {
    // Starting at kReady skips the preloading and the shortest load time.
    LoadAsync(std::move(name))->progress = SceneLoad::kReady;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name, LoadMode mode) {
    if (!CanLoad(name)) throw std::runtime_error(fmt::format("there is no scene \"{}\"", name));
    auto& queue = Get().queue;
    if (mode == LoadMode::Single) {
        // Overtaken loads count as done, so code that polls IsDone does not wait for ever.
        for (const auto& overtaken : std::exchange(queue, {})) overtaken->progress = 1;
    }
    auto load = std::make_shared<SceneLoad>();
    load->name = std::move(name);
    load->mode = mode;
    return queue.emplace_back(std::move(load));
}

void Scenes::Advance() {
    if (queue.empty()) return;
    const std::shared_ptr<SceneLoad> load = queue.front();
    if (load->progress >= SceneLoad::kReady) {
        if (!load->allowActivation) return;
        // Leaves the queue before activation, so a build that throws is not tried again in the
        // next frame.
        queue.pop_front();
        Stage::Guarded([&] { Activate(*load); });
        load->preloaded.clear();
        return;
    }

    const std::vector<std::string>& wanted = definitions.at(load->name).preload;
    if (const std::size_t next = load->preloaded.size(); next < wanted.size()) {
        // The slot is added first, so a resource that fails still counts and the next call moves
        // on.
        load->preloaded.emplace_back();
        Stage::Guarded([&] { load->preloaded[next] = Resources::Preload(wanted[next]); });
    }
    load->elapsed += Time::UnscaledDelta();
    const float made = wanted.empty() ? 1 : float(load->preloaded.size()) / float(wanted.size());
    // The slower of the two sets the pace: with 2 of 4 resources made after 0.2 s, min(0.5, 0.8)
    // gives a progress of 0.45.
    load->progress = SceneLoad::kReady * std::min(made, load->elapsed / kShortestLoad);
}

void Scenes::Activate(SceneLoad& load) {
    load.progress = 1;
    if (load.mode == LoadMode::Single) {
        Stage::Get().ClearScene();
        activeName = load.name;
        Time::MarkSceneLoad();
    }
    SceneBuilder scene;
    definitions.at(load.name).build(scene);
    Stage::Get().FinishBuilding(scene.roots);
    onSceneLoaded.Raise(load.name, load.mode);
#ifdef __GLIBC__
    // The scene that left freed its memory in holes between the new one's: give the empty pages back.
    if (load.mode == LoadMode::Single) malloc_trim(0);
#endif
}

}  // namespace polvera
