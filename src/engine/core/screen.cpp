/*
 * Holds the display size, which a reset returns to 1280 by 720.
 */
#include "engine/core/screen.h"

#include "engine/core/per_run.h"

namespace polvera {
namespace {

struct Display {
    int width = 1280;
    int height = 720;
};
PerRun<Display> display;

}  // namespace

int Screen::Width() {
    return display->width;
}

int Screen::Height() {
    return display->height;
}

// Neither side goes below 1, so an aspect ratio never divides by zero.
void Screen::Resize(int width, int height) {
    *display = {std::max(width, 1), std::max(height, 1)};
}

}  // namespace polvera
