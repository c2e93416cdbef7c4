#pragma once

#include "engine/scene/scene_object.h"

// Corrections for screens that are at least twice as wide as high.
namespace polvera {

enum class TypeToCorrect { Background, Viewport };

/// Widens its rectangle, and moves a viewport left by half as much.
class WideScreenCamBackG : public Component {
public:
    explicit WideScreenCamBackG(TypeToCorrect typeToCorrect) : typeToCorrect(typeToCorrect) {}

private:
    void OnCreate() override;

    TypeToCorrect typeToCorrect;
};

/// Keeps its rectangle twice as wide as high.
class WideScreenCamCorrector : public Component {
private:
    void OnCreate() override;
};

}  // namespace polvera
