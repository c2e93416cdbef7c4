#pragma once

#include <string_view>

#include "engine/core/per_run.h"
#include "engine/core/resources.h"
#include "engine/scene/scene_object.h"

namespace polvera {

/// The game's end of the connection over which online races are run.
class RealtimeClient : public Service<RealtimeClient> {
public:
    bool IsConnected() const { return isConnected; }
    /// Harmless when there is no connection.
    void Disconnect() { isConnected = false; }

    /// The room's master decides for both players.
    bool IsMasterClient() const { return isMasterClient; }
    /// Makes the stored template here; every other player in the room gets a copy of it.
    SceneObject& Instantiate(std::string_view resourceName, Vec3 position, Quat rotation, int /*group*/) {
        return polvera::Instantiate(*Resources::Load<ObjectTemplate>(resourceName), position, rotation);
    }

private:
    bool isConnected = false;
    bool isMasterClient = false;
};

}  // namespace polvera
