#include "platform/realtime/network_view.h"

#include <cmath>

namespace polvera {

namespace {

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
    for (const Declared& each : std::vector<Declared>(declared)) {
        if (each.method != method || !each.owner) continue;
        known = true;
        bool fits = each.arguments.size() == args.size();
        for (std::size_t i = 0; fits && i < args.size(); ++i)
            fits = std::size_t(each.arguments[i]) == args[i].index() && IsFinite(args[i]);
        if (!fits) {
            Log::Warning("{}: dropped the call {} from player {}, whose arguments do not fit", object.Path(), method,
                         info.sender.actorNumber);
            return;
        }
        if (each.owner->IsEnabled()) each.handler(args, info);
    }
    if (!known)
        Log::Warning("{}: dropped the unknown call {} from player {}", object.Path(), method, info.sender.actorNumber);
}

void NetworkView::Serialize(NetStream& stream, const NetMessageInfo& info) {
    for (const Ref<Component>& each : observed) {
        if (!each) continue;
        if (auto* streaming = dynamic_cast<NetworkObserved*>(each.Get())) streaming->OnSerializeView(stream, info);
    }
}

void NetworkTransformView::OnCreate() {
    if (auto* view = object.Find<NetworkView>()) view->AddObserved(*this);
}

void NetworkTransformView::OnSerializeView(NetStream&, const NetMessageInfo&) {}

void NetworkTransformView::OnFrame() {}

}  // namespace polvera
