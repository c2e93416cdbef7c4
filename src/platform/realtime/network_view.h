#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "platform/realtime/realtime_client.h"

namespace polvera {

/// The kinds of NetValue, in the variant's order, for declaring what a remote call takes.
enum class NetType { None, Bool, Int, Float, Double, Text, IntArray, Vector };

/// The values of one streaming tick: written in order on the owner, read back in the same order on the copies.
class NetStream {
public:
    bool IsWriting() const { return isWriting; }
    bool IsReading() const { return !isWriting; }
    void SendNext(NetValue value);
    /// An empty value when the stream has no more.
    NetValue ReceiveNext();
    std::size_t Count() const { return values.size(); }

    bool isWriting = true;
    std::vector<NetValue> values;
    std::size_t next = 0;
};

/// A component whose values a NetworkView streams from the owner to the copies.
class NetworkObserved {
public:
    virtual ~NetworkObserved() = default;
    virtual void OnSerializeView(NetStream& stream, const NetMessageInfo& info) = 0;
};

/// The network identity of an object placed through the RealtimeClient: the owner's object and its copies on the other
/// clients share the view's id. Remote calls made on a view run the handlers registered with it on the receiving
/// clients; observed components stream their values from the owner at the client's serialisation rate.
class NetworkView : public Component {
public:
    using RpcHandler = std::function<void(const std::vector<NetValue>& args, const NetMessageInfo& info)>;

    int ViewId() const { return viewId; }
    int OwnerActorNumber() const { return ownerActorNumber; }
    /// This client placed the object.
    bool IsMine() const { return isMine; }

    /// Runs `method` with these arguments on this view's object on the target clients; All runs it here at once.
    void Rpc(std::string_view method, RpcTarget target, const std::vector<NetValue>& args = {}, bool encrypt = false);
    /// Declares a call this view accepts. A call whose name is not declared, whose arguments are not of these types or
    /// carry a number that is not finite is dropped and logged. The handler belongs to `owner`.
    void OnRpc(const Component& owner, std::string method, std::vector<NetType> arguments, RpcHandler handler);
    /// Components that stream, in this order.
    void AddObserved(Component& component);

    /// Set by the client when the object is placed.
    int viewId = 0;
    int ownerActorNumber = 0;
    bool isMine = true;

    /// For the client: runs a received call after checking it.
    void ReceiveRpc(std::string_view method, const std::vector<NetValue>& args, const NetMessageInfo& info);
    /// For the client: one streaming tick, written or read.
    void Serialize(NetStream& stream, const NetMessageInfo& info);

private:
    void OnCreate() override;
    void OnDestroy() override;

    struct Declared {
        Ref<const Component> owner;
        std::string method;
        std::vector<NetType> arguments;
        RpcHandler handler;
    };
    std::vector<Declared> declared;
    std::vector<Ref<Component>> observed;
};

/// One heard state of a streamed transform, at a time of the shared clock.
struct NetTransformState {
    double time = 0;
    Vec3 position{};
    Quat rotation{1, 0, 0, 0};
    Vec3 velocity{};
};

/// Where a copy is drawn at `time` from the states heard, in order of time: between the two states around it, or
/// carried on from the last one by its velocity for at most `maxAhead` seconds. The first state before any.
NetTransformState SampleTransform(std::span<const NetTransformState> states, double time, double maxAhead);

/// Streams the object's position, rotation and velocity from the owner; a copy follows smoothly, drawn a little in
/// the past between the last two states it has heard, and carried on by its velocity when one is late.
class NetworkTransformView : public Component, public NetworkObserved {
public:
    void OnSerializeView(NetStream& stream, const NetMessageInfo& info) override;

    bool synchronizePosition = true;
    bool synchronizeRotation = true;

private:
    void OnCreate() override;
    void OnFrame() override;

    using State = NetTransformState;
    std::vector<State> received;
    /// On the owner, to tell the velocity of an object that no body moves.
    std::optional<State> lastSent;
};

}  // namespace polvera
