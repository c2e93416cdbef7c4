#include "game/economy/daily_track/daily_track_buttons.h"

#include "game/foundation/data/database.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/garage/quick_play.h"
#include "platform/clocks.h"

namespace polvera {

void DailyTrackMainMenuButton::OnEnable() {
    if (dailyTrackTimer) countdownTimesSaveName = dailyTrackTimer->CountdownTimesSaveName();
    // Until the timer has first stored its end, it counts a whole period from its creation, as the timer itself does;
    // so a fresh install shows no marker on a button that is locked.
    const DateTime unstored = Clocks::TrustedNow().AddSeconds(GameConstants::trackOfTheDayResetTime);
    unbiasedTimerEndTimestamp = ReadTimestamp(countdownTimesSaveName, unstored);
    if (availableImage) availableImage->SetActive(CountdownTimerFormatted() == "END");
}

void DailyTrackButton::Init() {
    dailyTrackText->text = Localized("TRACK_OF_THE_DAY");
}

void DailyTrackButton::OpenTrackPanel() {
    const int daily = GameManager::Instance->dailyTrackIndex;
    auto& tracks = Database::Instance->allTracks;
    if (daily < 0 || daily >= int(tracks.size())) return;
    auto& menu = object.Root().Get<StateMachine_MainMenu>();
    SceneObject& detail = menu.PanelOf(MainMenuStates::Track_Select).GetPanelGameObject();
    detail.SetActive(true);
    detail.GetInChildren<TrackSelector>(Inactive::Include).Init(tracks[std::size_t(daily)]);
    menu.PanelOf(MainMenuStates::TrackList).GetPanelGameObject().SetActive(false);
}

}  // namespace polvera
