#pragma once

#include <memory>

#include "engine/core/data_node.h"
#include "engine/render/material.h"

// A paint is a colour over a texture that gives it its finish. The body keeps its own clear coat, so the finish lives
// in the texture alone: flakes that catch the light, a pearl's slow drift of tint, the fine grain of a satin.
namespace polvera::art {

enum class PaintFinish { Solid, Metallic, Pearl, Satin };

/// From the data as {"finish": "Pearl", "shimmer": "#C8E4FF", "grain": 1.5}; every member may be left out.
struct PaintDesign {
    PaintFinish finish = PaintFinish::Solid;
    /// The tint that a pearl drifts into where the light plays on it: white is none.
    Color shimmer = Color::Hex(0xD6E6FF);
    /// How much finer than usual its flakes or grain are: 2 is half the size, 0.5 twice.
    float grain = 1;

    static PaintDesign FromData(const DataNode& data);
};

/// The texture under the colour, and how often it repeats across a body: u runs round the body's sections and v
/// along its length, both 0 to 1.
TextureSlot PaintFinishTexture(const PaintDesign& design);

/// The paint as a material: the car paint shader, the colour and the finish's texture.
MaterialPtr PaintMaterial(const PaintDesign& design, Color color);

}  // namespace polvera::art
