#pragma once

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"

namespace polvera {

/// Base of a component T that is found in the scene on first use, or else made and kept across scenes.
template <typename T>
class SingletonNew : public Component {
public:
    /// Null once a T has been destroyed, so that nothing makes another while the game is closing.
    static T* Instance() {
        if (*applicationIsQuitting) {
            Log::Warning(
                "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
                TypeName(typeid(T)));
            return nullptr;
        }
        if (!instance) instance = FindOrCreate();
        return instance.Get();
    }

protected:
    void OnDestroy() override { *applicationIsQuitting = true; }

private:
    static T& FindOrCreate() {
        const std::vector<T*> found = FindComponents<T>();
        if (found.size() > 1) {
            Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopenning the scene might fix it.");
        }
        if (!found.empty()) return *found.front();

        SceneObject& holder = CreateObject(TypeName(typeid(T)));
        holder.KeepAcrossScenes();
        Log::Info("[Singleton] {0} is needed: the object '{0}' was created, and stays across scene loads.",
                  holder.name);
        return holder.Add<T>();
    }

    static inline Ref<T> instance;
    static inline PerRun<bool> applicationIsQuitting;
};

}  // namespace polvera
