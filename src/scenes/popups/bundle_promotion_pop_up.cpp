/*
 * Builds the popup that offers a car bundle. It lays out a PopUpWindow and hands its labels,
 * picture, frame, decorations and buttons to PopUp_BundlePromotion, which supplies the offer's
 * content. The PopUpWindow itself is a local helper; the scene objects it made stay under the
 * holder.
 */
#include "scenes/popups/bundle_promotion_pop_up.h"

#include "game/economy/store/bundle_reward.h"
#include "game/ui/popups/bundle_promotion_pop_up.h"
#include "scenes/popups/pop_up_window.h"

namespace polvera {
namespace {

using namespace kit;

struct DayDecoration {
    SpecialDays day;
    const char* icon;
    Color color;
};
// One row for each day that has a decoration. A day listed twice would build two objects, and only
// the later one would stay reachable through specialDaysAndParent.
constexpr DayDecoration kDayDecorations[] = {
    {SpecialDays::Halloween, "ghost", Color::Hex(0xFF8A1F)},
    {SpecialDays::Christmas, "pine-tree", Color::Hex(0x3DDC84)},
    {SpecialDays::StPatrics, "leaf", Color::Hex(0x4CC35A)},
    {SpecialDays::BlackFriday, "sale", Color::Hex(0xF5F5F5)},
    {SpecialDays::LunarNewYear, "star-circle", Color::Hex(0xFF4D4D)},
};

}  // namespace

void BuildBundlePromotionPopUp(SceneObject& holder) {
    auto& popUp = holder.Add<PopUp_BundlePromotion>();
    const PopUpWindow window(holder, Colors().gold);
    popUp.headerText = window.dialog.title;
    popUp.callToActionText = window.message;
    // Needs at least one bundle in All(), since front() of an empty container is not valid.
    popUp.defaultReward = CarBundleReward_SO::All().front().bundleReward;

    AddRadiance(window.stage, Center(Vec2(520), {0, 30}), Colors().gold);
    popUp.carImage = AddPicture(window.stage, "Car Image", Center({400, 300}, {0, 30}), nullptr);
    Plate& discount = AddBadge(window.stage, "Discount", TopRight({150, 70}, {0, 0}), {}, Colors().accent);
    popUp.discountText = TextOf(discount);

    // A gold rule round the window.
    SceneObject& frame = AddBox(window.dialog.window, "Promo Frame", Fill(-8, -8));
    for (const Placement& side : {TopBand(6), BottomBand(6), LeftBand(6), RightBand(6)}) {
        AddPlate(frame, "Side", side, Look::Flat, Colors().gold);
    }
    popUp.promoFrame = frame;
    SceneObject& decorations = AddBox(window.dialog.window, "Special Days");
    for (const DayDecoration& decoration : kDayDecorations) {
        SceneObject& day = AddBox(decorations, std::string(EnumName(decoration.day)));
        AddIcon(day, "Left", TopLeft({120, 120}, {-40, -50}), decoration.icon, decoration.color);
        AddIcon(day, "Right", BottomRight({96, 96}, {-30, -30}), decoration.icon, decoration.color);
        // All decorations are built hidden and filed by day, so the popup can activate the one it
        // wants.
        day.SetActive(false);
        popUp.specialDaysAndParent[decoration.day] = day;
    }

    Button& cancel = window.AddChoice("Cancel Button", "NOT_NOW");
    Button& confirm = window.AddChoice("Confirm Button", "SEE_OFFER", {.icon = "cart", .look = Look::Gold});
    popUp.cancelButton = cancel;
    popUp.confirmButton = confirm;
    confirm.onClick.Bind(&popUp, &PopUpClass::OK_Action);
    // The cross fires the cancel button's own event, so both run the same steps, including those
    // bound to the button later.
    window.AddCross().onClick.Bind(&popUp, [&cancel] { cancel.onClick.Invoke(); });
    // Dereferences carImage, so the picture must have been assigned before this line.
    Animate(window.dialog.root, PopIn(*popUp.carImage, 0.1f).With(PopIn(discount.object, 0.3f)));
}

}  // namespace polvera
