#include "engine/render/texture.h"

#include "engine/render/gl.h"

namespace polvera {

BitmapTexture::BitmapTexture(int width, int height, std::function<Bitmap()> paint, TextureOptions options)
    : paint(std::move(paint)), options(options) {
    bitmap.width = width;
    bitmap.height = height;
}

const Bitmap& BitmapTexture::Pixels() {
    EnsurePainted();
    return bitmap;
}

void BitmapTexture::EnsurePainted() {
    if (paint) bitmap = std::exchange(paint, nullptr)();
}

void BitmapTexture::Paste(const Bitmap& patch, int x, int y) {
    EnsurePainted();
    for (int row = 0; row < patch.height; ++row) {
        std::copy_n(patch.pixels.begin() + row * patch.width, patch.width, &bitmap.At(x, y + row));
    }
    if (options.hasMipMaps) handle = {};
    firstChangedRow = firstChangedRow < endOfChangedRows ? std::min(firstChangedRow, y) : y;
    endOfChangedRows = std::max(endOfChangedRows, y + patch.height);
}

void BitmapTexture::Bind() {
    EnsurePainted();
    if (handle) {
        glBindTexture(GL_TEXTURE_2D, handle.Id());
        for (int row = firstChangedRow; row < endOfChangedRows; ++row) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, bitmap.height - 1 - row, bitmap.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                            &bitmap.At(0, row));
        }
    } else {
        Upload();
    }
    firstChangedRow = endOfChangedRows = 0;
}

void BitmapTexture::Upload() {
    handle = gl::NewTexture();
    glBindTexture(GL_TEXTURE_2D, handle.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.FlippedVertically().pixels.data());
    if (options.hasMipMaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.hasMipMaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, options.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

}  // namespace polvera
