#pragma once

namespace polvera {

/// Where in the game an advert is offered.
enum class AdsTag {
    Game_Over,
    Tire_1,
    Tire_2,
    Free_Rewards_Money,
    Daily_Track_Entrance,
    Game_Over_Double_Money,
    Ticket
};

}  // namespace polvera
