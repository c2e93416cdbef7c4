#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

// Small pieces of a track scene that keep its scenery alive.
namespace polvera {

/// On a crowd board: steps its texture along every 0.2 s, so that the people on it seem to move.
class AudienceAnimate : public Component {
public:
    Ref<Renderer> quadRenderer;
    /// Of the texture's height, each step.
    float scrollDistance = 1;

private:
    void OnFirstFrame() override;
    Routine Animate();
};

/// On water: its texture flows along x.
class WaterAnimScript : public Component {
public:
    Ref<Renderer> quadRenderer;
    /// Of the texture's width, each second.
    float scrollSpeed = 0.04f;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// On a trigger: whatever drives into it shows `obj`, or hides it; a burst of particles hides again after `lifetime`.
class ObjectGroupTrigger : public Component {
public:
    Ref<SceneObject> obj;
    bool isOpen = true;
    bool isParticle = false;
    /// Seconds.
    float lifetime = 2;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace polvera
