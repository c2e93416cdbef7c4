/*
 * Turns a DrawItem and its material into a shader variant, uniforms, textures and raster state,
 * then draws the mesh. Begin comes first for each picture: it uploads what all items share into
 * one uniform buffer and remembers the view, shadows and sky cube that the draws after it read.
 * DrawSolid decides whether an item needs the shadow, and DrawSeeThrough goes without; both end in
 * Draw. The Traits table supplies whatever depends on the Shader alone, and material properties
 * can override some of it.
 */
#include "engine/render/pipeline/surface_painter.h"

#include "engine/render/reflection_probe.h"

namespace polvera {
namespace {

/// What differs from one Shader to the next, and the defaults of its properties.
struct Traits {
    const char* file;
    const char* define;
    bool isSolid = false;
    bool takesLight = false;
    bool reflects = false;
    // A number rather than a bool, because it is the fallback for the material's own _TwoSided
    // number.
    float twoSided = 0;
    float smoothness = 1;
    float metallic = 0;
};

const Traits& TraitsOf(const DrawItem& item) {
    // Indexed by the Shader's value, so the rows must stay in that enum's order.
    static constexpr Traits kByShader[] = {
        {"matt", "LIT", true, true},
        {"glossy", "GLOSSY", true, true, true, 0, 0.7f},
        {"glossy", "CAR_PAINT", true, true, true, 0, 1, 0.3f},
        {"glossy", "GLASS", false, true, true},
        {"matt", "EMISSIVE", true, true},
        {"unlit", "SOLID", true},
        {.file = "unlit", .define = "BLENDED", .twoSided = 1},
        {.file = "unlit", .define = "ADDITIVE", .twoSided = 1},
        {.file = "smoke", .define = "SMOKE", .twoSided = 1},
    };
    return kByShader[int(item.material->shader)];
}

struct Decal {
    const char* property;
    const char* placement;
    TextureUnit unit;
};
constexpr Decal kDecals[] = {{"_DecalLeft", "uLeftPlacement", TextureUnit::DecalLeft},
                             {"_DecalRight", "uRightPlacement", TextureUnit::DecalRight},
                             {"_DecalFront", "uFrontPlacement", TextureUnit::DecalFront}};

bool HasDecals(const Material& material) {
    return material.shader == Shader::CarPaint && std::ranges::any_of(kDecals, [&](const Decal& decal) {
               return material.Get<TextureSlot>(decal.property).texture != nullptr;
           });
}

/// The block "View" of assets/shaders/surface.glsl, which says what each member holds.
struct ViewBlock {
    // Copied to the uniform buffer byte for byte, so order and types must match the shader's block
    // exactly.
    Mat4 toClip, toShadowMap;
    Vec4 eye, toSun, sunLight, skyLight, groundLight, fogColor, fogCurve, shadow, spotPlace, spotAim, spotLight;
};

/// With the shaders' gamma of 2.
Vec4 ToLight(Color color, float intensity) {
    // A channel of 0.5 becomes 0.25 of light, and at intensity 2 it gives 0.5. Alpha is dropped.
    return Vec4(Vec3(ToVec4(color * color)) * intensity, 0);
}

// The four numbers fit one formula for the share of a colour left at distance d: (x * d + y) *
// 2^(z * d + w * d * d). Linear fog from 10 to 60 gives x = -0.02 and y = 1.2, so the share is 1
// at 10 and 0 at 60. Without fog it is 1 everywhere.
Vec4 FogCurve(const Fog& fog) {
    constexpr float kToBase2 = std::numbers::log2e_v<float>;
    if (!fog.isOn) return {0, 1, 0, 0};
    if (fog.mode == FogMode::Exponential) return {0, 1, -fog.density * kToBase2, 0};
    if (fog.mode == FogMode::ExponentialSquared) return {0, 1, 0, -Square(fog.density) * kToBase2};
    // The floor keeps the divisions finite when the end is not beyond the start.
    const float span = std::max(fog.endDistance - fog.startDistance, 0.01f);
    return {-1 / span, fog.endDistance / span, 0, 0};
}

ViewBlock Describe(const View& view, const std::optional<Shadows>& shadows) {
    const EnvironmentDef& environment = view.environment;
    ViewBlock block{.toClip = view.toClip,
                    .eye = {view.viewpoint.position, 1},
                    .toSun = {view.ToSun(), 0},
                    .skyLight = ToLight(environment.skyLight, environment.exposure),
                    .groundLight = ToLight(environment.groundLight, environment.exposure),
                    .fogColor = ToVec4(environment.FogColor()),
                    .fogCurve = FogCurve(environment.fog)};
    // Lights and shadows that are absent leave their members at zero.
    if (view.sun) block.sunLight = ToLight(view.sun->color, view.sun->intensity * environment.exposure);
    if (shadows) {
        block.toShadowMap = shadows->toMap;
        block.shadow = {shadows->texelSize, 1.0f / ShadowMap::kSize, shadows->reach.min.y, 0};
    }
    if (const SpotLight* spot = view.spot) {
        block.spotPlace = {spot->transform.Position(), 1 / spot->range};
        // The cosine of half the cone: an angle of 60 degrees gives cos 30, about 0.866.
        block.spotAim = {spot->transform.Forward(), std::cos(Radians(spot->angle) / 2)};
        block.spotLight = ToLight(spot->color, spot->intensity * environment.exposure);
    }
    return block;
}

// Later settings win: _Overlay switches depth off even for solids, and a material's _TwoSided
// beats the one from Traits. See-through things test depth without writing it, so they do not hide
// what is drawn after them.
RasterState RasterStateOf(const DrawItem& item) {
    const Material& material = *item.material;
    const Traits& traits = TraitsOf(item);
    RasterState state{.depth = Depth::TestAndWrite, .depthBias = material.Get("_DepthBias", 0.0f)};
    if (!traits.isSolid) {
        state.blending = Blending::Premultiplied;
        state.depth = Depth::Test;
    }
    if (material.Get("_Overlay", 0.0f) != 0) state.depth = Depth::Ignore;
    // A mirroring transform reverses the winding of every triangle, so the outward side is then
    // the one that counts as the back.
    if (material.Get("_TwoSided", traits.twoSided) == 0)
        state.faces = Mirrors(*item.toWorld) ? Faces::Back : Faces::Front;
    return state;
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

}  // namespace

bool SurfacePainter::Reflects(const DrawItem& item) {
    return TraitsOf(item).reflects;
}

// Only the address of `newView` is kept, so it must outlive the draws that follow; the shadows are
// copied.
void SurfacePainter::Begin(const View& newView, const std::optional<Shadows>& newShadows, CubeTarget* sky) {
    view = &newView;
    shadows = newShadows;
    skyCube = sky;
    const ViewBlock block = Describe(newView, shadows);
    // This also binds the buffer to the general GL_UNIFORM_BUFFER target, which is where
    // glBufferData writes, so it has to come first.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBuffer.Id());
    glBufferData(GL_UNIFORM_BUFFER, sizeof(block), &block, GL_STREAM_DRAW);
}

void SurfacePainter::DrawSolid(const DrawItem& item) {
    const bool isShadowed = shadows && TraitsOf(item).takesLight && Overlap(item.bounds, shadows->reach);
    // A software renderer runs both sides of a branch, so a shader cannot skip the shadow where there is none. Wide
    // things are drawn twice instead: with the shadow in its rectangle, then plainly wherever depth still allows.
    if (!isShadowed || !Gpu::Get().isSoftware || Length(item.bounds.Size()) < Length(shadows->reach.Size())) {
        return Draw(item, isShadowed);
    }
    const Rect& pixels = shadows->pixels;
    // PixelsShowing has already rounded the rectangle to whole pixels and kept it within the
    // picture.
    glScissor(GLint(pixels.min.x), GLint(pixels.min.y), GLsizei(pixels.Width()), GLsizei(pixels.Height()));
    glEnable(GL_SCISSOR_TEST);
    Draw(item, true);
    glDisable(GL_SCISSOR_TEST);
    // The first pass has written its depth, and an equal depth fails a LESS test, so the shadowed
    // pixels stay as they are.
    Draw(item, false);
}

// Features that could not show are left out of the program: cut-outs and ripples need a main
// texture, highlights a sun that has them, and the spot an item whose box comes within its range.
// A new define here needs its uniforms set in Draw or its helpers.
Variant SurfacePainter::VariantFor(const DrawItem& item, bool isShadowed) const {
    const Material& material = *item.material;
    const Traits& traits = TraitsOf(item);
    const bool isTextured = material.Get<TextureSlot>(Material::kMainTexture).texture != nullptr;
    const SpotLight* spot = view->spot;
    return Variant(traits.file)
        .With(traits.define)
        .With("TEXTURE", isTextured)
        .With("CUTOUT", isTextured && material.Get("_Cutoff", 0.0f) > 0)
        // With the fog off its curve leaves every colour clear, so a scene without fog shares the programs of one
        // with it, and they are compiled and held once.
        .With("FOG", material.Get("_Fog", 1.0f) != 0)
        .With("SHADOW", isShadowed)
        .With("SPOT", traits.takesLight && spot && Distance(item.bounds, spot->transform.Position()) < spot->range)
        .With("HIGHLIGHT", traits.reflects && view->sun && view->sun->hasHighlights)
        .With("RIPPLE", traits.reflects && isTextured && material.Get("_Ripple", 0.0f) > 0)
        .With("DECALS", HasDecals(material));
}

void SurfacePainter::Draw(const DrawItem& item, bool isShadowed) {
    const Material& material = *item.material;
    Program& program = device.Use(VariantFor(item, isShadowed));
    program.Set("uToWorld", *item.toWorld);
    program.Set("uTurnNormal", NormalMatrix(*item.toWorld));
    program.Set("uColor", ToVec4(material.Get(Material::kColor, kWhite)));
    // Without a main texture neither uniform is set, and VariantFor leaves TEXTURE and CUTOUT out
    // as well.
    if (const auto slot = material.Get<TextureSlot>(Material::kMainTexture); slot.texture) {
        DrawDevice::Select(TextureUnit::Main);
        slot.texture->Bind();
        program.Set("uPlacement", Vec4(slot.scale, slot.offset));
        program.Set("uCutoff", material.Get("_Cutoff", 0.0f));
    }
    if (material.shader == Shader::Emissive) {
        program.Set("uIntensity", material.Get("_Intensity", 1.0f));
        program.Set("uGlowThreshold", material.Get("_GlowThreshold", 0.0f));
    }
    if (Reflects(item)) SetReflection(program, item);
    if (HasDecals(material)) SetDecals(program, item);
    const RasterState state = RasterStateOf(item);
    DrawDevice::Apply(state);
    // A software renderer shades every corner before it finds a back, where a graphics card does it for nothing.
    // Only a perspective sees the backs from a point, and they are left out only where one side is drawn.
    if (Gpu::Get().isSoftware && state.faces != Faces::Both && !view->viewpoint.orthographicSize) {
        // The eye is moved into the mesh's own space, so facing can be judged on untransformed
        // vertices.
        device.DrawFacing(*item.mesh, item.part, glm::inverse(*item.toWorld) * Vec4(view->viewpoint.position, 1));
    } else {
        device.Draw(*item.mesh, item.part);
    }
}

void SurfacePainter::SetReflection(Program& program, const DrawItem& item) {
    const ReflectionProbe* probe = item.renderer->probeAnchor.Get();
    const bool hasOwnCube = probe && probe->IsRunning() && probe->texture && probe->texture->IsComplete();
    // An anchor whose probe is stopped or whose cube is incomplete falls back to the sky, so
    // `skyCube` must be set for such items.
    CubeTarget& cube = hasOwnCube ? *probe->texture : *skyCube;
    DrawDevice::Select(TextureUnit::Surroundings);
    cube.Bind();

    const Material& material = *item.material;
    const float smoothness = Clamp01(material.Get("_Smoothness", TraitsOf(item).smoothness));
    program.Set("uSmoothness", smoothness);
    // Full smoothness gives 0 and none gives the mip level two texels wide. For a cube of 128 that
    // is 7 - 1 = 6, so a smoothness of 0.7 gives 0.3 * 6 = 1.8.
    program.Set("uBlur", (1 - smoothness) * (std::log2(float(cube.size)) - 1));
    program.Set("uMetallic", material.Get("_Metallic", TraitsOf(item).metallic));
    program.Set("uRipple", material.Get("_Ripple", 0.0f));
}

void SurfacePainter::SetDecals(Program& program, const DrawItem& item) {
    const Bounds& box = item.mesh->GetBounds();
    // The minimum keeps a mesh that is flat along one axis from dividing by zero.
    const Vec3 size = glm::max(box.Size(), 1e-4f);
    // Takes the mesh's box to 0..1 on each axis: from -2 to 2 the scale is 0.25 and the offset
    // 0.5.
    program.Set("uToUnitBox", Compose(-box.min / size, {}, 1.0f / size));
    for (const Decal& decal : kDecals) {
        const auto slot = item.material->Get<TextureSlot>(decal.property);
        // An empty slot gets the blank texture, or its unit would still hold the decal of an
        // earlier item.
        DrawDevice::Select(decal.unit);
        (slot.texture ? *slot.texture : noDecal).Bind();
        program.Set(decal.placement, Vec4(slot.scale, slot.offset));
    }
}

}  // namespace polvera
