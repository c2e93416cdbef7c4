/*
 * Keeps the device side of the pictures that cameras draw into, flat or cube. Textures and
 * framebuffers are made on first use: binding a flat target is enough to make its texture, while a
 * cube's is made by the first face drawn. Reading a flat target back goes through the same path as
 * drawing into it, then turns the pixels into an ordinary bitmap.
 */
#include "engine/render/render_target.h"

#include <bit>

#include "engine/render/gl.h"

namespace polvera {

void RenderTarget::Bind() {
    if (texture) return glBindTexture(GL_TEXTURE_2D, texture.Id());
    texture = gl::NewClampedTexture(GL_TEXTURE_2D);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Cleared a row at a time, so that a large target costs no picture's worth of zeros besides itself.
    const std::vector<Pixel> clear(std::size_t(width), Pixel{});
    for (int row = 0; row < height; ++row)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
}

void RenderTarget::BindForDrawing() {
    if (!framebuffer) {
        Bind();
        framebuffer = gl::NewFramebuffer();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
    glViewport(0, 0, width, height);
}

Bitmap RenderTarget::Read() {
    BindForDrawing();
    Bitmap picture(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // Back to the default framebuffer, so that later drawing does not land in this target.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (Pixel& p : picture.pixels) {
        // A fully transparent pixel has no colour to recover, and would divide by zero.
        if (p.a == 0) continue;
        // Undoes the premultiplying: 64 at alpha 128 becomes 127. A channel above its alpha, such
        // as 200 at 100, would give 510 and wrap in 8 bits without the limit.
        for (std::uint8_t* channel : {&p.r, &p.g, &p.b}) *channel = std::uint8_t(std::min(*channel * 255 / p.a, 255));
    }
    return picture.FlippedVertically();
}

void CubeTarget::Bind() {
    glBindTexture(GL_TEXTURE_CUBE_MAP, texture.Id());
    // Asked for here rather than after each face, so six faces drawn in a row cost one generation.
    if (std::exchange(hasStaleMipMaps, false)) glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
}

void CubeTarget::BindForDrawing(CubeFace face) {
    if (!texture) {
        texture = gl::NewClampedTexture(GL_TEXTURE_CUBE_MAP);
        const bool isSmooth = filterMode == FilterMode::Bilinear;
        // The storage is fixed once made, so the whole chain down to one pixel is counted now: an
        // edge of 128 has a bit width of 8, for levels 128 to 1.
        glTexStorage2D(GL_TEXTURE_CUBE_MAP, hasMipMaps ? GLsizei(std::bit_width(unsigned(size))) : 1, GL_RGBA8, size,
                       size);
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER,
                        hasMipMaps ? (isSmooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST)
                                   : (isSmooth ? GL_LINEAR : GL_NEAREST));
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, isSmooth ? GL_LINEAR : GL_NEAREST);
        framebuffer = gl::NewFramebuffer();
        drawnFaces = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + GLenum(face),
                           texture.Id(), 0);
    glViewport(0, 0, size, size);
    // One bit a face. Drawing a face again changes nothing, and all six make 63, which IsComplete
    // looks for.
    drawnFaces |= 1 << int(face);
    hasStaleMipMaps = hasMipMaps;
}

}  // namespace polvera
