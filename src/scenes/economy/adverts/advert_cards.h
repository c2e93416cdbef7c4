#pragma once

#include "game/foundation/enums.h"
#include "scenes/kit/kit.h"

// The cards of the tyre shop and the free-rewards panel: a prize under a light, and the way to get it below.
namespace polvera {

struct AdvertCardLook {
    std::string picture;
    /// Copies of the picture, fanned out: more of them reads as more.
    int copies = 1;
    std::string amount;
    Color color;
};

struct AdvertCard {
    SceneObject& card;
    /// Under the picture, gold.
    Label& amount;
    /// Under the amount, small.
    Label& caption;
};

AdvertCard AddAdvertCard(SceneObject& parent, std::string name, Vec2 size, const AdvertCardLook& look);
/// At the card's foot: "WATCH VIDEO".
Button& AddAdvertButton(SceneObject& card, std::string name);
/// At the card's foot: the price and its currency's picture.
Button& AddPriceButton(SceneObject& card, std::string name, int price, CurrencyInGame currency);

}  // namespace polvera
