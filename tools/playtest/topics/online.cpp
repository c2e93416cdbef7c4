/*
 * Reports the state of online play as this client sees it. The connection state is in every
 * report, while the room, start time, pilot, tickets and racers appear only when their source
 * exists, so a reader has to allow for missing keys. Record() and Car() give the local player and
 * the rival the same shape, which lets the two sides be compared field by field.
 */
#include <nlohmann/json.hpp>

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/data/game_progress.h"
#include "game/garage/mod_parts_on_car.h"
#include "game/online/pilot_manager.h"
#include "game/online/realtime_in_race_manager.h"
#include "platform/realtime/realtime_client.h"
#include "playtest/session.h"
#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

Report Record(const RealtimeInRaceManager::PlayerProperties& record) {
    return {{"name", record.PlayerName},
            {"finished", record.IsRaceFinished},
            {"success", record.IsRaceOverSuccess},
            {"position", record.RaceFinishPosition},
            {"checkpoints", record.CheckPointCounter},
            {"instantScore", record.InstantScore},
            {"finalScore", record.FinalTotalScore},
            {"finishTime", std::round(record.FinishTime * 1000) / 1000},
            {"outcome", EnumName(record.Winlose)},
            {"quit", record.IsQuitBeforeRaceOver}};
}

/// The car under this tag as the other client should see it: which car, and its paint.
Report Car(std::string_view tag) {
    const SceneObject* car = FindWithTag(tag);
    // Becomes a JSON null, so the key stays in the report and shows that no car was found.
    if (!car) return nullptr;
    Report report = {{"object", car->name}};
    // A negative index names no body material, so the paint is left out and the lookup is never
    // made with it.
    if (const ModPartsOnCar* parts = car->Find<ModPartsOnCar>(); parts && parts->BodyColorIndex() >= 0) {
        const Color paint = parts->BodyMaterial(parts->BodyColorIndex()).Get<Color>(Material::kColor);
        // Clamping keeps a channel within two hex digits: 1.2 is cut to 1 and prints as FF. 0.5
        // gives 127.5, which rounds to 128 and prints as 80.
        const auto byte = [](float channel) { return int(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); };
        report["paint"] = fmt::format("#{:02X}{:02X}{:02X}", byte(paint.r), byte(paint.g), byte(paint.b));
    }
    return report;
}

Report Online(Session& session) {
    const RealtimeClient& client = RealtimeClient::Get();
    Report report;
    report["state"] = EnumName(client.State());
    report["master"] = client.IsMasterClient();
    if (const NetRoom* room = client.CurrentRoom())
        report["room"] = {{"name", room->name}, {"players", room->playerCount}};
    // Left out while there is no start time, so a reader never mistakes a filler value for a real
    // one.
    if (const std::optional<double> start = session.Bus().RaceStartedAt()) report["raceStartedAt"] = *start;
    if (const PilotManager* pilot = PilotManager::Instance.Get()) {
        report["pilot"] = {{"name", pilot->PilotName()},
                           {"win", pilot->Win},
                           {"lose", pilot->Lose},
                           {"weeklyRating", pilot->WeeklyRating}};
    }
    if (GameProgress::Instance) report["tickets"] = GameProgress::Instance->Balance(CurrencyInGame::Ticket);
    // All four entries depend on the manager: without it the cars are not looked up either, even
    // if tagged ones are in the scene.
    if (RealtimeInRaceManager* manager = RealtimeInRaceManager::Instance.Get()) {
        report["local"] = Record(manager->LocalPlayer());
        report["rival"] = Record(manager->Rival());
        report["playerCar"] = Car("Player");
        report["rivalCar"] = Car("Rival");
    }
    return report;
}

const Topic kOnline("online", Online);

}  // namespace
}  // namespace polvera::playtest
