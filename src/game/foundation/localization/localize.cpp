/*
 * Builds a label's text from a localized key and a postfix, once on creation and again on each
 * update.
 */
#include "game/foundation/localization/localize.h"

#include "engine/ui/label.h"
#include "game/foundation/localization/localization_manager.h"

namespace polvera::Verbanta {

void Localize::SetPostfix(std::string text) {
    postfix = std::move(text);
    UpdateLocalizeText();
}

void Localize::Init() {
    if (!std::exchange(isInit, true)) UpdateLocalizeText();
}

void Localize::UpdateLocalizeText() {
    // Built anew each time, so a changed postfix replaces the old one.
    object.Get<Label>().text = Localized(targetKey) + postfix;
}

void Localize::OnKeySet(const std::string&, const LocalizationKey& changedKey) {
    if (changedKey.key == targetKey) UpdateLocalizeText();
}

}  // namespace polvera::Verbanta
