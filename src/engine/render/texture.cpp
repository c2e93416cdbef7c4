/*
 * Brings bitmaps to the device, and does so late. Painting waits until the pixels are needed, and
 * pasting only changes the bitmap and notes which rows are out of date. Bind then settles the
 * debt: it sends just those rows if the device's copy is otherwise good, or else uploads the whole
 * picture anew.
 */
#include "engine/render/texture.h"

#include "engine/render/gl.h"
#include "engine/render/quality.h"

namespace polvera {
namespace {

constexpr GLenum kMaxAnisotropy = 0x84FE;  // from EXT_texture_filter_anisotropic
constexpr int kUploadStripRows = 64;

void UseMipMaps() {
    glGenerateMipmap(GL_TEXTURE_2D);
    const Gpu& gpu = Gpu::Get();
    // A software renderer reads from one level instead of blending two, which takes half the
    // samples.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    gpu.isSoftware ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    if (gpu.hasAnisotropy) glTexParameterf(GL_TEXTURE_2D, kMaxAnisotropy, 4);
}

}  // namespace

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
    // The painter is taken out before it is called, so it runs once and whatever it captured is
    // freed.
    if (paint) bitmap = std::exchange(paint, nullptr)();
}

// Nothing here clips the patch, so it must lie within the bitmap.
void BitmapTexture::Paste(const Bitmap& patch, int x, int y) {
    EnsurePainted();
    for (int row = 0; row < patch.height; ++row) {
        std::copy_n(patch.pixels.begin() + row * patch.width, patch.width, &bitmap.At(x, y + row));
    }
    // The smaller levels would still show the old pixels, so the device's copy is dropped and the
    // next Bind makes them all again.
    if (options.hasMipMaps) handle = {};
    // One range covers every paste since the last Bind: rows 10 to 20 and 40 to 50 are sent as 10
    // to 50. An empty range starts at 0, which a plain minimum would wrongly keep.
    firstChangedRow = firstChangedRow < endOfChangedRows ? std::min(firstChangedRow, y) : y;
    endOfChangedRows = std::max(endOfChangedRows, y + patch.height);
}

void BitmapTexture::Bind() {
    EnsurePainted();
    // A changed texture limit also calls for a new upload.
    if (handle && uploadedHalvings == Halvings()) {
        glBindTexture(GL_TEXTURE_2D, handle.Id());
        for (int row = firstChangedRow; row < endOfChangedRows; ++row) {
            // Rows are sent only for textures without mip maps, which are never halved, so they
            // match the bitmap's one to one, upside down: row 0 of 100 goes to 99.
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, bitmap.height - 1 - row, bitmap.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                            &bitmap.At(0, row));
        }
    } else {
        Upload();
    }
    firstChangedRow = endOfChangedRows = 0;
}

int BitmapTexture::Halvings() const {
    return options.hasMipMaps ? Quality::Current().textureLimit : 0;
}

void BitmapTexture::Upload() {
    uploadedHalvings = Halvings();
    Bitmap halved;
    const Bitmap* image = &bitmap;
    for (int i = 0; i < uploadedHalvings; ++i) image = &(halved = image->Halved());

    // In strips flipped one at a time, bottom first as the device counts rows: no flipped copy of a large picture is
    // ever held, and few calls are made.
    handle = gl::NewClampedTexture(GL_TEXTURE_2D);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const auto width = std::size_t(image->width);
    std::vector<Pixel> strip(width * std::size_t(std::min(image->height, kUploadStripRows)));
    for (int bottom = 0; bottom < image->height; bottom += kUploadStripRows) {
        const int rows = std::min(kUploadStripRows, image->height - bottom);
        for (int row = 0; row < rows; ++row) {
            // A picture 100 rows high goes up in two strips: rows 99 to 36 at the bottom, then
            // rows 35 to 0 from row 64 up.
            const auto source = std::size_t(image->height - 1 - bottom - row) * width;
            std::copy_n(image->pixels.begin() + std::ptrdiff_t(source), width,
                        strip.begin() + std::ptrdiff_t(std::size_t(row) * width));
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, bottom, image->width, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
    }
    // Must follow the last strip, since the smaller levels are computed from the full one.
    if (options.hasMipMaps) UseMipMaps();
    if (!options.repeats) return;
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_REPEAT);
}

}  // namespace polvera
