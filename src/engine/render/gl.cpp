/*
 * Wraps raw OpenGL names in GpuHandles that delete them, and builds shader programs from text
 * assets. BuildProgram joins the defines and the expanded file into one body, compiles it once for
 * each stage and links the results; Check turns a failed step into a FatalError. The calls need a
 * current context.
 */
#include "engine/render/gl.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "engine/core/assets.h"
#include "engine/core/fatal_error.h"

namespace polvera {
namespace {

bool IsSoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString gives null on an error, and a string_view must not be built from null.
    const std::string_view renderer = name ? name : "";
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* each) { return renderer.find(each) != std::string_view::npos; });
}

bool HasExtension(std::string_view name) {
    const auto* names = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return names && std::string_view(names).find(name) != std::string_view::npos;
}

template <auto Generate, auto Delete>
GpuHandle NewObject() {
    GLuint id = 0;
    Generate(1, &id);
    // The deleter is a plain function pointer, so the lambda cannot capture; Delete reaches it as
    // a template argument instead.
    return {id, [](unsigned doomed) { Delete(1, &doomed); }};
}

std::string ShaderText(std::string_view file) {
    constexpr std::string_view kInclude = "#include \"";
    std::istringstream lines(Assets::ReadText(fmt::format("shaders/{}", file)));
    std::string text;
    for (std::string line; std::getline(lines, line); text += '\n') {
        const bool includes = line.starts_with(kInclude);
        // The directive must start its line and end it with the closing quote: `#include
        // "fog.glsl"` has 19 characters, so 8 are taken after the first 10.
        text += includes ? ShaderText(line.substr(kInclude.size(), line.size() - kInclude.size() - 1)) : line;
    }
    return text;
}

void Check(std::string_view name, GLuint id, GLenum status, decltype(glGetShaderiv) get,
           decltype(glGetShaderInfoLog) getLog) {
    GLint succeeded = GL_FALSE;
    get(id, status, &succeeded);
    if (succeeded) return;
    // Zeroed, so the text still ends if the driver writes no log.
    std::array<char, 512> log{};
    getLog(id, GLsizei(log.size()), nullptr, log.data());
    const std::string_view message = log.data();
    throw FatalError("assets/shaders/{}.glsl: {}", name, message.substr(0, message.find('\n')));
}

}  // namespace

// hasAnisotropy reads isSoftware, so the two members must stay declared in this order.
Gpu::Gpu()
    : isSoftware(IsSoftwareRenderer()),
      hasAnisotropy(!isSoftware && HasExtension("GL_EXT_texture_filter_anisotropic")) {}

GpuHandle gl::NewBuffer() {
    return NewObject<glGenBuffers, glDeleteBuffers>();
}

GpuHandle gl::NewVertexArray() {
    return NewObject<glGenVertexArrays, glDeleteVertexArrays>();
}

GpuHandle gl::NewTexture() {
    return NewObject<glGenTextures, glDeleteTextures>();
}

GpuHandle gl::NewClampedTexture(GLenum kind) {
    GpuHandle texture = NewTexture();
    glBindTexture(kind, texture.Id());
    // The default minifying filter expects mipmaps; a texture without them would be incomplete and
    // sample as black.
    glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R}) {
        glTexParameteri(kind, axis, GL_CLAMP_TO_EDGE);
    }
    return texture;
}

GpuHandle gl::NewFramebuffer() {
    return NewObject<glGenFramebuffers, glDeleteFramebuffers>();
}

GpuHandle gl::NewRenderbuffer() {
    return NewObject<glGenRenderbuffers, glDeleteRenderbuffers>();
}

GpuHandle gl::BuildProgram(std::string_view name, std::span<const std::string> defines) {
    std::string body;
    for (const std::string& define : defines) body += fmt::format("#define {}\n", define);
    body += ShaderText(fmt::format("{}.glsl", name));

    GpuHandle program(glCreateProgram(), glDeleteProgram);
    for (const auto& [kind, stage] : {std::pair{GL_VERTEX_SHADER, "VERTEX"}, {GL_FRAGMENT_SHADER, "FRAGMENT"}}) {
        // GLSL ES wants #version before anything else, so it goes ahead of the defines. Fragment
        // shaders have no default float precision.
        const std::string source = fmt::format("#version 300 es\nprecision highp float;\n#define {}\n{}", stage, body);
        const char* text = source.c_str();
        // Deleting an attached shader just marks it, so this handle may end with the iteration,
        // before the program is linked.
        const GpuHandle shader(glCreateShader(GLenum(kind)), glDeleteShader);
        glShaderSource(shader.Id(), 1, &text, nullptr);
        glCompileShader(shader.Id());
        Check(name, shader.Id(), GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
        glAttachShader(program.Id(), shader.Id());
    }
    glLinkProgram(program.Id());
    Check(name, program.Id(), GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    return program;
}

}  // namespace polvera
