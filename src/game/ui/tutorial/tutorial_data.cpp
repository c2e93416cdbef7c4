/*
 * Turns the rows of a JSON table into shared, read-only step tables and looks them up by position
 * or name. Load builds a list and Get shares one; PositionOf compares addresses, so a table from a
 * separate Load has no position in the shared list. TutorialObject finds scene elements by path on
 * demand and keeps what it finds.
 */
#include "game/ui/tutorial/tutorial_data.h"

#include "engine/core/assets.h"
#include "engine/core/fatal_error.h"
#include "engine/core/resources.h"
#include "game/foundation/data/database.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/garage/modification.h"
#include "platform/device.h"

namespace polvera {

int FirstCarFifthPaintPrice() {
    const auto& paints = Database::Instance->allCars.at(0).GetModificationListForSelectedMod(Mods::Color);
    // Index 4 is the fifth entry; a shorter list gives a price of 0.
    return paints.size() > 4 ? paints[4]->Price() : 0;
}

std::string Tutorial_SO::GetLocalizedBodyText() const {
    const bool namesKeys = !keysBody.empty() && Device::Get().hasKeyboard;
    return LocalizationManager::Instance().GetLocalizedText(namesKeys ? keysBody : body);
}

std::shared_ptr<const TutorialList_SO> TutorialList_SO::Get() {
    return Resources::Shared<const TutorialList_SO>(kResourcePath, [] { return Load(); });
}

TutorialList_SO TutorialList_SO::Load() {
    const DataNode file = Assets::ReadData("tables/tutorial.json");
    file.AllowOnly({"steps"});
    TutorialList_SO list;
    for (const DataNode& row : file["steps"].Items()) {
        row.AllowOnly({"name", "step", "body", "keys", "ui", "panel"});
        auto table = std::make_shared<Tutorial_SO>();
        table->stepName = row["name"].As<std::string>();
        // Rows may leave out step and keys; without keys, GetLocalizedBodyText uses body even
        // where there is a keyboard.
        table->step = row.Get("step", TutorialSteps::NA);
        table->body = row["body"].As<std::string>();
        table->keysBody = row.Get("keys", std::string());
        table->tutorial_UI_Type = row["ui"].As<Tutorial_UI_Type>();
        table->tutorial_Panel_Type = row["panel"].As<Tutorial_Panel_Type>();
        list.tutorial_SO_list.push_back(std::move(table));
    }
    return list;
}

int TutorialList_SO::PositionOf(const Tutorial_SO* table) const {
    for (int i = 0; i < Count(); ++i) {
        // The first row is 1, which leaves 0 free to mean not found.
        if (tutorial_SO_list[std::size_t(i)].get() == table) return i + 1;
    }
    return 0;
}

std::shared_ptr<const Tutorial_SO> TutorialList_SO::Named(std::string_view stepName) const {
    for (const auto& table : tutorial_SO_list) {
        // Names are compared exactly, and of two rows with the same name the first wins.
        if (table->stepName == stepName) return table;
    }
    throw std::invalid_argument(fmt::format("tables/tutorial.json has no step \"{}\"", stepName));
}

SceneObject* TutorialObject::GetTransform() {
    if (!panelObject && !path.empty()) {
        SceneObject* found = FindObject(path);
        // An element that a step itself switches on, such as one of the overlay's, lies switched off below a root
        // that is on.
        if (const std::size_t slash = path.find('/'); !found && slash != std::string::npos) {
            // The path splits at its first slash: for "Canvas/Panel/Button" the root is "Canvas"
            // and the child path "Panel/Button".
            if (SceneObject* root = FindObject(path.substr(0, slash))) found = root->FindChild(path.substr(slash + 1));
        }
        // A miss is not remembered, so a later call searches again and can find an element made
        // since.
        if (found) panelObject = *found;
    }
    return panelObject ? panelObject.Get() : nullptr;
}

void TutorialObject::SetActive(bool active) {
    if (SceneObject* found = GetTransform()) found->SetActive(active);
}

}  // namespace polvera
