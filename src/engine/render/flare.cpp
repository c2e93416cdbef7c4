/*
 * Builds one billboard anew for the asking viewpoint, moved `pull` metres towards it; brightness
 * scales the alpha from 0 but the radius from a quarter of size.
 */
#include "engine/render/flare.h"

#include "engine/render/billboards.h"

namespace polvera {

const Mesh* Flare::MeshFor(const Viewpoint& viewpoint) {
    constexpr float kNearFade = 0.3f;
    Billboards billboards(viewpoint, kNearFade);
    billboards.Add({.center = MoveTowards(transform.Position(), viewpoint.position, pull),
                    .radius = size / 2 * Lerp(0.5f, 1, brightness),
                    .color = color.WithAlpha(color.a * brightness)});
    return billboards.Build(mesh);
}

}  // namespace polvera
