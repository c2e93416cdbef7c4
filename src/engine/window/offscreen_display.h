#pragma once

#include <memory>

namespace polvera {

/// A graphics device with no window and no display server, for scripts, tests and benchmarks.
class OffscreenDisplay {
public:
    /// Takes the screen's present size. Throws FatalError when there are no usable graphics.
    OffscreenDisplay();
    ~OffscreenDisplay();

    /// Returns when everything drawn so far is really finished.
    void Finish();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace polvera
