#pragma once

#include <map>
#include <string>

#include "engine/scene/scene_object.h"
#include "game/foundation/enums.h"

namespace polvera {

/// The resource path of each special day's decoration template.
using SpecialDaysResourceAdresses = std::map<SpecialDays, std::string>;

/// Dresses the garage for the special day in force: once per menu load it places one copy of the day's decoration.
class GarageManager : public Component {
public:
    /// A day without an entry leaves the garage as it is.
    SpecialDaysResourceAdresses specialDaysResourceAdressesMainMenu;

    /// At the template's own place, at the top of the scene.
    void LoadSpecialDayObjectsInGarage() const;

protected:
    void OnFirstFrame() override { LoadSpecialDayObjectsInGarage(); }
};

}  // namespace polvera
