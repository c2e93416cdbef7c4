#pragma once

#include "engine/scene/scene_object.h"
#include "game/foundation/localization/language.h"

namespace polvera {
inline namespace Verbanta {

/// Puts a key's text on the label of its object. It does not listen for a change of language: the language page
/// tells every Localize, the inactive ones too.
class Localize : public Component {
public:
    explicit Localize(std::string targetKey) : targetKey(std::move(targetKey)) {}

    /// A new key shows from the next UpdateLocalizeText.
    std::string targetKey;

    const std::string& Postfix() const { return postfix; }
    void SetPostfix(std::string text);

    /// Writes the text, unless that has been done.
    void Init();
    void UpdateLocalizeText();
    void OnChangeLanguage(const std::string& /*languageCode*/) { UpdateLocalizeText(); }
    void OnKeySet(const std::string& languageCode, const LocalizationKey& changedKey);

private:
    void OnCreate() override { Init(); }

    std::string postfix;
    bool isInit = false;
};

}  // namespace Verbanta
}  // namespace polvera
