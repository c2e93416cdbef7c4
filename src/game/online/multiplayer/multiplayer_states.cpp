/*
 * Installs two filters on the real-time client at start-up, so that scene and resource names are
 * accepted only if the game's own tables list them. Nothing is installed without the client or the
 * database.
 */
#include "game/online/multiplayer/multiplayer_states.h"

#include <algorithm>

#include "game/foundation/data/database.h"
#include "platform/realtime/realtime_client.h"

namespace polvera {

void MultiplayerStates::OnCreate() {
    if (!KeepAsInstance() || !RealtimeClient::Exists() || !Database::Instance) return;
    RealtimeClient& client = RealtimeClient::Get();
    // The tables last for the whole run.
    const Database* tables = Database::Instance.Get();
    client.acceptsScene = [tables](std::string_view sceneName) {
        return std::ranges::any_of(tables->multiplayerTracks,
                                   [sceneName](const Track_SO& track) { return track.SceneName() == sceneName; });
    };
    client.acceptsResource = [tables](std::string_view resourceName) {
        constexpr std::string_view kCars = "Cars/";
        // The prefix must match exactly, case included, and the whole remainder must equal a car's
        // name: "Cars/" alone leaves an empty name to look up.
        if (!resourceName.starts_with(kCars)) return false;
        const std::string_view name = resourceName.substr(kCars.size());
        return std::ranges::any_of(tables->allCars, [name](const Car_SO& car) { return car.GetCarName() == name; });
    };
}

}  // namespace polvera
