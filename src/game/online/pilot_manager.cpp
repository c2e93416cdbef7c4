/*
 * Loads the player's profile from the device store at creation and writes changes to the name or a
 * rank straight back. The short name is never stored but derived from the full one.
 */
#include "game/online/pilot_manager.h"

#include "game/foundation/strings.h"

namespace polvera {

void PilotManager::OnCreate() {
    // A later copy still reads the saved profile, but only the first serves as the instance.
    if (BecomeInstance()) object.KeepAcrossScenes();
    GetSavedPrefs();
}

void PilotManager::GetSavedPrefs() {
    pilotName = DeviceStore().GetText(kPilotNameKey);
    multiplayerRank = DeviceStore().GetInt(kMultiplayerRankKey);
    worldRank = DeviceStore().GetInt(kWorldRankKey);
    SetPilotNameShort();
}

void PilotManager::SetPilotName(std::string name) {
    pilotName = std::move(name);
    // Must follow the assignment, since it shortens the stored pilotName; otherwise the short form
    // would lag one name behind.
    SetPilotNameShort();
    DeviceStore().SetText(kPilotNameKey, pilotName);
}

void PilotManager::SetPilotNameShort() {
    pilotName_Short = Strings::ShortenUsername(pilotName);
}

void PilotManager::SetMultiplayerRank(int rank) {
    multiplayerRank = rank;
    DeviceStore().SetInt(kMultiplayerRankKey, rank);
}

void PilotManager::SetWorldRank(int rank) {
    worldRank = rank;
    DeviceStore().SetInt(kWorldRankKey, rank);
}

}  // namespace polvera
