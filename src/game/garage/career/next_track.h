#pragma once

#include "engine/ui/label.h"

namespace polvera {

class Career_Season_SO;
class Track_Career_SO;

/// The result's way on to the career track after the one just raced. When it is first shown it works out that track
/// and whether it can be raced now with the same car; if not, a sliding message says why.
class NextTrack : public Component {
public:
    /// The track just raced, and the one after it: the same at the end of the career.
    const Track_Career_SO* current_track_Career_SO = nullptr;
    const Track_Career_SO* next_track_Career_SO = nullptr;
    /// Of the next track, once it lies in the following season.
    const Career_Season_SO* career_Season_SO = nullptr;
    /// Shown with "NEXT_RACE" when the next race can be run.
    Ref<Label> txt;
    /// Hidden until there is a reason to give. Its parent is the message's panel.
    Ref<Label> slidingText;
    int currentSeason = 0;
    /// Shown with the text.
    Ref<SceneObject> image;
    /// Shown instead of the text while the next race cannot be run.
    Ref<SceneObject> refusedImage;

    /// Shows the small restart button beside this one, or the large one alone.
    void SetButtons(bool active);
    void GetNextTrack();
    /// Gives the first reason there is to refuse it.
    bool IsQualifiedForTheNextTrack();
    void OnClick() { LoadNextTrack(); }
    /// With the car that has just raced, taking the next track's tyres.
    void LoadNextTrack();

private:
    using Component::OnClick;
    void OnFirstFrame() override;

    void ShowSlidingText(std::string text);
};

}  // namespace polvera
