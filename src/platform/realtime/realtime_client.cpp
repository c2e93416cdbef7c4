/*
 * Joins the game's scene to a realtime room. RealtimeClient is the face the game uses, and its
 * Impl listens to the connection and turns what arrives into events, placed copies, remote calls,
 * streamed values and scene loads. Views enter and leave a shared list through Register and
 * Unregister, and messages find them there by id. Update has to run regularly: it polls the
 * connection and then streams this client's own views at the set rate.
 */
#include "platform/realtime/realtime_client.h"

#include "engine/core/resources.h"
#include "engine/scene/scenes.h"
#include "platform/backend/backend_client.h"
#include "platform/realtime/network_view.h"
#include "platform/realtime/realtime_connection.h"
#include "platform/settings.h"
#include "services/realtime/protocol.h"

namespace polvera {

// The listener that the connection reports to. Members are built in order, so `client` is set
// before the connection is given a reference to this object.
struct RealtimeClient::Impl : RealtimeListener {
    explicit Impl(RealtimeClient& client) : client(client), connection(*this) {
        // Placements and calls wait while a scene is on its way: they belong to the scene that comes.
        connection.holdRelayed = [] { return Scenes::Exists() && Scenes::IsLoading(); };
    }

    RealtimeClient& client;
    RealtimeConnection connection;
    // Not owned: a view adds itself when created and must be taken out when destroyed, or the
    // pointer would dangle.
    std::vector<NetworkView*> views;
    int nextViewId = 1;     // views that are not placed through the network, below the first actor's
    int nextOwnedView = 1;  // the n of actor * 1000 + n
    // On the connection's clock: when the next streaming tick is due.
    double nextStream = 0;
    float timeoutInForce = 0;
    std::shared_ptr<SceneLoad> syncLoad;

    // Null when no registered view has the id; callers have to expect that, as messages may name a
    // view that is not here.
    NetworkView* ViewOf(int viewId) const {
        for (NetworkView* view : views)
            if (view->viewId == viewId) return view;
        return nullptr;
    }

    void OnConnected() override { client.ConnectedToMaster.Raise(); }
    void OnDisconnected(DisconnectCause cause) override { client.Disconnected.Raise(cause); }
    void OnJoinFailed(bool creating, int code, const std::string& message) override {
        (creating ? client.CreateRoomFailed : client.JoinRandomFailed).Raise(code, message);
    }
    void OnJoined() override {
        // Ids are built on the actor number, which belongs to a room, so the count starts again on
        // joining.
        nextOwnedView = 1;
        client.JoinedRoom.Raise();
    }
    void OnLeft() override { client.LeftRoom.Raise(); }
    void OnPlayerEntered(const NetPlayer& player) override { client.PlayerEnteredRoom.Raise(player); }
    void OnPlayerLeft(const NetPlayer& player) override {
        if (client.autoCleanUpPlayerObjects) {
            // Runs over a copy, because destroying an object leads to Unregister, which erases
            // from `views`. Views of this client are left alone.
            for (NetworkView* view : std::vector(views))
                if (!view->isMine && view->ownerActorNumber == player.actorNumber) view->object.Destroy();
        }
        // Raised after the clean-up above, and also when clean-up is switched off.
        client.PlayerLeftRoom.Raise(player);
    }
    void OnMasterSwitched(const NetPlayer& player) override { client.MasterClientSwitched.Raise(player); }
    void OnRoomProperties(const NetProperties& changes) override { client.RoomPropertiesUpdate.Raise(changes); }
    void OnPlayerProperties(const NetPlayer& player, const NetProperties& changes) override {
        client.PlayerPropertiesUpdate.Raise(player, changes);
    }

    void OnInstantiate(const realtime::Instantiate& message, const NetMessageInfo& info) override {
        // Other players choose the resource name, so the game has to allow it. With no
        // acceptsResource set, all placements by others are refused.
        if (!client.acceptsResource || !client.acceptsResource(message.resource)) {
            Log::Warning("realtime: player {} placed {}, which this game does not take from others",
                         info.sender.actorNumber, message.resource);
            return;
        }
        // Ids must stay unique, as ViewOf returns the first match: a second view with the same id
        // would never get a call or a stream.
        if (ViewOf(message.viewId)) return Log::Warning("realtime: view {} is placed already", message.viewId);
        const Quat& turn = message.rotation;
        // Checked before the rotation is normalised, since a NaN or infinity would go on into the
        // copy's transform.
        const bool finite = std::isfinite(message.position.x) && std::isfinite(message.position.y) &&
                            std::isfinite(message.position.z) && std::isfinite(turn.x) && std::isfinite(turn.y) &&
                            std::isfinite(turn.z) && std::isfinite(turn.w);
        if (!finite)
            return Log::Warning("realtime: player {} placed {} nowhere", info.sender.actorNumber, message.resource);
        const std::shared_ptr<ObjectTemplate> recipe = Resources::TryLoad<ObjectTemplate>(message.resource);
        if (!recipe) return Log::Warning("realtime: there is no template {} to place", message.resource);
        // A rotation of length 1.01 is brought back to 1, while one of length 0.1 is too short to
        // trust its direction and becomes no turn.
        const Quat rotation =
            glm::length(message.rotation) > 0.5f ? glm::normalize(message.rotation) : Quat(1, 0, 0, 0);
        // The view knows whose copy it is before any component of the copy wakes up and asks.
        polvera::Instantiate(*recipe, nullptr, [&](SceneObject& copy) {
            copy.transform.SetPose(message.position, rotation);
            // Register numbers only views whose id is still 0, so a nonzero id from the message,
            // set here, is kept. A template without a view is still placed, but later messages
            // cannot reach it.
            if (NetworkView* view = copy.Find<NetworkView>()) {
                view->viewId = message.viewId;
                view->ownerActorNumber = message.sender;
                view->isMine = false;
            }
        });
    }

    void OnRpc(int viewId, const std::string& method, const std::vector<NetValue>& args,
               const NetMessageInfo& info) override {
        NetworkView* view = ViewOf(viewId);
        if (!view) return Log::Warning("realtime: dropped the call {} on the unknown view {}", method, viewId);
        view->ReceiveRpc(method, args, info);
    }

    void OnStream(int viewId, std::vector<NetValue>& values, const NetMessageInfo& info) override {
        NetworkView* view = ViewOf(viewId);
        // Only the owner may move its object: values for a view of this client, or from a player
        // who does not own the view, are dropped without a log entry.
        if (!view || view->isMine || view->ownerActorNumber != info.sender.actorNumber) return;
        // Moves the values out, so the caller must not count on its vector afterwards.
        NetStream stream{.isWriting = false, .values = std::move(values)};
        view->Serialize(stream, info);
    }

    void OnLoadLevel(const std::string& scene, const NetMessageInfo& info) override {
        if (!client.automaticallySyncScene) return;
        // With no acceptsScene set, no scene is followed. The name comes from another player, so
        // it must also be one that can be loaded here.
        if (!client.acceptsScene || !client.acceptsScene(scene) || !Scenes::Exists() || !Scenes::CanLoad(scene))
            return Log::Warning("realtime: player {} loaded the scene {}, which this game does not follow",
                                info.sender.actorNumber, scene);
        syncLoad = Scenes::LoadAsync(scene);
    }

    void StreamViews() {
        if (!connection.InRoom() || client.serializationRate <= 0) return;
        const double now = connection.Time();
        if (now < nextStream) return;
        const double interval = 1.0 / client.serializationRate;
        // Adding to the due time, not to `now`, keeps the average rate: at 10 a second, a tick due
        // at 5.0 but run at 5.03 is followed by one due at 5.1. After a stall until 6.0 the next
        // is due at 6.0, so missed ticks are not made up in a burst.
        nextStream = std::max(nextStream + interval, now);
        const NetMessageInfo info{.sender = connection.Local(), .sentServerTime = now};
        // Runs over a copy, because a component may place or destroy objects while it writes,
        // which changes `views`.
        for (NetworkView* view : std::vector(views)) {
            // Besides being ours, the view needs an id that belongs to our actor number; one
            // numbered locally by Register is not streamed.
            if (!view->isMine || !realtime::OwnsView(connection.Local().actorNumber, view->viewId)) continue;
            NetStream stream;
            view->Serialize(stream, info);
            // A view with no observed components, or whose components wrote nothing, costs no
            // message.
            if (stream.Count() > 0) connection.SendStream(view->viewId, stream.values);
        }
    }
};

RealtimeClient::RealtimeClient() : impl(std::make_unique<Impl>(*this)) {}
// Defined here, where Impl is complete, as the unique_ptr needs the whole type to delete it.
RealtimeClient::~RealtimeClient() = default;

void RealtimeClient::Update() {
    // Passes a changed timeout on once. While the connection is closed nothing is recorded, as
    // ConnectTo hands over the value of that moment.
    if (backgroundTimeout != impl->timeoutInForce && impl->connection.IsOpen()) {
        impl->timeoutInForce = backgroundTimeout;
        impl->connection.SetTimeout(backgroundTimeout);
    }
    // What has arrived is handled first, so that streaming works with the room and views as they
    // are after it.
    impl->connection.Poll();
    impl->StreamViews();
}

// False without trying when no endpoint is set or the player is not logged in to the backend,
// whose session ticket the connection needs.
bool RealtimeClient::Connect() {
    const std::string& endpoint = Settings::Get().realtimeEndpoint;
    if (endpoint.empty() || !BackendClient::Exists() || !BackendClient::Get().IsLoggedIn()) return false;
    return ConnectTo(endpoint, BackendClient::Get().SessionTicket());
}

bool RealtimeClient::ConnectTo(std::string_view endpoint, std::string ticket) {
    impl->timeoutInForce = backgroundTimeout;
    return impl->connection.Open(endpoint, impl->connection.Local().nickName, std::move(ticket), backgroundTimeout);
}

void RealtimeClient::Disconnect() {
    impl->connection.Close();
}

RealtimeState RealtimeClient::State() const {
    return impl->connection.State();
}
// True in the states between the master and a room as well, when requests may still have to wait;
// IsConnectedAndReady leaves those out.
bool RealtimeClient::IsConnected() const {
    const RealtimeState state = State();
    return state != RealtimeState::PeerCreated && state != RealtimeState::Disconnected &&
           state != RealtimeState::ConnectingToMaster;
}
bool RealtimeClient::IsConnectedAndReady() const {
    return State() == RealtimeState::ConnectedToMaster || State() == RealtimeState::Joined;
}
// In UTF-8 a byte of the form 10xxxxxx continues a character. If the first byte cut off is one,
// the cut moves back to the character's lead byte: a limit that falls in the middle of a two-byte
// "é" drops both bytes.
void RealtimeClient::SetNickName(std::string_view name) {
    // Shown as it is, but no longer than the wire takes, and never cut inside a character.
    std::size_t length = std::min(name.size(), realtime::kMaxNameBytes);
    while (length < name.size() && length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) --length;
    impl->connection.SetNickName(name.substr(0, length));
}
const std::string& RealtimeClient::NickName() const {
    return impl->connection.Local().nickName;
}
double RealtimeClient::Time() const {
    return impl->connection.Time();
}

void RealtimeClient::JoinRandomRoom(const NetProperties& expectedProperties, int expectedMaxPlayers,
                                    MatchmakingMode mode, std::string_view lobbyName, std::string_view sqlLobbyFilter) {
    impl->connection.JoinRandomRoom(expectedProperties, expectedMaxPlayers, lobbyName, sqlLobbyFilter, mode);
}
void RealtimeClient::CreateRoom(std::string_view roomName, const RoomOptions& options, std::string_view lobbyName) {
    impl->connection.CreateRoom(roomName, options, lobbyName);
}
void RealtimeClient::LeaveRoom() {
    impl->connection.LeaveRoom();
}
bool RealtimeClient::InRoom() const {
    return impl->connection.InRoom();
}
const NetRoom* RealtimeClient::CurrentRoom() const {
    return impl->connection.Room();
}
void RealtimeClient::SetRoomProperties(const NetProperties& properties, const NetProperties& expected) {
    impl->connection.SetRoomProperties(properties, expected);
}
void RealtimeClient::SetRoomOpen(bool open) {
    impl->connection.SetRoomOpen(open);
}
const NetPlayer& RealtimeClient::LocalPlayer() const {
    return impl->connection.Local();
}
std::vector<NetPlayer> RealtimeClient::PlayerListOthers() const {
    return impl->connection.Others();
}
void RealtimeClient::SetLocalPlayerProperties(const NetProperties& properties) {
    impl->connection.SetPlayerProperties(properties);
}
bool RealtimeClient::IsMasterClient() const {
    return impl->connection.IsMaster();
}

void RealtimeClient::LoadLevel(std::string_view sceneName) {
    // Outside a room anyone may load, so the same call serves for playing alone.
    if (InRoom() && !IsMasterClient()) {
        Log::Warning("realtime: only the master client loads the level");
        return;
    }
    impl->connection.SendLoadLevel(sceneName);
    if (Scenes::Exists()) impl->syncLoad = Scenes::LoadAsync(std::string(sceneName));
}

SceneObject& RealtimeClient::Instantiate(std::string_view resourceName, Vec3 position, Quat rotation, int group) {
    const int actor = impl->connection.Local().actorNumber;
    int viewId = 0;
    SceneObject& placed =
        polvera::Instantiate(*Resources::Load<ObjectTemplate>(resourceName), nullptr, [&](SceneObject& made) {
            made.transform.SetPose(position, rotation);
            NetworkView* view = made.Find<NetworkView>();
            if (!view) return;
            view->isMine = true;
            view->ownerActorNumber = actor;
            // The count stops below kViewsPerActor, so that ids cannot run into the next actor's
            // range. With 1000 views per actor, actor 3 hands out 3001, 3002 and so on up to 3999.
            if (InRoom() && impl->nextOwnedView < realtime::kViewsPerActor) {
                viewId = actor * realtime::kViewsPerActor + impl->nextOwnedView++;
                view->viewId = viewId;
            }
        });
    // Still 0 outside a room, without a view or when the ids have run out: the object then exists
    // on this client alone.
    if (viewId != 0) impl->connection.SendInstantiate(viewId, resourceName, position, rotation, group);
    return placed;
}

void RealtimeClient::Register(NetworkView& view) {
    // Local numbers start at 1, and SendRpc relies on their staying in the range up to
    // kViewsPerActor to tell them from network ids.
    if (view.viewId == 0) view.viewId = impl->nextViewId++;
    impl->views.push_back(&view);
}

void RealtimeClient::Unregister(NetworkView& view) {
    std::erase(impl->views, &view);
}

void RealtimeClient::SendRpc(const NetworkView& view, std::string_view method, RpcTarget target,
                             const std::vector<NetValue>& args, bool encrypt) {
    if (target == RpcTarget::All) {
        // Looking the view up gives a pointer that is not const and runs the call only if the view
        // is registered. The local call passes the same checks in ReceiveRpc as one from the
        // network. The list is copied because a handler may change it.
        for (NetworkView* each : std::vector(impl->views))
            if (each == &view)
                each->ReceiveRpc(method, args, NetMessageInfo{.sender = LocalPlayer(), .sentServerTime = Time()});
    }
    // Other clients do not know a view with a local number, so calls on it stay here.
    if (view.viewId > realtime::kViewsPerActor) impl->connection.SendRpc(view.viewId, method, target, args, encrypt);
}

}  // namespace polvera
