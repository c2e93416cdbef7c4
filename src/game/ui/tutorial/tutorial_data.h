#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace polvera {

/// Which part of the tutorial a step belongs to; the car is put back by it in the race.
enum class TutorialSteps {
    NA,
    DriftPrinciples,
    DriftPrinciples_EdgeDrift,
    DriftPrinciples_NormalDrift,
    FirstModification
};
/// How the overlay is laid out for a step.
enum class Tutorial_UI_Type {
    MainMenu_ButtonOnRight,
    MainMenu_ButtonOnLeft,
    RaceScene_InfoPanel,
    RaceScene_PopUpPanel_PhoneOnTop,
    RaceScene_PopUpPanel_PhoneOnBottom,
    PopUp_MainMenu,
    PointerPanel
};
/// Which of the two panels carries a step's words.
enum class Tutorial_Panel_Type { InfoPanel, PopUpPanel };

/// One step of the tutorial, as a designer describes it. A step object points at its table; tables are told apart by
/// identity, so a step number means the same step in every scene.
class Tutorial_SO {
public:
    TutorialSteps step = TutorialSteps::NA;
    std::string stepName;
    /// The key of the step's words.
    std::string body;
    /// The key of the words that name the keys instead of the buttons on the screen, on a machine with a keyboard;
    /// empty where the words are the same.
    std::string keysBody;
    Tutorial_UI_Type tutorial_UI_Type = Tutorial_UI_Type::PointerPanel;
    Tutorial_Panel_Type tutorial_Panel_Type = Tutorial_Panel_Type::InfoPanel;

    TutorialSteps Step() const { return step; }
    Tutorial_UI_Type Get_Tutorial_UI_Type() const { return tutorial_UI_Type; }
    Tutorial_Panel_Type Get_Tutorial_Panel_Type() const { return tutorial_Panel_Type; }
    /// Steps show no header.
    std::string GetLocalizedHeader() const { return {}; }
    std::string GetLocalizedBodyText() const;
};

/// The tutorial's steps in order, from assets/tables/tutorial.json. Positions count from 1.
class TutorialList_SO {
public:
    static constexpr char kResourcePath[] = "Tutorial/Tutorial List";
    /// Shared by every scene of the run.
    static std::shared_ptr<const TutorialList_SO> Get();
    static TutorialList_SO Load();

    std::vector<std::shared_ptr<const Tutorial_SO>> tutorial_SO_list;

    int Count() const { return int(tutorial_SO_list.size()); }
    /// 1-based; 0 when the table is not in the list.
    int PositionOf(const Tutorial_SO* table) const;
    /// The step's table by its name, for the scenes that place step objects; throws for an unknown name.
    std::shared_ptr<const Tutorial_SO> Named(std::string_view stepName) const;
};

/// The price of the first car's fifth paint: the one that the tutorial has the player buy.
int FirstCarFifthPaintPrice();

/// A reference from a step to an element that is not one of the tutorial's own: a scene object, or its scene path,
/// looked up once, when the step first needs it. The look-up sees switched-on objects, and below the path's first
/// name, when that one is on, switched-off ones too.
struct TutorialObject {
    Ref<SceneObject> panelObject;
    std::string path;

    /// Null while the path names no switched-on object.
    SceneObject* GetTransform();
    void SetActive(bool active);
};

}  // namespace polvera
