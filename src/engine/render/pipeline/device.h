#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/graphics.h"

namespace polvera {

/// Where each sampler that the shaders declare reads from.
enum class TextureUnit { Main, Surroundings, Shadow, DecalLeft, DecalRight, DecalFront, Grading };

/// A compiled shader. Uniforms that it does not use may be set all the same.
class Program {
public:
    Program(std::string_view name, std::span<const std::string> defines);

    void Use() const { glUseProgram(handle.Id()); }

    // Names are string literals.
    void Set(const char* name, float value) { glUniform1f(Locate(name), value); }
    void Set(const char* name, Vec4 value) { glUniform4fv(Locate(name), 1, &value.x); }
    void Set(const char* name, const glm::mat3& value) { glUniformMatrix3fv(Locate(name), 1, GL_FALSE, &value[0].x); }
    void Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x); }

private:
    GLint Locate(const char* name);

    GpuHandle handle;
    std::vector<std::pair<const char*, GLint>> locations;
};

enum class Blending { Off, Premultiplied };
enum class Depth { Ignore, Test, TestAndWrite };
enum class Faces { Both, Front, Back };

struct RasterState {
    Blending blending = Blending::Off;
    Depth depth = Depth::Ignore;
    Faces faces = Faces::Both;
    /// Positive is towards the viewer.
    float depthBias = 0;
};

/// A choice of a shader's `#ifdef` branches. Its names must be string literals.
struct Variant {
    Variant(std::string_view shader) : names{shader} {}
    Variant& With(std::string_view define, bool isWanted = true) {
        if (isWanted) names.push_back(define);
        return *this;
    }

    std::vector<std::string_view> names;
};

/// What the passes share: the compiled shaders, the raster state, and the count of what is drawn.
class DrawDevice {
public:
    DrawDevice();

    /// Compiles the variant when it is first asked for.
    Program& Use(const Variant& variant);
    static void Apply(const RasterState& state);
    static void Select(TextureUnit unit) { glActiveTexture(GL_TEXTURE0 + GLenum(unit)); }

    void Draw(const Mesh& mesh, std::size_t part);
    /// Leaves out the mesh's clusters that face away from the eye, in the mesh's space.
    void DrawFacing(const Mesh& mesh, std::size_t part, Vec3 eye);
    /// Runs the program in use on every pixel of the viewport.
    void Fill();

    DrawStats stats;

private:
    std::map<std::vector<std::string_view>, Program> programs;
    Mesh cover;
};

inline Vec4 ToVec4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace polvera
