/*
 * Photographs the children of an object one after another and stores each as a PNG with a
 * transparent background. The run shows one child, starts its capture and waits for the end of the
 * frame; the capture renders the same view twice, over black and over white, and the difference
 * between the two gives the alpha. The camera is borrowed for that and given back before anything
 * is written. Places in rimTransforms identify the children, and that list is filled once, on the
 * first frame.
 */
#include "game/devtools/rim_capture.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/render_target.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/dev_overlay.h"
#include "game/foundation/game_manager.h"
#include "game/garage/mod_parts_on_car.h"
#include "game/garage/modification.h"

namespace polvera {

Bitmap WithoutBackdrop(const Bitmap& overBlack, const Bitmap& overWhite) {
    Bitmap picture(overBlack.width, overBlack.height);
    if (overWhite.width != overBlack.width || overWhite.height != overBlack.height) return picture;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const Color black = overBlack.pixels[i].ToColor(), white = overWhite.pixels[i].ToColor();
        // Over black a pixel shows its colour times its alpha; over white the backdrop adds 1 - alpha.
        const float shown = ((white.r - black.r) + (white.g - black.g) + (white.b - black.b)) / 3;
        // Half-transparent red reads (0.5, 0, 0) over black and (1, 0.5, 0.5) over white: the mean
        // difference is 0.5, so alpha is 0.5, and dividing the black render by it brings back (1,
        // 0, 0).
        const float alpha = Clamp01(1 - shown);
        // Where the backdrop shows in full there is no colour to recover and the division would be
        // by zero, so the pixel stays as the new bitmap made it.
        if (alpha <= 0) continue;
        picture.pixels[i] = Pixel::From({black.r / alpha, black.g / alpha, black.b / alpha, alpha});
    }
    return picture;
}

std::string RimTransparentCaptureSave::FileNameOf(const std::string& rimName) {
    std::string name = rimName;
    // 6 is the length of "_LOD_0". The first occurrence is cut wherever it stands, and a name
    // without it is used unchanged.
    if (const auto found = name.find("_LOD_0"); found != std::string::npos) name.erase(found, 6);
    return name;
}

void RimTransparentCaptureSave::OnFirstFrame() {
    rimTransforms.clear();
    for (SceneObject* child : object.Children()) rimTransforms.emplace_back(*child);
}

void RimTransparentCaptureSave::OnFrame() {
    if (Input::WentDown(Key::C)) StartRoutine(StartProccess());
    if (Input::WentDown(Key::S)) {
        capturedImage.reset();
        preview.reset();
    }
    DrawInterface();
}

void RimTransparentCaptureSave::HideAllARims() {
    for (const Ref<SceneObject>& rim : rimTransforms) {
        if (rim) rim->SetActive(false);
    }
}

void RimTransparentCaptureSave::ShowRim(int i) {
    if (i < 0 || std::size_t(i) >= rimTransforms.size() || !rimTransforms[std::size_t(i)]) return;
    SceneObject& rim = *rimTransforms[std::size_t(i)];
    rim.SetActive(true);
    activeRimName = rim.name;
}

Routine RimTransparentCaptureSave::StartProccess() {
    for (std::size_t i = 0; i < rimTransforms.size(); ++i) {
        if (rimTransforms[i]) {
            const Vec3 at = rimTransforms[i]->transform.Position();
            Log::Info("Capturing {} at ({}, {}, {})", rimTransforms[i]->name, at.x, at.y, at.z);
        }
        HideAllARims();
        ShowRim(int(i));
        StartRoutine(Capture(int(i)));
        // Gives the capture, which waits for the same moment, its turn before the next rim is
        // shown.
        co_yield EndOfFrame;
    }
}

Routine RimTransparentCaptureSave::Capture(int rim) {
    capturedImage.reset();
    preview.reset();
    co_yield EndOfFrame;
    // The run may have gone on to the next rim in this same end of frame.
    HideAllARims();
    ShowRim(rim);
    Camera* shooter = camera ? camera.Get() : Camera::Main();
    if (!shooter || !Gpu::Exists()) {
        Log::Warning("rim capture: there is no camera or no graphics device, so nothing was captured");
        co_return;
    }
    // From here to the restoring lines there is no co_yield, so no other routine finds the camera
    // with the borrowed target and backdrop.
    const std::shared_ptr<RenderTarget> previousTarget = shooter->target;
    const std::optional<Color> previousBackground = shooter->background;
    shooter->target = std::make_shared<RenderTarget>(Screen::Width(), Screen::Height());
    // Both renders use the one target, so its pixels are read out as a Bitmap before the next
    // render replaces them.
    const auto renderOver = [shooter](Color backdrop) {
        shooter->background = backdrop;
        shooter->Render();
        return shooter->target->Read();
    };
    const Bitmap overBlack = renderOver(kBlack);
    const Bitmap overWhite = renderOver(kWhite);
    shooter->target = previousTarget;
    shooter->background = previousBackground;

    auto picture = std::make_shared<const Bitmap>(WithoutBackdrop(overBlack, overWhite));
    std::filesystem::create_directories(outputFolder);
    const std::filesystem::path file = outputFolder / (FileNameOf(activeRimName) + ".png");
    picture->SavePng(file);
    Log::Info("rim capture: wrote {}", file.string());
    capturedImage = picture;
    // The PNG is written from colours not multiplied by alpha, while the preview's texture gets
    // the multiplied ones.
    preview = std::make_shared<BitmapTexture>(picture->Premultiplied());
}

void RimTransparentCaptureSave::DrawInterface() {
    const Vec2 screen = Screen::Size();
    const float size = 0.03f * screen.y;
    if (preview) {
        DevOverlay::Picture({0.1f * screen.x, 0.1f * screen.y, 0.8f * screen.x, 0.8f * screen.y}, preview);
        DevOverlay::Label({size, screen.y - 2 * size, screen.x, 1.5f * size}, "press S to clear",
                          {.size = size, .color = Color::Hex(0x0B5E2A)});
    }
    const OverlayFont dark{.size = size, .color = kBlack};
    DevOverlay::Label({size, size, screen.x, 1.5f * size},
                      "Press C to do transparent capturing, please capture those boxes", dark);
    DevOverlay::Label({size, 2.5f * size, screen.x, 1.5f * size},
                      "The result won't include background color, and the transparency (alpha value) in scene "
                      "objects, is also can be captured",
                      dark);
}

void ApplySuspensions_DEBUG::ApplySuspension() {
    // An index outside the list, an empty place in it or a missing modPartsOnCar leaves everything
    // as it is.
    if (indexToApply < 0 || std::size_t(indexToApply) >= suspensionList.size()) return;
    if (!GameManager::Instance || !GameManager::Instance->modPartsOnCar) return;
    if (const auto& suspension = suspensionList[std::size_t(indexToApply)]) suspension->ApplySuspensionHeight(nullptr);
}

}  // namespace polvera
