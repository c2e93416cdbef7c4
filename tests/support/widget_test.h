#pragma once

#include "engine/core/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/pointers.h"
#include "support/engine_test.h"

namespace polvera {

/// `area` is from the parent's bottom left.
inline SceneObject& AddRect(SceneObject& parent, std::string name, Rect area) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.Add<RectTransform>(Placement{Vec2(0), Vec2(0), Vec2(0), area.min, area.Size()});
    return object;
}

inline SceneObject& AddPanel(SceneObject& parent, std::string name, Rect area, Color color = kWhite) {
    return AddRect(parent, std::move(name), area).Add<Image>(nullptr, color).object;
}

/// A screen of 1000 by 500 pixels that takes touches, on which a canvas unit is a pixel.
class WidgetTest : public EngineTest {
protected:
    WidgetTest() {
        Screen::Resize(1000, 500);
        root.Add<Canvas>().referenceSize = Screen::Size();
        RunFrames(1);
    }

    void Finger(TouchPhase phase, Vec2 position, int id = 0) {
        Input::Get().PushTouch(id, phase, position);
        RunFrames(1);
    }
    void Down(Vec2 position, int id = 0) { Finger(TouchPhase::Began, position, id); }
    void Move(Vec2 position, int id = 0) { Finger(TouchPhase::Moved, position, id); }
    void Up(Vec2 position, int id = 0) { Finger(TouchPhase::Ended, position, id); }
    void Tap(Vec2 position) {
        Down(position);
        Up(position);
    }

    /// What has been noted since the last call, with blanks between.
    std::string TakeNotes() { return std::exchange(notes, {}); }
    void Note(const std::string& note) { notes += (notes.empty() ? "" : " ") + note; }

    SceneObject& root = CreateObject("Canvas");
    EventSystem& eventSystem = CreateObject("EventSystem").Add<EventSystem>();

private:
    std::string notes;
};

}  // namespace polvera
