#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/render/texture.h"

namespace polvera::art {

/// The colour at a texture coordinate: 0..1 from the bottom left.
using Pattern = std::function<Color(Vec2 uv)>;

/// Samples the pattern at the middle of each pixel.
Bitmap Generate(int width, int height, const Pattern& pattern);

/// The one texture of this name, which samples the pattern only when it is first drawn.
std::shared_ptr<Texture> GeneratedTexture(std::string_view name, int width, int height, Pattern pattern,
                                          TextureOptions options = {});

}  // namespace polvera::art
