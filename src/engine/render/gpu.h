#pragma once

#include <string>
#include <utility>

#include "engine/core/lifetime.h"
#include "engine/core/per_run.h"

namespace polvera {

/// The graphics device: exists while an OpenGL ES 3.0 context is current. Meshes, textures and shaders live in memory
/// and reach the device when first drawn, so a run that never draws never needs one.
class Gpu : public Service<Gpu>, public Tracked {
public:
    Gpu();

    /// Whether the processor does the drawing, which changes what is cheap.
    const bool isSoftware;
    /// Whether it can afford to keep textures sharp at a slant.
    const bool hasAnisotropy;
};

/// Owns one object on the graphics device. It reads as empty once the device that made it is gone.
class GpuHandle {
public:
    using Deleter = void (*)(unsigned);

    GpuHandle() = default;
    GpuHandle(unsigned id, Deleter deleter) : id(id), deleter(deleter), device(Gpu::Get().GetLifetime()) {}
    /// A copy of something that has been drawn makes its own upload.
    GpuHandle(const GpuHandle&) {}
    GpuHandle(GpuHandle&& other) noexcept { Swap(other); }
    GpuHandle& operator=(GpuHandle other) noexcept {
        Swap(other);
        return *this;
    }
    ~GpuHandle() {
        if (*this) deleter(id);
    }

    explicit operator bool() const { return device.IsAlive(); }
    unsigned Id() const { return id; }

private:
    void Swap(GpuHandle& other) {
        std::swap(id, other.id);
        std::swap(deleter, other.deleter);
        std::swap(device, other.device);
    }

    unsigned id = 0;
    Deleter deleter = nullptr;
    Lifetime device;
};

}  // namespace polvera
