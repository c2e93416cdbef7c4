/*
 * Wraps the OpenGL state that drawing passes share. DrawDevice::Use finds or compiles a shader
 * variant and makes it current; the caller then sets its uniforms, applies a raster state and
 * draws. The draw methods also keep the statistics.
 */
#include "engine/render/pipeline/device.h"

namespace polvera {
namespace {

/// In the order of TextureUnit.
constexpr const char* kSamplers[] = {"uTexture",    "uSurroundings", "uShadowMap", "uDecalLeft",
                                     "uDecalRight", "uDecalFront",   "uGrading"};

void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

}  // namespace

Program::Program(std::string_view name, std::span<const std::string> defines)
    : handle(gl::BuildProgram(name, defines)) {
    // Sampler uniforms belong to the program in use, so it is bound first. They are set once, as
    // the units stay fixed, and OpenGL ignores the location -1 of a sampler the shader lacks.
    Use();
    GLint unit = 0;
    for (const char* sampler : kSamplers) glUniform1i(glGetUniformLocation(handle.Id(), sampler), unit++);
}

GLint Program::Locate(const char* name) {
    for (const auto& [known, location] : locations) {
        // Compares addresses, not text. An equal name at another address merely gets a second
        // entry.
        if (known == name) return location;
    }
    return locations.emplace_back(name, glGetUniformLocation(handle.Id(), name)).second;
}

DrawDevice::DrawDevice() {
    // One clockwise triangle reaching to 3 covers the whole square from -1 to 1, without a
    // diagonal seam.
    cover.vertices = {{.position = {-1, -1, 0}}, {.position = {-1, 3, 0}}, {.position = {3, -1, 0}}};
    cover.parts = {{0, 1, 2}};
    glFrontFace(GL_CW);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Program& DrawDevice::Use(const Variant& variant) {
    // The key is the ordered list of names, so the same defines in another order compile again.
    // Map nodes stay put, so returned references survive later insertions.
    auto found = programs.find(variant.names);
    if (found == programs.end()) {
        const std::vector<std::string> defines(variant.names.begin() + 1, variant.names.end());
        found = programs.try_emplace(variant.names, variant.names.front(), defines).first;
    }
    found->second.Use();
    return found->second;
}

void DrawDevice::Apply(const RasterState& state) {
    Switch(GL_BLEND, state.blending != Blending::Off);
    Switch(GL_DEPTH_TEST, state.depth != Depth::Ignore);
    glDepthMask(state.depth != Depth::Test);
    Switch(GL_CULL_FACE, state.faces != Faces::Both);
    // OpenGL is told which side to drop, hence the opposite of the side to be shown.
    glCullFace(state.faces == Faces::Back ? GL_FRONT : GL_BACK);
    Switch(GL_POLYGON_OFFSET_FILL, state.depthBias != 0);
    // Negative offsets pull depth nearer: a bias of 1 gives -1 and -4.
    glPolygonOffset(-state.depthBias, -4 * state.depthBias);
}

void DrawDevice::Draw(const Mesh& mesh, std::size_t part) {
    mesh.Draw(part);
    ++stats.drawCalls;
    stats.triangles += int(mesh.parts[part].size() / 3);
}

void DrawDevice::DrawFacing(const Mesh& mesh, std::size_t part, Vec3 eye) {
    const int drawn = mesh.DrawFacing(part, eye);
    ++stats.drawCalls;
    stats.triangles += drawn;
    stats.culledTriangles += int(mesh.parts[part].size() / 3) - drawn;
}

void DrawDevice::Fill() {
    Apply({});
    Draw(cover, 0);
}

}  // namespace polvera
