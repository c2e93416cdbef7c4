/*
 * Builds the icon, caption and number tiles that the online screens share. Each function returns
 * the number's label, which shows "0" until the caller's component writes a value.
 */
#include "scenes/online/online_parts.h"

namespace polvera {

using namespace kit;

Label& AddStatFigure(SceneObject& parent, std::string name, const Placement& place, std::string captionKey,
                     std::string_view icon, Color iconTint) {
    // The icon ends at 22 + 52 = 74 and both texts start at 92, so a wider icon needs larger text
    // insets.
    SceneObject& figure = AddPanel(parent, std::move(name), place, Look::Well);
    AddIcon(figure, "Icon", Left({52, 52}, {22, 0}), icon, iconTint);
    Localizing(AddLabel(figure, "Name", TopBand(30, {92, 10, 20}), Type::Caption, {}, {.size = 22}),
               std::move(captionKey));
    return AddLabel(figure, "Text", BottomBand(52, {92, 0, 20, 8}), Type::Number, "0", {.size = 42});
}

Label& AddStatLine(SceneObject& parent, std::string name, const Placement& place, std::string captionKey,
                   std::string_view icon, Color iconTint) {
    SceneObject& figure = AddPanel(parent, std::move(name), place, Look::Well);
    AddIcon(figure, "Icon", Left({44, 44}, {22, 0}), icon, iconTint);
    // The caption stretches with the line while the number keeps a fixed width of 160, so extra
    // width goes to the caption.
    Localizing(AddLabel(figure, "Name", Fill({82, 8, 170, 8}), Type::Caption, {}, {.size = 24}), std::move(captionKey));
    return AddLabel(figure, "Text", RightBand(160, {0, 4, 24, 4}), Type::Number, "0",
                    {.align = Align::Right, .size = 38});
}

}  // namespace polvera
