#pragma once

#include "engine/core/per_run.h"

namespace polvera {

/// The game's end of the connection over which online races are run.
class RealtimeClient : public Service<RealtimeClient> {
public:
    bool IsConnected() const { return isConnected; }
    /// Harmless when there is no connection.
    void Disconnect() { isConnected = false; }

private:
    bool isConnected = false;
};

}  // namespace polvera
