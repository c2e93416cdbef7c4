#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace polvera {

/// How a surface takes the light. Each multiplies "_MainTex", "_Color" and the vertex colour.
///
/// Every shader reads these numbers:
///   "_Cutoff"     0  texels whose alpha is below it are holes: foliage, fences, crowds
///   "_TwoSided"   0  1 shows the back too, lit like the front. Blended, Additive and Smoke start at 1
///   "_DepthBias"  0  1, 2, ... wins over the surface that it lies on, and over lower biases: road paint, skid marks
///   "_Fog"        1  0 keeps it clear of the fog
///   "_Overlay"    0  1 draws a see-through surface over whatever is nearer: debug lines
/// Glossy, CarPaint and Glass read these too:
///   "_Smoothness"    0 is dull and 1 a mirror. Glossy starts at 0.7, the others at 1
///   "_Metallic"      1 tints the reflection and leaves no matt colour. CarPaint starts at 0.3, the others at 0
enum class Shader {
    /// Sun, sky and shadows, worked out at the vertices: scenery and everything else that is matt.
    Lit,
    /// Lit with a highlight and reflections: metal, plastic, a polished floor. For water, "_Ripple" (0, up to about 1)
    /// lets the texture's brightness tilt the surface.
    Glossy,
    /// Glossy under a clear coat. Three textures are projected onto it, each spanning the mesh's bounds before its
    /// slot's scale and offset, and not repeating: "_DecalLeft" and "_DecalRight" as seen from those sides (-x, +x),
    /// and "_DecalFront" as seen from above, with the nose (+z) at the bottom.
    CarPaint,
    /// See-through by the colour's alpha, with reflections.
    Glass,
    /// Lit, and glowing with its own colour times "_Intensity" (1) times the vertex alpha. With "_GlowThreshold" (0),
    /// only texels brighter than that glow. So walls, windows and lamps can share one material and one batch.
    Emissive,
    /// Takes no light, only fog: its colours reach the screen as they are.
    Unlit,
    /// Unlit and see-through: skid marks, lines, soft shadows.
    Blended,
    /// Adds to what lies behind: flames and flares.
    Additive,
    /// Blended and softly lit by sun and sky.
    Smoke,
};

/// A texture as a material uses it: sampled at uv * scale + offset.
struct TextureSlot {
    std::shared_ptr<Texture> texture;
    Vec2 scale{1};
    Vec2 offset;
};

/// A shader and the values of its named properties. One that is not set has the shader's default.
class Material {
public:
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kMainTexture = "_MainTex";

    using Value = std::variant<float, Color, TextureSlot>;

    Material(std::string name, Shader shader, Color color = kWhite, std::shared_ptr<Texture> texture = nullptr);

    std::string name;
    Shader shader;
    std::map<std::string, Value, std::less<>> properties;

    void Set(std::string_view property, Value value);
    /// T is float, Color or TextureSlot.
    template <typename T>
    T Get(std::string_view property, T fallback = {}) const {
        const auto found = properties.find(property);
        const T* value = found == properties.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }
    /// For changing a part of a slot in place. An empty one is made if there is none.
    TextureSlot& Slot(std::string_view property);
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace polvera
