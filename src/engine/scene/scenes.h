#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"

namespace polvera {

/// A scene under construction. Its objects stay inactive until the builder has returned.
class SceneBuilder {
public:
    SceneObject& Add(std::string name);
    SceneObject& Add(const ObjectTemplate& recipe);

private:
    friend class Scenes;
    std::vector<SceneObject*> roots;
};

struct SceneDefinition {
    std::function<void(SceneBuilder&)> build;
    /// Resources that an asynchronous load makes beforehand, one a frame, while the old scene still runs.
    std::vector<std::string> preload;
};

enum class LoadMode {
    Single,    ///< replaces every object that is not kept across scenes, and becomes the active scene
    Additive,  ///< joins what is there
};

/// A scene on its way.
class SceneLoad {
public:
    /// Where progress stops until the scene is allowed to activate.
    static constexpr float kReady = 0.9f;

    bool allowActivation = true;

    float Progress() const { return progress; }
    bool IsDone() const { return progress == 1; }

private:
    friend class Scenes;

    std::string name;
    LoadMode mode = LoadMode::Single;
    float progress = 0;
    float elapsed = 0;
    std::vector<std::shared_ptr<const void>> preloaded;
};

/// The scenes by name, and their loading. A scene arrives at the start of a frame: its objects get OnCreate and
/// OnEnable, then OnSceneLoaded is raised, then they get OnFirstFrame.
class Scenes : public Service<Scenes> {
public:
    static void Register(std::string name, SceneDefinition definition);
    static bool CanLoad(std::string_view name);
    /// Empty before the first scene.
    static const std::string& ActiveName() { return Get().activeName; }
    static bool IsLoading() { return !Get().queue.empty(); }

    /// Arrives in the next frame. Throws for an unknown name.
    static void Load(std::string name);
    /// Loads are served in order, except that a single load calls off those that have not arrived.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string name, LoadMode mode = LoadMode::Single);

    static Event<const std::string&, LoadMode>& OnSceneLoaded() { return Get().onSceneLoaded; }

    /// The loader's share of a frame.
    void Advance();

private:
    void Activate(SceneLoad& load);

    std::map<std::string, SceneDefinition, std::less<>> definitions;
    std::deque<std::shared_ptr<SceneLoad>> queue;
    std::string activeName;
    Event<const std::string&, LoadMode> onSceneLoaded;
};

}  // namespace polvera
