#pragma once

#include <functional>

#include "engine/core/resources.h"
#include "engine/render/renderer.h"

namespace polvera {

/// Makes its mesh when it is first drawn, so a run that never draws never pays. The mesh is shared under `path`.
class LazyMeshRenderer : public Renderer {
public:
    LazyMeshRenderer(std::string path, std::function<Mesh()> make, std::vector<MaterialPtr> meshMaterials)
        : path(std::move(path)), make(std::move(make)) {
        materials = std::move(meshMaterials);
    }

    const Mesh* MeshFor(const Viewpoint&) override {
        if (!mesh) mesh = Resources::Shared<Mesh>(path, make);
        return mesh.get();
    }

private:
    std::string path;
    std::function<Mesh()> make;
    std::shared_ptr<Mesh> mesh;
};

}  // namespace polvera
