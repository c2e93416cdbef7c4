#pragma once

#include <functional>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/gpu.h"

namespace polvera {

/// Something a shader can sample. Texture coordinates run from the bottom left.
class Texture {
public:
    virtual ~Texture() = default;

    virtual Vec2 Size() const = 0;
    /// For the renderer: brings the device's copy up to date and binds it to the active unit.
    virtual void Bind() = 0;
};

struct TextureOptions {
    bool repeats = true;
    /// Textures with mip maps are also the ones that the quality's texture limit shrinks.
    bool hasMipMaps = true;
};

class BitmapTexture : public Texture {
public:
    explicit BitmapTexture(Bitmap bitmap, TextureOptions options = {}) : bitmap(std::move(bitmap)), options(options) {}
    /// `paint` makes a bitmap of this size when the pixels are first needed, so a run that never draws never pays.
    BitmapTexture(int width, int height, std::function<Bitmap()> paint, TextureOptions options = {});

    const Bitmap& Pixels();
    /// Overwrites a region, counted from the top left.
    void Paste(const Bitmap& patch, int x, int y);

    Vec2 Size() const override { return {bitmap.width, bitmap.height}; }
    void Bind() override;

private:
    int Halvings() const;
    void EnsurePainted();
    void Upload();

    Bitmap bitmap;
    std::function<Bitmap()> paint;
    TextureOptions options;
    GpuHandle handle;
    int uploadedHalvings = 0;
    int firstChangedRow = 0;
    int endOfChangedRows = 0;
};

}  // namespace polvera
