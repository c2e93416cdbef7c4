#pragma once

#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"

namespace polvera {

/// Base of a kind of component whose running instances the renderer goes through.
template <typename T>
class Rostered : public Component {
public:
    /// In the order in which they were enabled.
    static const std::vector<T*>& Running() { return *running; }
    /// The one enabled last, or null.
    static T* Active() { return running->empty() ? nullptr : running->back(); }

protected:
    void OnEnable() override { running->push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(*running, static_cast<T*>(this)); }

private:
    static inline PerRun<std::vector<T*>> running;
};

}  // namespace polvera
