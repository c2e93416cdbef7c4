#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace polvera {

/// How a surface takes the light. Each multiplies "_MainTex", "_Color" and the vertex colour.
enum class Shader {
    Lit,       ///< sun, sky and shadows: scenery and everything else that is matt
    Glossy,    ///< Lit with a highlight and reflections: metal, plastic, a polished floor
    CarPaint,  ///< Glossy under a clear coat, with "_DecalLeft", "_DecalRight" and "_DecalFront"
    Glass,     ///< see-through by the colour's alpha, with reflections
    Emissive,  ///< Lit, and glowing with its own colour times "_Intensity"
    Unlit,     ///< takes no light, only fog
    Blended,   ///< Unlit and see-through: skid marks, lines, soft shadows
    Additive,  ///< adds to what lies behind: flames and flares
    Smoke,     ///< Blended and softly lit by sun and sky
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
