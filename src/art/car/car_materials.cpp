/*
 * Builds the materials of a car body as a list indexed by CarPart. A small helper creates each
 * one, puts it in its part's slot and hands it back, so that smoothness, metal and glow can be set
 * on it afterwards. Only the paint's colour comes from the design.
 */
#include "art/car/car_body.h"
#include "art/car/car_shape.h"

namespace polvera::art {

std::vector<MaterialPtr> CarBodyMaterials(const CarDesign& design) {
    // Sized up front because `make` writes by index; a part without a call to it would stay null.
    std::vector<MaterialPtr> materials(kPartCount);
    const auto make = [&](CarPart part, const char* name, Shader shader, Color color) -> Material& {
        materials[part] = std::make_shared<Material>(name, shader, color);
        return *materials[part];
    };
    Material& paint = make(kPaint, "bodycolor", Shader::CarPaint, design.paint);
    paint.Set("_Smoothness", 0.92f);
    Material& glass = make(kGlass, "windows", Shader::Glass, Color::Hex(0x1C2A33, 0.58f));
    glass.Set("_Smoothness", 1.0f);
    // Unlit until the brakes light it: the game writes "_Intensity".
    Material& brake = make(kBrakeLamp, "brakelights", Shader::Emissive, Color::Hex(0xD0141C));
    brake.Set("_Intensity", 0.0f);
    Material& head = make(kHeadLamp, "headlights", Shader::Emissive, Color::Hex(0xF4F6FF));
    head.Set("_Intensity", 0.35f);
    Material& trim = make(kTrim, "trim", Shader::Glossy, Color::Hex(0x17181B));
    trim.Set("_Smoothness", 0.45f);
    Material& chrome = make(kChrome, "chrome", Shader::Glossy, Color::Hex(0xE4E6EA));
    chrome.Set("_Metallic", 1.0f);
    chrome.Set("_Smoothness", 0.95f);
    // These two set nothing further, so the returned reference is dropped.
    make(kInterior, "interior", Shader::Lit, kWhite);
    make(kWell, "wells", Shader::Lit, Color::Hex(0x0E0F11));
    Material& suit = make(kSuit, "suit", Shader::Glossy, kWhite);
    suit.Set("_Smoothness", 0.6f);
    return materials;
}

}  // namespace polvera::art
