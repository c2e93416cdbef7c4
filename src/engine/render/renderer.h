#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace polvera {

/// Where a picture is being taken from.
struct Viewpoint {
    Vec3 position;
    Quat rotation;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float aspect = 1;
};

/// Base of everything that cameras draw. It is drawn while it is running.
class Renderer : public Component {
public:
    /// One for each part of the mesh. They may be shared with other renderers: see OwnMaterials.
    std::vector<MaterialPtr> materials;
    bool castsShadow = false;

    /// Swaps each shared material for this renderer's own copy, named with " (Instance)" behind, to change freely.
    const std::vector<MaterialPtr>& OwnMaterials();
    Material& OwnMaterial(std::size_t index = 0) { return *OwnMaterials().at(index); }

    /// The triangles to draw from this viewpoint, or null. Called only for frames that are drawn.
    virtual const Mesh* MeshFor(const Viewpoint& viewpoint) = 0;
    /// Whether those triangles are in world space rather than the object's.
    virtual bool IsInWorldSpace() const { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<MaterialPtr> ownCopies;
};

class MeshRenderer : public Renderer {
public:
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::vector<MaterialPtr> meshMaterials) : mesh(std::move(mesh)) {
        materials = std::move(meshMaterials);
    }
    MeshRenderer(std::shared_ptr<Mesh> mesh, MaterialPtr material)
        : MeshRenderer(std::move(mesh), std::vector{std::move(material)}) {}

    /// May be shared with other renderers.
    std::shared_ptr<Mesh> mesh;

    const Mesh* MeshFor(const Viewpoint&) override { return mesh.get(); }
};

}  // namespace polvera
