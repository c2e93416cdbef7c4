#include "engine/render/graphics.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/screen.h"
#include "engine/render/gl.h"

namespace polvera {

void Graphics::Draw(std::span<const FlatLayer> interface) {
    stats = {};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::Width(), Screen::Height());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const FlatLayer& layer : interface) {
        if (!layer.placement) DrawFlat(layer, glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y));
    }
}

Bitmap Graphics::ReadScreen() {
    Bitmap screen(Screen::Width(), Screen::Height());
    glReadPixels(0, 0, screen.width, screen.height, GL_RGBA, GL_UNSIGNED_BYTE, screen.pixels.data());
    for (Pixel& pixel : screen.pixels) pixel.a = 255;
    return screen.FlippedVertically();
}

void Graphics::DrawFlat(const FlatLayer& layer, const Mat4& toClip) {
    if (!flatProgram) flatProgram = gl::BuildProgram("flat");
    glUseProgram(flatProgram.Id());
    glUniformMatrix4fv(glGetUniformLocation(flatProgram.Id(), "uToClip"), 1, GL_FALSE, &toClip[0][0]);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    for (std::size_t part = 0; part < layer.textures.size(); ++part) {
        layer.textures[part]->Bind();
        layer.mesh.Draw(part);
        ++stats.drawCalls;
    }
    stats.triangles += layer.mesh.TriangleCount();
}

}  // namespace polvera
