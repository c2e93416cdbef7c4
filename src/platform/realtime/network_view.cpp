/*
 * Gives scene objects their network side: remote calls and streamed values. ReceiveRpc matches a
 * call against the declarations made with OnRpc before a handler runs. Serialize passes one
 * NetStream through the observed components in turn, to be written on the owner and read on a
 * copy. NetworkTransformView is such a component: it sends a pose with its velocity, keeps the
 * states it receives in order of time, and draws the copy from them through SampleTransform.
 */
#include "platform/realtime/network_view.h"

#include <cmath>

#include "engine/physics/rigid_body.h"

namespace polvera {

namespace {

// NaN and infinity would spread through whatever is computed from them. Kinds other than these
// three pass unchecked.
bool IsFinite(const NetValue& value) {
    if (const float* f = std::get_if<float>(&value)) return std::isfinite(*f);
    if (const double* d = std::get_if<double>(&value)) return std::isfinite(*d);
    if (const Vec3* v = std::get_if<Vec3>(&value))
        return std::isfinite(v->x) && std::isfinite(v->y) && std::isfinite(v->z);
    return true;
}

}  // namespace

void NetStream::SendNext(NetValue value) {
    values.push_back(std::move(value));
}

NetValue NetStream::ReceiveNext() {
    return next < values.size() ? values[next++] : NetValue{};
}

void NetworkView::OnCreate() {
    if (RealtimeClient::Exists()) RealtimeClient::Get().Register(*this);
}

void NetworkView::OnDestroy() {
    if (RealtimeClient::Exists()) RealtimeClient::Get().Unregister(*this);
}

void NetworkView::Rpc(std::string_view method, RpcTarget target, const std::vector<NetValue>& args, bool encrypt) {
    RealtimeClient::Get().SendRpc(*this, method, target, args, encrypt);
}

void NetworkView::OnRpc(const Component& owner, std::string method, std::vector<NetType> arguments,
                        RpcHandler handler) {
    declared.push_back({&owner, std::move(method), std::move(arguments), std::move(handler)});
}

void NetworkView::AddObserved(Component& component) {
    observed.emplace_back(&component);
}

void NetworkView::ReceiveRpc(std::string_view method, const std::vector<NetValue>& args, const NetMessageInfo& info) {
    bool known = false;
    // Runs over a copy, because a handler may call OnRpc, and growing `declared` would invalidate
    // the loop.
    for (const Declared& each : std::vector<Declared>(declared)) {
        // Declarations whose owner is gone do not count: if no others have this name, the call is
        // logged as unknown.
        if (each.method != method || !each.owner) continue;
        known = true;
        // The enum's value is compared with the variant's index, so NetType must keep the
        // variant's order. A call with one float does not fit a declaration of Float and Vector.
        bool fits = each.arguments.size() == args.size();
        for (std::size_t i = 0; fits && i < args.size(); ++i)
            fits = std::size_t(each.arguments[i]) == args[i].index() && IsFinite(args[i]);
        // One declaration that does not fit ends the whole call, so declarations that share a name
        // need the same argument types.
        if (!fits) {
            Log::Warning("{}: dropped the call {} from player {}, whose arguments do not fit", object.Path(), method,
                         info.sender.actorNumber);
            return;
        }
        // A disabled owner's handler is passed over without a warning, since the call itself was
        // known and fitted.
        if (each.owner->IsEnabled()) each.handler(args, info);
    }
    if (!known)
        Log::Warning("{}: dropped the unknown call {} from player {}", object.Path(), method, info.sender.actorNumber);
}

void NetworkView::Serialize(NetStream& stream, const NetMessageInfo& info) {
    for (const Ref<Component>& each : observed) {
        // A component that is gone neither writes nor reads. The values carry no names, so owner
        // and copy must observe the same components in the same order.
        if (!each) continue;
        if (auto* streaming = dynamic_cast<NetworkObserved*>(each.Get())) streaming->OnSerializeView(stream, info);
    }
}

void NetworkTransformView::OnCreate() {
    if (auto* view = object.Find<NetworkView>()) view->AddObserved(*this);
}

namespace {

/// States kept on a copy; a few seconds' worth at any usual rate.
constexpr std::size_t kKeptStates = 32;
/// How many send intervals in the past a copy is drawn.
constexpr double kDrawDelayIntervals = 2;
constexpr double kMaxExtrapolation = 0.5;  // s

double StreamInterval() {
    // A rate of 10 gives 0.1 s, so copies are drawn 0.2 s in the past. A rate of 0 or less counts
    // as 1, which keeps the division defined.
    const int rate = RealtimeClient::Exists() ? RealtimeClient::Get().serializationRate : 10;
    return 1.0 / std::max(rate, 1);
}

}  // namespace

NetTransformState SampleTransform(std::span<const NetTransformState> states, double time, double maxAhead) {
    if (states.empty()) return {};
    if (time <= states.front().time) return states.front();
    // The first state later than `time`, so that a.time <= time < b.time below and the divisor is
    // above 0. For states at 1.0 and 1.2 and a time of 1.05, t is 0.25.
    const auto after = std::ranges::upper_bound(states, time, {}, &NetTransformState::time);
    if (after == states.end()) {
        NetTransformState last = states.back();
        // With a limit of 0.5, a time 0.8 s past the last state moves it by 0.5 s of its velocity;
        // after that the copy stands still.
        const float ahead = float(std::min(time - last.time, maxAhead));
        last.position += last.velocity * ahead;
        return last;
    }
    const NetTransformState& a = *std::prev(after);
    const NetTransformState& b = *after;
    const float t = float((time - a.time) / (b.time - a.time));
    return {.time = time,
            .position = glm::mix(a.position, b.position, t),
            .rotation = Slerp(a.rotation, b.rotation, t),
            .velocity = glm::mix(a.velocity, b.velocity, t)};
}

void NetworkTransformView::OnSerializeView(NetStream& stream, const NetMessageInfo& info) {
    if (stream.IsWriting()) {
        const Vec3 position = transform.Position();
        const Quat rotation = transform.Rotation();
        Vec3 velocity{};
        // A body knows its velocity. Otherwise it comes from the way covered since the last tick:
        // 0.3 in 0.1 s gives 3. On the first tick, or when the time has not advanced, it stays
        // zero.
        if (const RigidBody* body = RigidBody::Carrying(object)) {
            velocity = body->velocity;
        } else if (lastSent && info.sentServerTime > lastSent->time) {
            velocity = (position - lastSent->position) / float(info.sentServerTime - lastSent->time);
        }
        lastSent = State{info.sentServerTime, position, rotation, velocity};
        // The rotation travels as its imaginary part and then w. The reading half below depends on
        // this order.
        stream.SendNext(position);
        stream.SendNext(Vec3(rotation.x, rotation.y, rotation.z));
        stream.SendNext(rotation.w);
        stream.SendNext(velocity);
        return;
    }
    // All four are taken before any is checked, so that a bad value does not shift what the next
    // component reads.
    const NetValue position = stream.ReceiveNext();
    const NetValue axis = stream.ReceiveNext();
    const NetValue w = stream.ReceiveNext();
    const NetValue velocity = stream.ReceiveNext();
    const bool fits = std::holds_alternative<Vec3>(position) && std::holds_alternative<Vec3>(axis) &&
                      std::holds_alternative<float>(w) && std::holds_alternative<Vec3>(velocity) &&
                      IsFinite(position) && IsFinite(axis) && IsFinite(w) && IsFinite(velocity) &&
                      std::isfinite(info.sentServerTime);
    if (!fits) return Log::Warning("{}: dropped a streamed transform that does not fit", object.Path());
    const Vec3 imaginary = std::get<Vec3>(axis);
    Quat rotation(std::get<float>(w), imaginary.x, imaginary.y, imaginary.z);
    // A quaternion near zero length has no usable direction, so no turn at all stands in for it.
    rotation = glm::length(rotation) > 0.5f ? glm::normalize(rotation) : Quat(1, 0, 0, 0);
    // Keeps the times strictly rising, which the binary search in SampleTransform relies on.
    if (!received.empty() && info.sentServerTime <= received.back().time) return;  // late or repeated
    received.push_back({info.sentServerTime, std::get<Vec3>(position), rotation, std::get<Vec3>(velocity)});
    if (received.size() > kKeptStates) received.erase(received.begin());
}

void NetworkTransformView::OnFrame() {
    const NetworkView* view = object.Find<NetworkView>();
    if (!view || view->IsMine() || received.empty() || !RealtimeClient::Exists()) return;
    const double drawTime = RealtimeClient::Get().Time() - kDrawDelayIntervals * StreamInterval();
    const State state = SampleTransform(received, drawTime, kMaxExtrapolation);
    if (synchronizePosition && synchronizeRotation) {
        transform.SetPose(state.position, state.rotation);
    } else if (synchronizePosition) {
        transform.SetPosition(state.position);
    } else if (synchronizeRotation) {
        transform.SetRotation(state.rotation);
    }
    if (RigidBody* body = RigidBody::Carrying(object); body && synchronizePosition) body->velocity = state.velocity;
}

}  // namespace polvera
