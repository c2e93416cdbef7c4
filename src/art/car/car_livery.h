#pragma once

#include <memory>
#include <string>
#include <vector>

#include "art/car/car_design.h"
#include "engine/core/bounds.h"
#include "engine/render/texture.h"

// Liveries: the decals that the car paint shader lays over a body, each spanning the body's bounds. They have their
// own colours and cover only part of the paint, so a livery and a paint never change each other.
namespace polvera::art {

enum class LiveryStyle { None, Stripes, SideBand, Number, Works, Flames, Sponsors, Chevrons };

/// From the data as {"style": "Number", "colors": ["#F4F4F4", "#141414"], "number": 27, "sponsor": "VOLTRA"}.
struct LiveryDesign {
    LiveryStyle style = LiveryStyle::None;
    /// The main colour first, then an outline or accent.
    std::vector<Color> colors{Color::Hex(0xF4F4F4), Color::Hex(0x151518)};
    int number = 7;
    std::string sponsor = "VOLTRA";

    static LiveryDesign FromData(const DataNode& data);
};

/// The three decals of a livery on one car. Empty ones are null, and None has none.
struct LiveryDecals {
    std::shared_ptr<Texture> right, left, front;
};

/// `bounds` are the body mesh's: the decals span them.
LiveryDecals CarLivery(const LiveryDesign& livery, const CarDesign& car, const Bounds& bounds);

}  // namespace polvera::art
