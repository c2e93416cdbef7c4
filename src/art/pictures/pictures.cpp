#include "art/pictures/pictures.h"

#include "art/pictures/currencies.h"

namespace polvera::art {

SpritePtr MakePicture(std::string_view name) {
    const std::pair<std::string_view, void (*)(Picture&)> drawings[] = {
        {"Money", DrawMoney}, {"Money_Pile", DrawMoneyPile}, {"Gold", DrawGold},        {"Gold_Pile", DrawGoldPile},
        {"Tire", DrawTire},   {"Ticket", DrawTicket},        {"Star_Dim", DrawStarDim},
    };
    for (const auto& [known, draw] : drawings) {
        if (known == name) return VectorSprite({100, 100}, draw);
    }
    return VectorSprite({100, 100}, DrawStarLit);
}

}  // namespace polvera::art
