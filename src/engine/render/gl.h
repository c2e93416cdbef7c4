#pragma once

// For the renderer's own sources only.

#include <GLES3/gl3.h>

#include <span>
#include <string>
#include <string_view>

#include "engine/render/gpu.h"

namespace polvera::gl {

GpuHandle NewBuffer();
GpuHandle NewVertexArray();
GpuHandle NewTexture();
/// Bound to the active unit, smoothly filtered, not repeating.
GpuHandle NewClampedTexture(GLenum kind);
GpuHandle NewFramebuffer();
GpuHandle NewRenderbuffer();

/// Compiles assets/shaders/NAME.glsl, once with VERTEX and once with FRAGMENT defined. The file may `#include` others
/// from that folder. A fault in it is a FatalError.
GpuHandle BuildProgram(std::string_view name, std::span<const std::string> defines = {});

}  // namespace polvera::gl
