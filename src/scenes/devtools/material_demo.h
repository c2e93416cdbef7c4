#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/render/bitmap.h"
#include "engine/render/environment.h"
#include "engine/scene/component.h"

namespace polvera {

class Camera;
class Material;
class SceneBuilder;
class Slider;

/// A cloth-like material whose texture is worked out from named inputs: numbers, colours and a weave picture.
class ProceduralMaterial {
public:
    static constexpr int kTextureSize = 256;

    std::map<std::string, float> floats{{"Scale", 4}, {"Contrast", 1}, {"Wear", 0.3f}};
    std::map<std::string, Color> colors{{"Base", Color::Hex(0x1E3A6E)}, {"Thread", Color::Hex(0xE8C15A)}};
    std::map<std::string, std::shared_ptr<const Bitmap>> textures;
    /// 0 keeps every texture ever made.
    int cacheLimit = 8;
    bool usesEveryCore = false;
    std::shared_ptr<Material> material;
    int rebuilds = 0;

    /// Makes the texture again from the inputs, and puts it on the material.
    void RebuildTextures();
    Bitmap Paint() const;
};

/// The weave pictures that the demonstration offers.
std::vector<std::shared_ptr<const Bitmap>> MakeClothTextures();

/// Tries a procedural material on a ball: sliders for its numbers, a colour strip, weaves, skies, and the light.
class Manager : public Component {
public:
    std::shared_ptr<ProceduralMaterial> proceduralMat;
    std::vector<std::shared_ptr<const Bitmap>> clothTextures;
    std::vector<Ref<Slider>> sliders;
    Ref<Camera> mainCamera;
    Ref<Camera> skyboxCamera;
    Ref<SceneObject> directionalLight;
    std::vector<EnvironmentDef> skyBoxMaterials;
    Color solidBackground = Color::Hex(0x20232B);

    void ChangeSliderValues(SceneObject& slider);
    /// `across` is where the strip was pressed, 0 at its left end.
    void ChangeColor(SceneObject& picker, float across);
    /// "INPUT,INDEX".
    void ChangeCloth(const std::string& clothInfo);
    void ChangeSky(int index);
    /// The next of skyBoxMaterials, round and round.
    void NextSky();
    void SkyToggle();
    void MatchLightRotationToggle();
    void ResetScene();
    void Quit();

    /// The strip's colour at `across`: the hues from red round to red.
    static Color StripColor(float across);

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    int shownSky = 0;
};

void BuildMaterialDemo(SceneBuilder& scene);

}  // namespace polvera
