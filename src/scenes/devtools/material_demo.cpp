/*
 * Paints a cloth texture on the CPU from named numbers, colours and a weave picture, and builds
 * the scene where those inputs can be changed by hand. Controls find their input by name: a slider
 * or colour strip is named after its key in the ProceduralMaterial's maps, and Manager looks that
 * key up, writes the new value and calls RebuildTextures. Each such change paints the whole
 * picture again and puts a fresh texture on the ball's material. BuildMaterialDemo has to fill the
 * Manager before AddControls runs, because the controls are made by walking its maps and weaves.
 */
#include "scenes/devtools/material_demo.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "art/mesh/shapes.h"
#include "art/noise.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "scenes/kit/kit.h"

namespace polvera {
namespace {

using namespace kit;

// Blends linearly without clamping t, and the result is opaque whatever the alpha of a and b.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

/// A weave: the brightness of the thread at each point of one repeat.
std::shared_ptr<const Bitmap> Weave(int size, int over, int under, float shift) {
    // Red, green and blue hold the thread's brightness, and alpha tells which set of threads lies
    // on top: 255 for the warp, 0 for the other. Paint reads both, so alpha here is not
    // transparency.
    auto weave = std::make_shared<Bitmap>(size, size);
    const int period = over + under;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int row = y * period / size, column = x * period / size;
            // Each row moves the pattern by `shift` columns. With over 2, under 2 and shift 1, row
            // 0 has the warp on top in columns 0 and 1, and row 1 in columns 0 and 3, which gives
            // a diagonal. With shift 0 all rows are alike and the weave becomes upright stripes.
            const bool isWarp = (column + int(std::lround(row * shift))) % period < over;
            // The place across the thread on top, from 0 to just under 1: the warp is measured
            // along x, the other threads along y. The sine then makes the thread round, 0.55 at
            // its edges and 1 at its middle.
            const float across = std::fmod(float(isWarp ? x : y) * period / size, 1.0f);
            const float thread = 0.55f + 0.45f * std::sin(across * 3.14159265f);
            const std::uint8_t value = std::uint8_t(std::clamp(thread, 0.0f, 1.0f) * 255);
            weave->At(x, y) = {value, value, value, std::uint8_t(isWarp ? 255 : 0)};
        }
    }
    return weave;
}

}  // namespace

// The order matters: ChangeCloth picks by index, and the first weave is the one the scene starts
// with. At 64 pixels a repeat, the periods of 2, 4, 4 and 8 threads divide evenly, into threads
// 32, 16, 16 and 8 pixels wide.
std::vector<std::shared_ptr<const Bitmap>> MakeClothTextures() {
    return {Weave(64, 1, 1, 1), Weave(64, 2, 2, 1), Weave(64, 3, 1, 1), Weave(64, 4, 4, 0)};
}

Bitmap ProceduralMaterial::Paint() const {
    // The named inputs must exist, as at() throws for a missing one. The lower limits keep a
    // slider at 0 from stretching a single weave pixel over the picture or flattening all the
    // shading.
    const float scale = std::max(0.5f, floats.at("Scale")), contrast = std::max(0.1f, floats.at("Contrast"));
    const float wear = Clamp01(floats.at("Wear"));
    const Color base = colors.at("Base"), thread = colors.at("Thread");
    const auto found = textures.find("Pattern");
    // Without a weave, or with a null one, the loop keeps its middle values of 0.5, and the cloth
    // is an even blend of both colours.
    const Bitmap* pattern = found != textures.end() && found->second ? found->second.get() : nullptr;
    Bitmap picture(kTextureSize, kTextureSize);
    for (int y = 0; y < kTextureSize; ++y) {
        for (int x = 0; x < kTextureSize; ++x) {
            const Vec2 uv(float(x) / kTextureSize, float(y) / kTextureSize);
            float shade = 0.5f, threadShare = 0.5f;
            if (pattern) {
                // Scale is the number of repeats across the picture, and the remainder wraps each
                // one. At scale 4 with a weave 64 wide, x = 100 gives 100 % 64 = 36.
                const int px = int(uv.x * scale * pattern->width) % pattern->width;
                const int py = int(uv.y * scale * pattern->height) % pattern->height;
                const Pixel at = pattern->At(px, py);
                shade = at.r / 255.0f;
                threadShare = at.a / 255.0f;
            }
            // A contrast above 1 deepens the gaps and leaves the bright middle of a thread alone:
            // at 3, a shade of 0.55 falls to about 0.17 while 1 stays 1.
            shade = std::pow(shade, contrast);
            // The wear is mixed in after the shading, so a rubbed spot loses the relief of the
            // threads as well as their colour. At wear 0 the cloth is left as it is.
            const float rub = art::FractalNoise(uv * 6.0f, 3, 7, 6) * wear;
            const Color colour = Mix(base, thread, threadShare);
            picture.At(x, y) =
                Pixel::From(Mix({colour.r * shade, colour.g * shade, colour.b * shade, 1}, Color::Hex(0xD8D2C4), rub));
        }
    }
    return picture;
}

// The count goes up even when there is no material to paint for. Otherwise the slot gets a new
// texture object each time, and the old one is not written to.
void ProceduralMaterial::RebuildTextures() {
    ++rebuilds;
    if (!material) return;
    material->Slot(Material::kMainTexture).texture = std::make_shared<BitmapTexture>(Paint());
}

// The manager

void Manager::OnCreate() {
    if (!proceduralMat) return;
    proceduralMat->cacheLimit = 0;
    proceduralMat->usesEveryCore = true;
}

// Brings the sliders, which were made at 0, to the material's starting numbers. They are set
// without notice so that ChangeSliderValues does not repaint for each one; the single rebuild at
// the end also gives the ball its first texture.
void Manager::OnFirstFrame() {
    if (!proceduralMat) return;
    for (const Ref<Slider>& slider : sliders) {
        if (!slider) continue;
        const auto value = proceduralMat->floats.find(slider->object.name);
        if (value != proceduralMat->floats.end()) slider->SetValueWithoutNotify(value->second);
    }
    proceduralMat->RebuildTextures();
}

void Manager::ChangeSliderValues(SceneObject& slider) {
    auto* control = slider.Find<Slider>();
    // The check for the name comes before the write because operator[] on the map would otherwise
    // add an input that Paint never reads.
    if (!proceduralMat || !control || !proceduralMat->floats.contains(slider.name)) return;
    proceduralMat->floats[slider.name] = control->Value();
    proceduralMat->RebuildTextures();
}

// Splits the strip into six equal parts, and in each part one channel rises or falls while the
// other two stay put. For 0.25 the hue is 1.5, so part 1 with rising 0.5 gives {0.5, 1, 0}.
Color Manager::StripColor(float across) {
    const float hue = Clamp01(across) * 6;
    const float rising = hue - std::floor(hue);
    switch (std::min(int(hue), 5)) {
        case 0: return {1, rising, 0, 1};
        case 1: return {1 - rising, 1, 0, 1};
        case 2: return {0, 1, rising, 1};
        case 3: return {0, 1 - rising, 1, 1};
        case 4: return {rising, 0, 1, 1};
        default: return {1, 0, 1 - rising, 1};
    }
}

void Manager::ChangeColor(SceneObject& picker, float across) {
    if (!proceduralMat || !proceduralMat->colors.contains(picker.name)) return;
    proceduralMat->colors[picker.name] = StripColor(across);
    proceduralMat->RebuildTextures();
}

// "Pattern,2" puts the third weave on the input "Pattern". from_chars leaves index at -1 when no
// number follows the comma, and it does not skip blanks, so "Pattern," and "Pattern, 2" both
// change nothing.
void Manager::ChangeCloth(const std::string& clothInfo) {
    const auto comma = clothInfo.find(',');
    if (!proceduralMat || comma == std::string::npos) return;
    int index = -1;
    const char* digits = clothInfo.data() + comma + 1;
    std::from_chars(digits, clothInfo.data() + clothInfo.size(), index);
    if (index < 0 || std::size_t(index) >= clothTextures.size()) return;
    proceduralMat->textures[clothInfo.substr(0, comma)] = clothTextures[std::size_t(index)];
    proceduralMat->RebuildTextures();
}

void Manager::ChangeSky(int index) {
    if (index < 0 || std::size_t(index) >= skyBoxMaterials.size()) return;
    // Only the EnvironmentDef part is overwritten, so the active Environment component stays where
    // it is and takes on the new settings.
    if (Environment* sky = Environment::Active())
        static_cast<EnvironmentDef&>(*sky) = skyBoxMaterials[std::size_t(index)];
}

// shownSky starts at 0, which fits the scene as long as the first entry is also the sky it was
// built with. A direct call of ChangeSky does not move this count. The check for an empty list
// also keeps the remainder from dividing by zero.
void Manager::NextSky() {
    if (skyBoxMaterials.empty()) return;
    shownSky = (shownSky + 1) % int(skyBoxMaterials.size());
    ChangeSky(shownSky);
}

void Manager::SkyToggle() {
    if (!skyboxCamera) return;
    skyboxCamera->background = skyboxCamera->background ? std::nullopt : std::optional(solidBackground);
}

// Having a parent is itself the toggle's state, so no flag is kept, and a light hung under any
// object is let go by the next call.
void Manager::MatchLightRotationToggle() {
    if (!directionalLight || !mainCamera) return;
    if (directionalLight->Parent()) {
        directionalLight->SetParent(nullptr);
        return;
    }
    // Riding on the camera, the light shines where the camera looks.
    directionalLight->SetParent(&mainCamera->object);
    // Set after the parent, since a local rotation counts from the parent: no rotation then means
    // the camera's own direction.
    directionalLight->transform.SetLocalRotation(Quat());
}

// Loading the active scene again runs its builder, which makes a new ProceduralMaterial with the
// default inputs.
void Manager::ResetScene() {
    Scenes::Load(Scenes::ActiveName());
}

void Manager::Quit() {
    Engine::Quit();
}

// The scene

namespace {

/// Answers a tap on the colour strip with the colour under the finger.
class ColorStrip : public Component {
public:
    Ref<Manager> manager;

private:
    void OnClick(const PointerEvent& event) override {
        // The share of the strip's width to the left of the tap: on a strip from 100 to 500, a tap
        // at 200 gives 0.25. A strip without width is skipped, as it would divide by zero. The
        // object is passed along because its name is the key of the colour.
        const Rect area = RectTransform::Of(object).WorldRect();
        if (manager && area.Width() > 0) manager->ChangeColor(object, (event.position.x - area.min.x) / area.Width());
    }
};

// Painted with the same StripColor that answers a tap, so the picture and the chosen colour cannot
// drift apart.
std::shared_ptr<const Sprite> StripSprite() {
    Bitmap strip(256, 8);
    for (int x = 0; x < strip.width; ++x) {
        for (int y = 0; y < strip.height; ++y) strip.At(x, y) = Pixel::From(Manager::StripColor(x / 255.0f));
    }
    return std::make_shared<const Sprite>(std::move(strip));
}

void AddControls(Manager& manager, SceneObject& canvas) {
    const float margin = Metrics().margin;
    SceneObject& panel = AddPanel(canvas, "Controls", LeftBand(660, {margin, margin, 0, margin}));
    AddTitle(panel, "Title", TopBand(80, {.left = margin, .top = 20, .right = margin}), "MATERIAL", Type::Heading);
    SceneObject& column = AddColumn(panel, "Inputs", Fill({margin, 120, margin, margin}), {.gap = 14});
    // The map's key becomes the slider's name, which ties it to its input. Being a std::map, it
    // lists the inputs by name: Contrast, Scale, Wear.
    for (const auto& [name, value] : manager.proceduralMat->floats) {
        AddLabel(column, name + " Caption", Sized(0, 34), Type::Caption, name, {.color = Colors().mutedText});
        Slider& slider = AddSlider(column, name, Sized(0, 72), 0);
        // The range has to be in place before OnFirstFrame sets the value, since Scale starts at
        // 4. An input added under another name gets 0 to 1.
        slider.SetRange(0, name == "Scale" ? 12.0f : name == "Contrast" ? 3.0f : 1.0f);
        manager.sliders.emplace_back(&slider);
        slider.onValueChanged.Add(&manager, [&manager, &slider] { manager.ChangeSliderValues(slider.object); });
    }
    for (const auto& [name, colour] : manager.proceduralMat->colors) {
        AddLabel(column, name + " Caption", Sized(0, 34), Type::Caption, name + " colour",
                 {.color = Colors().mutedText});
        SceneObject& strip = AddPicture(column, name, Sized(0, 56), StripSprite()).object;
        strip.Add<ColorStrip>().manager = manager;
    }
    SceneObject& weaves = AddRow(column, "Weaves", Sized(0, 96), {.gap = 12});
    for (std::size_t i = 0; i < manager.clothTextures.size(); ++i) {
        Button& weave =
            AddButton(weaves, fmt::format("Weave {}", i + 1), Sized(132, 96), {.text = std::to_string(i + 1)});
        // The index is copied because the loop goes on changing it. Captions count from 1 and
        // indices from 0, so the button "3" sends "Pattern,2".
        weave.onClick.Add(&manager, [&manager, i] { manager.ChangeCloth(fmt::format("Pattern,{}", i)); });
    }
    SceneObject& scene = AddRow(column, "Scene", Sized(0, 96), {.gap = 12});
    Button& sky = AddButton(scene, "Sky", Sized(180, 96), {.text = "SKY"});
    sky.onClick.Add(&manager, [&manager] { manager.SkyToggle(); });
    Button& light = AddButton(scene, "Light", Sized(180, 96), {.text = "LIGHT"});
    light.onClick.Add(&manager, [&manager] { manager.MatchLightRotationToggle(); });
    Button& dusk = AddButton(scene, "Dusk", Sized(180, 96), {.text = "DUSK"});
    dusk.onClick.Add(&manager, [&manager] { manager.NextSky(); });
    Button& reset = AddButton(canvas, "Reset", BottomRight({240, 96}, {margin, margin}), {.text = "RESET"});
    reset.onClick.Add(&manager, [&manager] { manager.ResetScene(); });
}

}  // namespace

void BuildMaterialDemo(SceneBuilder& scene) {
    SceneObject& cameraObject = scene.Add("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform.SetPosition({0, 0.4f, -4.5f});
    // Aims beside the ball, so that it stands off the middle of the picture.
    cameraObject.transform.LookAt({-0.9f, 0, 0});
    Camera& camera = cameraObject.Add<Camera>();
    camera.fieldOfView = 40;

    SceneObject& sun = scene.Add("Directional Light");
    sun.transform.SetRotation(Euler(35, 30, 0));
    sun.Add<Light>(LightDef{.color = Color::Hex(0xFFF1DC), .intensity = 1.4f});
    const EnvironmentDef noon{.sky = {.zenith = Color::Hex(0x2A5CB8), .horizon = Color::Hex(0xC9D6E4)}};
    const EnvironmentDef dusk{.sky = {.zenith = Color::Hex(0x1B1838), .horizon = Color::Hex(0xE0895A)}};
    sun.Add<Environment>(noon);

    auto proceduralMat = std::make_shared<ProceduralMaterial>();
    proceduralMat->material = std::make_shared<Material>("Procedural Cloth", Shader::Lit);
    SceneObject& ball = scene.Add("Ball");
    ball.Add<MeshRenderer>(std::make_shared<Mesh>(art::Sphere(1, 48)), proceduralMat->material);

    AddEventSystem(scene);
    SceneObject& canvas = AddScreen(scene, "Canvas");
    auto& manager = canvas.Add<Manager>();
    manager.proceduralMat = proceduralMat;
    manager.clothTextures = MakeClothTextures();
    proceduralMat->textures["Pattern"] = manager.clothTextures.front();
    manager.mainCamera = camera;
    manager.skyboxCamera = camera;
    manager.directionalLight = sun;
    // The sky already on the sun comes first, so that the first press of DUSK moves on to the
    // other one.
    manager.skyBoxMaterials = {noon, dusk};
    AddControls(manager, canvas);
}

}  // namespace polvera
