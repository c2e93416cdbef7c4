#pragma once

#include <memory>

#include "engine/render/texture.h"

// Textures for the ground. Each tiles, has its natural colour, and looks right at about four metres a repeat.
namespace polvera::art {

std::shared_ptr<Texture> AsphaltTexture();
/// One slab, with a joint round it.
std::shared_ptr<Texture> ConcreteTexture();
std::shared_ptr<Texture> GrassTexture();

/// The same at half the width, for the cheapest picture.
std::shared_ptr<Texture> SmallAsphaltTexture();
std::shared_ptr<Texture> SmallConcreteTexture();
std::shared_ptr<Texture> SmallGrassTexture();

}  // namespace polvera::art
