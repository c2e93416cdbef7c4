#include "game/foundation/localization/localization_manager.h"
#include "playtest/elements.h"
#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

/// Fails when a visible text does not fit its place, or when a text key has been missed since the start.
Step ExpectReadable(Arguments&) {
    return [](Session&) {
        const auto& missingKeys = LocalizationManager::Instance().missingKeys;
        if (!missingKeys.empty()) throw Failure("there is no text for {}", fmt::join(missingKeys, ", "));
        for (const ShownGraphic& each : VisibleGraphics()) {
            const auto* label = dynamic_cast<const Label*>(&*each.graphic);
            if (label && (label->Overflows() || IsCutByScreen(label->rect.WorldRect(), each.clip))) {
                throw Failure("the text of {} is clipped", label->object.Path());
            }
        }
    };
}

const Command kExpectReadable("expect-readable", ExpectReadable);

}  // namespace
}  // namespace polvera::playtest
