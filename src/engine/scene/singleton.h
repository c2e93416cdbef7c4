#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

/// Base of a component T that the rest of the game reaches through `T::Instance`.
template <typename T, typename Base = Component>
class Singleton : public Base {
public:
    static inline Ref<T> Instance;

protected:
    /// The first to ask becomes the instance. Answers whether this one is it.
    bool BecomeInstance() {
        if (!Instance) Instance = static_cast<T*>(this);
        return Instance.Get() == this;
    }

    /// For the top of OnCreate: the first becomes the instance and survives scene loads; a later copy destroys its
    /// object at once, and the answer false tells it to do nothing more.
    [[nodiscard]] bool KeepAsInstance() {
        if (!BecomeInstance()) {
            this->object.DestroyNow();
            return false;
        }
        this->object.KeepAcrossScenes();
        return true;
    }
};

}  // namespace polvera
