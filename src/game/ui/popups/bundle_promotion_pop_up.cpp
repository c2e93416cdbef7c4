/*
 * Fills and shows the offer of a car bundle from a popup request. A request either closes the
 * popup or sets up its buttons, picture, texts and decorations before the panel is shown; the
 * index of the offered item is kept so that OK_Action can open the store there later. The call to
 * action is a localized text whose placeholder gets the class of the bundle's car, coloured
 * through rich-text markup.
 */
#include "game/ui/popups/bundle_promotion_pop_up.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/enum_names.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/state/state_action_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/foundation/strings.h"

namespace polvera {
namespace {

// Null when GetCarIndex gives a negative index for the bundle's car, so callers must test the
// result.
const Car_SO* CarOf(const BundleReward& bundle) {
    const int index = GameProgress::GetCarIndex(bundle.carID);
    return index < 0 ? nullptr : &Database::Instance->allCars.at(index);
}

}  // namespace

std::string PopUp_BundlePromotion::CallToAction(const BundleReward& bundle) {
    LocalizationManager& texts = LocalizationManager::Instance();
    if (!texts.ContainsKey(bundle.callToActionMessageKey)) return {};
    std::string carClass;
    if (const Car_SO* car = CarOf(bundle)) {
        const Color color = GameConstants::Instance->carClassesAndColors.at(car->carProperties.carClass);
        // Channels are clamped to 0..1 and scaled to 0..255: 0.5 gives 127.5, which lround makes
        // 128, or 80 in hex. Opaque red (1, 0, 0, 1) thus becomes #FF0000FF.
        const auto byte = [](float channel) { return int(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); };
        carClass = fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g),
                               byte(color.b), byte(color.a), EnumName(car->carProperties.carClass));
    }
    // With no car found carClass is still empty, so the placeholder just drops out of the text.
    return Strings::ReplaceAll(texts.GetLocalizedText(bundle.callToActionMessageKey), "@XX", carClass);
}

void PopUp_BundlePromotion::OnRequest(const PopUpArguments& arguments) {
    // A request without a record offers the default bundle.
    static const PopUpBundlePromotionMessage kDefaultOffer;
    const auto& request = arguments ? Read<PopUpBundlePromotionMessage>(arguments) : kDefaultOffer;
    // A closing request ends here, before the sound plays and with the buttons' actions untouched.
    if (request.closePopUp) return ClosePopUp();

    PlayWarningSound();
    const std::shared_ptr<const BundleReward> bundle = request.bundleReward ? request.bundleReward : defaultReward;
    // Each request replaces what the last one left on the buttons, so that one press hands the queue on once.
    SetActions(confirmButton, {request.confirmAction, [] { StateActionManager::Instance->AbortActionList(); }});
    SetActions(cancelButton, {request.cancelAction, [this] { ClosePopUp(); }, HandOver});

    if (bundle) {
        if (carImage) carImage->sprite = bundle->CarSprite();
        if (callToActionText) callToActionText->text = CallToAction(*bundle);
    }
    LocalizationManager& texts = LocalizationManager::Instance();
    if (headerText) {
        // A header key that the texts lack falls back to the standard one, as an empty key does.
        const bool ownHeader = !request.header.empty() && texts.ContainsKey(request.header);
        headerText->text = texts.GetLocalizedText(ownHeader ? request.header : "LIMITED_TIME_OFFER");
    }
    if (discountText) {
        // The parent is switched, so whatever surrounds the label disappears with it when there is
        // no discount.
        discountText->object.Parent()->SetActive(!request.discountAmount.empty());
        discountText->text = request.discountAmount;
    }
    const bool isSpecialDay = request.specialDays != SpecialDays::EveryDay && request.specialDays != SpecialDays::NoDay;
    if (isSpecialDay) {
        if (const auto decoration = specialDaysAndParent.find(request.specialDays);
            decoration != specialDaysAndParent.end()) {
            decoration->second->SetActive(true);
        }
    } else {
        for (const auto& [day, decoration] : specialDaysAndParent) decoration->SetActive(false);
    }
    if (promoFrame) promoFrame->SetActive(isSpecialDay);
    bundleIndex = request.discountedItemIndex;
    ShowPopUp();
}

void PopUp_BundlePromotion::OK_Action() {
    // The menu may be absent; the popup then closes without opening the store.
    if (SceneObject* canvas = FindWithTag("MenuCanvas2D")) {
        if (auto* menu = canvas->Find<StateMachine_MainMenu>()) menu->InApp_CarBundles_Action(bundleIndex);
    }
    ClosePopUp();
}

}  // namespace polvera
