#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/bitmap.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace polvera {

class Camera;
class Mod_Suspension_SO;
class Texture;

/// The picture without its backdrop, from two renders of the same scene over black and over white: what the backdrop
/// shows through is transparent, and see-through things keep their alpha.
Bitmap WithoutBackdrop(const Bitmap& overBlack, const Bitmap& overWhite);

/// Makes the rims' preview pictures: C shows each rim below this object alone and writes its picture, with a
/// transparent background, as a PNG named after it; S clears the preview of the last one.
class RimTransparentCaptureSave : public Component {
public:
    /// The last capture, as it was written.
    std::shared_ptr<const Bitmap> capturedImage;
    std::vector<Ref<SceneObject>> rimTransforms;
    std::string activeRimName = "0";
    /// The camera that takes the pictures; the main one when empty.
    Ref<Camera> camera;
    std::filesystem::path outputFolder = "rim_pictures";

    void HideAllARims();
    void ShowRim(int i);
    /// "Rim_05_LOD_0" is written as Rim_05.png.
    static std::string FileNameOf(const std::string& rimName);

    Routine StartProccess();
    /// Of the rim at that place among rimTransforms.
    Routine Capture(int rim);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void DrawInterface();

    std::shared_ptr<Texture> preview;
};

/// Gives the car loaded last the ride heights of one of the suspensions, to compare them.
class ApplySuspensions_DEBUG : public Component {
public:
    int indexToApply = 0;
    std::vector<std::shared_ptr<const Mod_Suspension_SO>> suspensionList;

    void ApplySuspension();
};

}  // namespace polvera
