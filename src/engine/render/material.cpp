/*
 * Stores properties by name; setting one again replaces its value and its type.
 */
#include "engine/render/material.h"

namespace polvera {

Material::Material(std::string name, Shader shader, Color color, std::shared_ptr<Texture> texture)
    : name(std::move(name)), shader(shader) {
    Set(kColor, color);
    if (texture) Set(kMainTexture, TextureSlot{std::move(texture)});
}

void Material::Set(std::string_view property, Value value) {
    properties.insert_or_assign(std::string(property), std::move(value));
}

TextureSlot& Material::Slot(std::string_view property) {
    // try_emplace leaves an existing slot alone. A property that holds a float or a Color makes
    // std::get throw.
    return std::get<TextureSlot>(properties.try_emplace(std::string(property), TextureSlot{}).first->second);
}

}  // namespace polvera
