#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/roster.h"
#include "engine/render/viewpoint.h"

namespace polvera {

class LodGroup;
class ReflectionProbe;

/// Base of everything that cameras draw. It is drawn while it is running.
class Renderer : public Rostered<Renderer> {
public:
    /// One for each part of the mesh. They may be shared with other renderers: see OwnMaterials.
    std::vector<MaterialPtr> materials;
    /// For the few things near the camera that move. The shadow reaches about a metre below them.
    bool castsShadow = false;
    /// Casts a shadow and is not seen itself.
    bool isShadowOnly = false;
    /// Without one it mirrors the sky.
    Ref<ReflectionProbe> probeAnchor;
    /// Set by the group.
    Ref<LodGroup> lodGroup;

    /// Swaps each shared material for this renderer's own copy, named with " (Instance)" behind, to change freely.
    const std::vector<MaterialPtr>& OwnMaterials();
    Material& OwnMaterial(std::size_t index = 0) { return *OwnMaterials().at(index); }

    /// The triangles to draw from this viewpoint, or null. Called only for frames that are drawn.
    virtual const Mesh* MeshFor(const Viewpoint& viewpoint) = 0;
    /// Whether those triangles are in world space rather than the object's.
    virtual bool IsInWorldSpace() const { return false; }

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
