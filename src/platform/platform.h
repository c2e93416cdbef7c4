#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/per_run.h"
#include "platform/backend/backend_client.h"
#include "platform/channel.h"
#include "platform/clocks.h"
#include "platform/date_time.h"
#include "platform/device.h"
#include "platform/links.h"
#include "platform/realtime/realtime_client.h"
#include "platform/settings.h"
#include "platform/storage/install_key.h"
#include "platform/stores.h"
#include "platform/time_source.h"

namespace polvera {

struct PlatformOptions {
    /// Empty: "polvera" in the user's data folder.
    std::filesystem::path dataDir;
    /// Empty: every setting has its default.
    std::filesystem::path configFile;
    /// For runs that must repeat on any machine. Both clocks start here and advance only with the engine's real time
    /// and PassTime; the zone is UTC and the system language English.
    std::optional<DateTime> virtualClock;
    /// With virtualClock: what the trusted clock of the run before remembered (`Clocks::Memory`), so that a restart
    /// goes on from there.
    std::string virtualClockMemory;
    /// False: links are only recorded.
    bool opensLinks = true;
    /// False: play as on a phone, whose only controls are on the screen.
    bool hasKeyboard = true;
};

/// Owns what the game has of the device: Settings, the stores, Clocks, Device, Links and so on, each reached through
/// its own header. Make it before the Engine and destroy it after, since components write the stores as they go.
class Platform : public Service<Platform> {
public:
    /// Throws FatalError for an unreadable or invalid settings file. Trouble with the data folder is only logged.
    explicit Platform(const PlatformOptions& options);
    ~Platform() { Flush(); }

    /// Once a frame. Now and then it writes a changed device store out and retries a flush that failed.
    void Update();
    /// Writes both stores: for pause and quit.
    void Flush();
    /// Lets time go by in the background. Only a virtual clock needs telling.
    void PassTime(double seconds);
    /// Only a virtual clock can be set; the trusted clock does not follow.
    void ShiftDeviceClock(double seconds);
    /// For test runs that play as on a phone, until the next start.
    void RemoveKeyboard() { device.hasKeyboard = false; }

private:
    friend struct Settings;
    friend struct Device;
    friend KeyValueStore& DeviceStore();
    friend KeyValueStore& ObscuredStore();

    TimeSource& GetTimeSource();
    void FlushDeviceStore();

    Settings settings;
    std::filesystem::path dataDir;
    InstallKey installKey;
    KeyValueStore deviceStore;
    KeyValueStore obscuredStore;
    SystemTime systemTime;
    std::unique_ptr<VirtualTime> virtualTime;
    Clocks clocks;
    Device device;
    Links links;
    Channel channel;
    RealtimeClient realtimeClient;
    /// The trusted clock as the in-game service reads it on its own thread; set each frame.
    std::shared_ptr<std::atomic<std::int64_t>> serviceClock;
    BackendClient backendClient;
    TimeSpan lastWriteCheck;  // since boot
};

}  // namespace polvera
