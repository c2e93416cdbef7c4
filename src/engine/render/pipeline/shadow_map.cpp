#include "engine/render/pipeline/shadow_map.h"

namespace polvera {
namespace {

constexpr float kFinestTexel = 0.022f;  // metres
/// How far below the lowest caster a shadow still falls, in metres.
constexpr float kDrop = 1;
/// The sine of the lowest sun whose shadows are followed to their end.
constexpr float kLowestSun = 0.08f;

/// The corners of the casters' boxes, and of the shadows that those would throw.
std::vector<Vec3> Outline(std::span<const DrawItem> casters, Vec3 toSun) {
    Bounds all;
    for (const DrawItem& caster : casters) all.Include(caster.bounds);

    std::vector<Vec3> points;
    const Renderer* last = nullptr;
    for (const DrawItem& caster : casters) {
        if (std::exchange(last, caster.renderer) == caster.renderer) continue;
        const Bounds& box = caster.mesh->GetBounds();
        for (int i = 0; i < 8; ++i) {
            const Vec3 corner = *caster.toWorld * Vec4(box.min + box.Size() * Vec3(i & 1, i >> 1 & 1, i >> 2), 1);
            const float length = (corner.y - all.min.y + kDrop) / std::max(toSun.y, kLowestSun);
            points.insert(points.end(), {corner, corner - toSun * length});
        }
    }
    return points;
}

Rect PixelsShowing(std::span<const Vec3> points, const View& view) {
    constexpr float kNearest = 0.01f;
    constexpr float kSoftEdge = 12;  // pixels
    std::vector<Vec4> ahead, behind;
    for (const Vec3& point : points) {
        const Vec4 clip = view.toClip * Vec4(point, 1);
        (clip.w > kNearest ? ahead : behind).push_back(clip);
    }
    Bounds seen;
    for (const Vec4& a : ahead) {
        seen.Include(Vec3(a) / a.w);
        for (const Vec4& b : behind) seen.Include(Vec3(Lerp(a, b, InverseLerp(a.w, b.w, kNearest))) / kNearest);
    }
    if (seen.IsEmpty()) return {};
    const Vec2 size = view.size;
    const auto toPixel = [&](Vec3 point) { return glm::round((Vec2(point) + 1.0f) * 0.5f * size); };
    return Rect{toPixel(seen.min) - kSoftEdge, toPixel(seen.max) + kSoftEdge}.Intersection({{}, size});
}

/// Texels keep their size and their places in the world while the casters move, so that edges do not crawl.
Shadows Fit(std::span<const Vec3> outline, const View& view) {
    constexpr float kBorder = 8;  // texels left clear, since whatever lies beyond the map reads its edge
    const Mat4 toSunSpace = Compose({}, Inverse(view.sun->transform.Rotation()));
    Bounds box, reach;
    for (const Vec3& point : outline) {
        box.Include(Vec3(toSunSpace * Vec4(point, 1)));
        reach.Include(point);
    }
    float texel = kFinestTexel;
    while (std::max(box.Size().x, box.Size().y) > texel * (ShadowMap::kSize - 2 * kBorder)) texel *= 1.5f;

    const Vec3 corner((glm::floor(Vec2(box.min) / texel) - kBorder) * texel, box.min.z - 1);
    const Vec3 size(Vec2(texel * ShadowMap::kSize), box.Size().z + 2);
    return {Compose(-corner / size, {}, 1.0f / size) * toSunSpace, texel, reach, PixelsShowing(outline, view)};
}

}  // namespace

ShadowMap::ShadowMap(DrawDevice& device) : device(device), framebuffer(gl::NewFramebuffer()) {
    DrawDevice::Select(TextureUnit::Shadow);
    texture = gl::NewClampedTexture(GL_TEXTURE_2D);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kSize, kSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.Id(), 0);
}

std::optional<Shadows> ShadowMap::Draw(const View& view, std::span<const DrawItem> casters) {
    if (casters.empty()) return {};
    const Shadows shadows = Fit(Outline(casters, view.ToSun()), view);
    if (shadows.pixels.IsEmpty()) return {};

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, kSize, kSize);
    DrawDevice::Apply({.depth = Depth::TestAndWrite, .faces = Faces::Front, .depthBias = -2});
    glClear(GL_DEPTH_BUFFER_BIT);
    Program& program = device.Use({"shadow"});
    const Mat4 toClip = Compose(Vec3(-1), {}, Vec3(2)) * shadows.toMap;
    // The sun sees only the faces turned to it; a software renderer is spared the others before it shades them.
    constexpr float kSunDistance = 10'000;  // metres: far enough that its rays are as good as parallel
    const Vec3 sun = shadows.reach.Center() + view.ToSun() * kSunDistance;
    for (const DrawItem& caster : casters) {
        program.Set("uToClip", toClip * *caster.toWorld);
        if (Gpu::Get().isSoftware) {
            device.DrawFacing(*caster.mesh, caster.part, glm::inverse(*caster.toWorld) * Vec4(sun, 1));
        } else {
            device.Draw(*caster.mesh, caster.part);
        }
    }
    DrawDevice::Select(TextureUnit::Shadow);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    return shadows;
}

}  // namespace polvera
