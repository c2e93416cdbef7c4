/*
 * Sets up a car for an online race, pulls a drifting copy back to its owner's position and passes
 * on the master client's start messages. A car owned by another client is tagged, stripped and
 * frozen on creation, gets the rival's modifications on its first frame, and is released when the
 * race starts. Position correction is a round trip: a copy that touches an edge flag sends
 * "Collided", the owner answers with "SendCarPosition", and the copy moves if it is too far off.
 * The car's NetworkView carries these messages, with handlers registered in OnCreate.
 */
#include "game/online/realtime/realtime_player_manager.h"

#include <typeinfo>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/render/line_renderer.h"
#include "game/car/placement/vehicle_load_event.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"
#include "game/garage/mod_parts_on_car.h"
#include "game/online/multiplayer/realtime_main_menu_manager.h"
#include "game/online/realtime/multiplayer_wheel_rotation.h"
#include "game/online/realtime/realtime_player_scores.h"
#include "game/online/realtime_in_race_manager.h"
#include "game/race/rules/check_points.h"
#include "game/race/rules/race_type_manager.h"
#include "game/race/rules/timer_base.h"
#include "platform/realtime/network_view.h"

namespace polvera {
namespace {

bool IsOnlineRace() {
    return GameManager::Instance && GameManager::Instance->isMultiplayer;
}

/// What a rival's copy keeps running: the network's parts, its looks and the parts that animate it.
bool IsKeptOnRivalCar(const Component& component) {
    // typeid matches the exact class, so a class derived from one of these would be switched off
    // on a copy. The casts at the end also let through whatever derives from RigidBody, Collider
    // or Renderer.
    const std::type_info& type = typeid(component);
    return type == typeid(Realtime_PlayerManager) || type == typeid(NetworkView) ||
           type == typeid(NetworkTransformView) || type == typeid(ModPartsOnCar) || type == typeid(VehicleLoadEvent) ||
           type == typeid(MultiplayerWheelRotation) || type == typeid(MultiplayerPositionCorrection) ||
           type == typeid(Realtime_RaceStartTimer) || dynamic_cast<const RigidBody*>(&component) ||
           dynamic_cast<const Collider*>(&component) || dynamic_cast<const Renderer*>(&component);
}

void Deactivate(SceneObject* shown) {
    if (shown) shown->SetActive(false);
}

}  // namespace

NetworkView* Realtime_PlayerManager::View() const {
    return object.Find<NetworkView>();
}

bool Realtime_PlayerManager::IsCopy() const {
    const NetworkView* view = View();
    // A car without a NetworkView counts as the player's own, not as a copy.
    return view && !view->IsMine();
}

std::pair<int, std::vector<int>> Realtime_PlayerManager::RivalModsToFit(const NetProperties& rivalProperties,
                                                                        int fallbackCarIndex) {
    int carIndex = fallbackCarIndex;
    if (auto found = rivalProperties.find(Realtime_MainMenuManager::kCarIdKey); found != rivalProperties.end()) {
        if (const auto* id = std::get_if<std::int32_t>(&found->second)) {
            const auto& cars = Database::Instance->allCars;
            const bool known = std::ranges::any_of(cars, [id](const Car_SO& car) { return car.Id() == *id; });
            // The index is looked up only for an id found in this client's database; for an
            // unknown id the fallback stays.
            if (known) carIndex = GameProgress::GetCarIndex(*id);
        }
    }
    if (carIndex < 0) return {-1, {}};
    const std::vector<std::int32_t>* sent = nullptr;
    if (auto found = rivalProperties.find(Realtime_MainMenuManager::kModsKey); found != rivalProperties.end()) {
        // A value of another type gives null here, just as a missing key does, and every kind then
        // gets 0.
        sent = std::get_if<std::vector<std::int32_t>>(&found->second);
    }
    const CarJson& saved = GameProgress::Instance->allData.cars.at(std::size_t(carIndex));
    std::vector<int> ids;
    // The saved record sets the length: with five kinds saved and {3, 7} sent, the result is {3,
    // 7, 0, 0, 0}. Surplus sent entries are ignored.
    for (std::size_t i = 0; i < saved.mods.size(); ++i) ids.push_back(sent && i < sent->size() ? (*sent)[i] : 0);
    return {carIndex, std::move(ids)};
}

void Realtime_PlayerManager::OnCreate() {
    if (!IsOnlineRace()) return;
    if (NetworkView* view = View()) {
        view->OnRpc(*this, "CinematicFinished", {}, [](const std::vector<NetValue>&, const NetMessageInfo& info) {
            if (RealtimeInRaceManager::Instance) {
                RealtimeInRaceManager::Instance->CheckIfAllCinematicsAreFinished(info.sender.isLocal);
            }
        });
    }
    RigidBody* body = object.Find<RigidBody>();
    // The height stays free; only x and z are held, until OnRaceStarted clears the freeze.
    if (IsCopy() && body) body->frozenPosition = {.x = true, .z = true};
    if (IsCopy() && !GameManager::IsMenuScene()) MakeRivalCar();
    RealtimeClient& client = RealtimeClient::Get();
    // In the menu or outside a room the network parts are switched off too, and the return comes
    // before a score keeper is added.
    if (GameManager::IsMenuScene() || !client.InRoom()) {
        if (auto* synchroniser = object.Find<NetworkTransformView>()) synchroniser->SetEnabled(false);
        if (NetworkView* view = View()) view->SetEnabled(false);
        SetEnabled(false);
        return;
    }
    client.sendRate = 10;
    client.serializationRate = 10;
    // Must stay after MakeRivalCar: score keepers are not among the kept types, so one added
    // earlier would be switched off on a copy.
    AddScoreKeeper();
}

void Realtime_PlayerManager::OnEnable() {
    Listen(EventManager::OnRaceStarted, &Realtime_PlayerManager::OnRaceStarted);
}

void Realtime_PlayerManager::MakeRivalCar() {
    // MultiplayerWheelRotation looks for this tag when it is created and switches itself off
    // without it.
    object.tag = "Rival";
    for (Component* each : object.FindAll<Component>()) {
        if (!IsKeptOnRivalCar(*each)) each->SetEnabled(false);
    }
    // The loop above spares renderers, so the line is switched off separately.
    if (auto* line = object.Find<LineRenderer>()) line->SetEnabled(false);
    Deactivate(object.FindChild("Shadow Caster"));
    Deactivate(object.FindChild("Audio"));
    if (SceneObject* colliders = object.FindChild("Colliders")) {
        for (SceneObject* child : colliders->Children()) {
            // Only children with a capsule collider go; the other colliders stay active on the
            // copy.
            if (child->Find<CapsuleCollider>()) child->SetActive(false);
        }
    }
    Deactivate(object.FindChild("Proxy Shadow"));
    Deactivate(object.FindChild("Colliders/Trigger Collider"));
    // Fitted once the car's parts have found their materials and wheels, which they do as they are created.
    isRivalToBeFitted = true;
}

void Realtime_PlayerManager::OnFirstFrame() {
    if (!isRivalToBeFitted) return;
    isRivalToBeFitted = false;
    FitRivalModifications();
}

void Realtime_PlayerManager::FitRivalModifications() {
    const std::vector<NetPlayer> others = RealtimeClient::Get().PlayerListOthers();
    const NetProperties none;
    // The copy's own model tells the car when the rival's word does not.
    int ownModel = -1;
    for (int i = 0; const Car_SO& car : Database::Instance->allCars) {
        // The loop runs to the end, so if several car names begin the object's name, the last of
        // them in the list counts. With no match the index stays -1.
        if (object.name.starts_with(car.GetCarName())) ownModel = i;
        ++i;
    }
    // The first other player in the room is taken as the rival. With nobody else there, the empty
    // properties lead to the copy's own model with every modification at 0.
    const auto [carIndex, ids] = RivalModsToFit(others.empty() ? none : others.front().customProperties, ownModel);
    auto* parts = object.Find<ModPartsOnCar>();
    if (carIndex < 0 || !parts) return;
    const CarJson& saved = GameProgress::Instance->allData.cars.at(std::size_t(carIndex));
    std::size_t position = 0;
    // RivalModsToFit built the ids by walking this same record, so the id at each position belongs
    // to the kind at that position and at() stays in range.
    for (const auto& [kind, record] : saved.mods) parts->SetSavedModOnCar(carIndex, kind, ids.at(position++));
}

void Realtime_PlayerManager::AddScoreKeeper() {
    const Track_SO* track = GameManager::Instance->selectedTrack_SO;
    // A race without a selected track is scored as CLASSIC.
    const RaceType raceType = track ? track->track.raceType : RaceType::CLASSIC;
    if (raceType == RaceType::CLASSIC) {
        playerScores_Active = object.Add<Realtime_PlayerScores_Classic>();
    } else if (raceType == RaceType::RACE) {
        playerScores_Active = object.Add<Realtime_PlayerScores_Race>();
    } else {
        Log::Error("An online race of the type {} keeps no scores", int(raceType));
        return;
    }
    // Init finds the displays and registers the message handlers, so the keeper has to be added
    // first. For other race types the method has already returned and PlayerScores_Active() stays
    // null.
    playerScores_Active->Init();
}

void Realtime_PlayerManager::OnRaceStarted() {
    if (!IsCopy()) return;
    if (RigidBody* body = object.Find<RigidBody>()) body->frozenPosition = {};
}

// Position correction

bool MultiplayerPositionCorrection::IsReportDue(int number, int checkpoints, float& percent) {
    // With 20 checkpoints and a share of 0.3, number 6 is not yet due and 7 is. The share then
    // becomes 0.5, so the next reports fall at 11, 15 and 19, and after that 1.1 lies beyond the
    // track.
    if (float(number) <= float(checkpoints) * percent) return false;
    percent += 0.2f;
    return true;
}

void MultiplayerPositionCorrection::OnCreate() {
    NetworkView* view = object.Find<NetworkView>();
    if (!view) return;
    view->OnRpc(
        *this, "SendCarPosition", {NetType::Vector},
        [this](const std::vector<NetValue>& args, const NetMessageInfo&) { SendCarPosition(std::get<Vec3>(args[0])); });
    view->OnRpc(*this, "Collided", {}, [this](const std::vector<NetValue>&, const NetMessageInfo&) {
        // The request comes from a copy on another client; only the car's owner answers it, with
        // its true position.
        if (const NetworkView* own = object.Find<NetworkView>(); own && own->IsMine()) ReportPosition();
    });
}

void MultiplayerPositionCorrection::OnEnable() {
    Listen(EventManager::OnCheckPointEnteredAction, &MultiplayerPositionCorrection::OnCheckPointEntered);
}

void MultiplayerPositionCorrection::OnFirstFrame() {
    const NetworkView* view = object.Find<NetworkView>();
    // Only the owner needs the count, since OnCheckPointEntered ignores copies.
    if (!view || !view->IsMine()) return;
    if (SceneObject* points = FindObject("CheckPoints")) {
        if (const auto* list = points->Find<CheckPointList>())
            numberOfCheckpoints = int(list->CheckPointArray().size());
    }
}

void MultiplayerPositionCorrection::OnCheckPointEntered(int number) {
    const NetworkView* view = object.Find<NetworkView>();
    if (!view || !view->IsMine()) return;
    currentCheckPoint = number;
    if (IsReportDue(number, numberOfCheckpoints, percentToCheck)) ReportPosition();
}

void MultiplayerPositionCorrection::ReportPosition() {
    if (NetworkView* view = object.Find<NetworkView>()) {
        view->Rpc("SendCarPosition", RpcTarget::Others, {transform.Position()});
    }
}

void MultiplayerPositionCorrection::SendCarPosition(Vec3 carPosition) {
    networkPosition = carPosition;
    currentDistance = Distance(networkPosition, transform.Position());
    // A copy 4 m away is left alone, while one 7 m away is moved; exactly 5 m still counts as near
    // enough.
    if (currentDistance <= minimumDistanceForCorrection) return;
    if (RigidBody* body = object.Find<RigidBody>()) {
        // With a rigid body the move goes through physics; the transform is set directly only when
        // there is none.
        body->MovePosition(networkPosition);
    } else {
        transform.SetPosition(networkPosition);
    }
}

void MultiplayerPositionCorrection::OnCollisionEnter(const Collision& collision) {
    TouchedEdgeFlag(collision.other.object);
}

void MultiplayerPositionCorrection::OnTriggerEnter(Collider& other) {
    TouchedEdgeFlag(other.object);
}

void MultiplayerPositionCorrection::TouchedEdgeFlag(const SceneObject& other) {
    const NetworkView* view = object.Find<NetworkView>();
    // Only a copy asks for a correction, as the owner's own car already holds the position that
    // counts.
    if (other.tag != "EdgeFlag" || !view || view->IsMine() || !IsOnlineRace()) return;
    // Touches at 10, 12 and 14 s send a request at 10 and 14. As the last time starts at 0, none
    // is sent in the first 3 s of game time.
    if (Time::Now() - lastCollisionTime <= kCollisionInterval) return;
    lastCollisionTime = Time::Now();
    object.Get<NetworkView>().Rpc("Collided", RpcTarget::Others);
}

// The synchronised start

void Realtime_RaceStartTimer::OnCreate() {
    NetworkView* view = object.Find<NetworkView>();
    if (!view) return;
    // Only the master client starts and counts; anybody else's word is dropped.
    view->OnRpc(*this, "StartCountDownRPC", {NetType::Double},
                [](const std::vector<NetValue>& args, const NetMessageInfo& info) {
                    if (!info.sender.isMasterClient) {
                        Log::Warning("Dropped a race start from player {}, who is not the master client",
                                     info.sender.actorNumber);
                        return;
                    }
                    if (RealtimeInRaceManager::Instance)
                        RealtimeInRaceManager::Instance->StartCountDown(std::get<double>(args[0]));
                });
    view->OnRpc(*this, "CountDownRPC", {NetType::Int},
                [](const std::vector<NetValue>& args, const NetMessageInfo& info) {
                    if (!info.sender.isMasterClient) {
                        Log::Warning("Dropped a countdown from player {}, who is not the master client",
                                     info.sender.actorNumber);
                        return;
                    }
                    if (SceneObject* panel = FindObject("Canvas 2D/Main Panel")) {
                        if (const auto* types = panel->Find<RaceTypeManager>(); types && types->Timer()) {
                            // The timer gets one less than the number received: a message of 3
                            // stores 2.
                            types->Timer()->myIntegerPreTimer = std::get<std::int32_t>(args[0]) - 1;
                        }
                    }
                });
}

}  // namespace polvera
