#include "platform/realtime/realtime_client.h"

#include "engine/core/resources.h"
#include "platform/realtime/network_view.h"

namespace polvera {

// Offline for now: no connection is ever opened, so only this client's own calls run.
struct RealtimeClient::Impl {
    RealtimeState state = RealtimeState::PeerCreated;
    NetPlayer localPlayer{.isLocal = true};
    std::vector<NetworkView*> views;
    int nextViewId = 1;
};

RealtimeClient::RealtimeClient() : impl(std::make_unique<Impl>()) {}
RealtimeClient::~RealtimeClient() = default;

void RealtimeClient::Update() {}

bool RealtimeClient::Connect() {
    return false;
}

void RealtimeClient::Disconnect() {}

RealtimeState RealtimeClient::State() const {
    return impl->state;
}
bool RealtimeClient::IsConnected() const {
    return false;
}
bool RealtimeClient::IsConnectedAndReady() const {
    return false;
}
void RealtimeClient::SetNickName(std::string_view name) {
    impl->localPlayer.nickName = name;
}
const std::string& RealtimeClient::NickName() const {
    return impl->localPlayer.nickName;
}
double RealtimeClient::Time() const {
    return 0;
}

void RealtimeClient::JoinRandomRoom(const NetProperties&, int, MatchmakingMode, std::string_view, std::string_view) {}
void RealtimeClient::CreateRoom(std::string_view, const RoomOptions&, std::string_view) {}
void RealtimeClient::LeaveRoom() {}
bool RealtimeClient::InRoom() const {
    return false;
}
const NetRoom* RealtimeClient::CurrentRoom() const {
    return nullptr;
}
void RealtimeClient::SetRoomProperties(const NetProperties&, const NetProperties&) {}
void RealtimeClient::SetRoomOpen(bool) {}
const NetPlayer& RealtimeClient::LocalPlayer() const {
    return impl->localPlayer;
}
std::vector<NetPlayer> RealtimeClient::PlayerListOthers() const {
    return {};
}
void RealtimeClient::SetLocalPlayerProperties(const NetProperties& properties) {
    for (const auto& [key, value] : properties) impl->localPlayer.customProperties[key] = value;
}
bool RealtimeClient::IsMasterClient() const {
    return impl->localPlayer.isMasterClient;
}
void RealtimeClient::LoadLevel(std::string_view) {}

SceneObject& RealtimeClient::Instantiate(std::string_view resourceName, Vec3 position, Quat rotation, int) {
    return polvera::Instantiate(*Resources::Load<ObjectTemplate>(resourceName), position, rotation);
}

void RealtimeClient::Register(NetworkView& view) {
    if (view.viewId == 0) view.viewId = impl->nextViewId++;
    impl->views.push_back(&view);
}

void RealtimeClient::Unregister(NetworkView& view) {
    std::erase(impl->views, &view);
}

void RealtimeClient::SendRpc(const NetworkView& view, std::string_view method, RpcTarget target,
                             const std::vector<NetValue>& args, bool) {
    if (target != RpcTarget::All) return;
    for (NetworkView* each : impl->views) {
        if (each == &view) each->ReceiveRpc(method, args, NetMessageInfo{.sender = impl->localPlayer});
    }
}

}  // namespace polvera
