/*
 * Builds the services that the game has of its device, drives them once a frame and writes the two
 * stores to disk. Update brings the shared clock value up to date before it runs the backend
 * client, the realtime client and sign-in, and looks at the stores only every few seconds. With a
 * virtual clock, time comes from that clock instead of the system's.
 */
#include "platform/platform.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/sign_in.h"

namespace polvera {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kWriteCheckTicks = 5 * kTicksPerSecond;
constexpr std::string_view kClockKey = "TrustedClock";

fs::path UserDataFolder() {
    // A relative path is passed over, as the XDG specification asks. HOME comes next, then the
    // password database, and last the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return data;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share";
    const passwd* user = getpwuid(getuid());
    return fs::path(user ? user->pw_dir : ".") / ".local/share";
}

std::unique_ptr<BackendTransport> MakeBackendTransport(const Settings& settings, const fs::path& dataDir,
                                                       std::shared_ptr<std::atomic<std::int64_t>> clock,
                                                       bool lockstep) {
    if (!settings.servicesUrl.empty()) return BackendTransport::OverHttp(settings.servicesUrl);
    // The lambda holds a share of the clock value, which therefore lives as long as the lambda
    // does.
    return BackendTransport::InProcess(
        dataDir, [clock] { return clock->load(); }, lockstep);
}

}  // namespace

// Members are built in the order of their declaration in the class, and several need an earlier
// one: the stores need dataDir, obscuredStore the address of installKey, and clocks the time
// source, which depends on virtualTime.
Platform::Platform(const PlatformOptions& options)
    : settings(options.configFile.empty() ? Settings() : Settings::Load(options.configFile)),
      dataDir(options.dataDir.empty() ? UserDataFolder() / "polvera" : options.dataDir),
      installKey(dataDir / "install.key"),
      deviceStore(dataDir / "device.db"),
      obscuredStore(dataDir / "obscured.db", &installKey),
      virtualTime(options.virtualClock ? std::make_unique<VirtualTime>(*options.virtualClock) : nullptr),
      clocks(GetTimeSource(), virtualTime ? options.virtualClockMemory : deviceStore.GetText(kClockKey)),
      device{.id = installKey.Fingerprint(),
             .systemLanguage = virtualTime ? "English" : ReadSystemLanguage(),
             .graphicsTier = settings.graphicsTier,
             .hasKeyboard = options.hasKeyboard},
      links(options.opensLinks),
      serviceClock(std::make_shared<std::atomic<std::int64_t>>(Clocks::TrustedUnixSeconds())),
      backendClient(MakeBackendTransport(settings, dataDir, serviceClock, virtualTime != nullptr)),
      lastWriteCheck(GetTimeSource().SinceBoot()) {
    Flush();  // a new key, the clock's start and salvaged values must survive a crash
}

void Platform::Update() {
    links.ReapLaunchers();
    serviceClock->store(Clocks::TrustedUnixSeconds());
    backendClient.Update();
    realtimeClient.Update();
    PlayerSignIn::Update();

    const TimeSpan now = GetTimeSource().SinceBoot();
    if (now.ticks - lastWriteCheck.ticks < kWriteCheckTicks) return;
    // Set before the writes, so that one that fails is tried again after 5 s and not on the next
    // frame.
    lastWriteCheck = now;
    if (deviceStore.IsDirty()) FlushDeviceStore();
    if (obscuredStore.HasFlushFailed()) obscuredStore.Flush();
}

void Platform::Flush() {
    obscuredStore.Flush();
    FlushDeviceStore();
}

void Platform::PassTime(double seconds) {
    if (virtualTime) virtualTime->Pass(seconds);
}

void Platform::ShiftDeviceClock(double seconds) {
    if (virtualTime) virtualTime->Shift(seconds);
}

// The constructor calls this while later members are not built yet, so it may use only systemTime
// and virtualTime, which are declared before clocks.
TimeSource& Platform::GetTimeSource() {
    if (virtualTime) return *virtualTime;
    return systemTime;
}

void Platform::FlushDeviceStore() {
    // A made-up date must not hold back the real clock of a later run.
    if (!virtualTime) deviceStore.SetText(kClockKey, clocks.Memory());
    deviceStore.Flush();
}

const Settings& Settings::Get() {
    return Platform::Get().settings;
}

const Device& Device::Get() {
    return Platform::Get().device;
}

KeyValueStore& DeviceStore() {
    return Platform::Get().deviceStore;
}

KeyValueStore& ObscuredStore() {
    return Platform::Get().obscuredStore;
}

}  // namespace polvera
