#pragma once

#include "engine/scene/scene_object.h"
#include "platform/realtime/network_view.h"

namespace polvera {

class InGameUIManager;
class MultiplayerScoreUI;
class OnCarUI;

/// The score keeper of one car of an online race, the local car and the rival's copy alike. It receives the rival's
/// final score, which arrives on this client's own car.
class Realtime_PlayerScores_BASE : public Component {
public:
    bool IsRaceStarted() const { return isRaceStarted; }
    bool FinalRivalScoreReceived() const { return finalRivalScoreReceived; }

    virtual void Init();
    virtual void SetPlayerPositionText() = 0;
    void SendFinalScore(int score, float finishTime);

protected:
    void OnEnable() override;
    NetworkView* View() const { return object.Find<NetworkView>(); }
    bool IsMine() const;
    /// The position label on the car's canvas: 1st or 2nd.
    void ShowPosition(int position);

    bool isRaceStarted = false;
    bool finalRivalScoreReceived = false;
    Ref<OnCarUI> onCarUI;

private:
    void OnRaceStarted() { isRaceStarted = true; }
};

/// CLASSIC: the owner streams its live score ten times a second from the start; the copy reads the rival's. The
/// higher score is first, a tie second.
class Realtime_PlayerScores_Classic : public Realtime_PlayerScores_BASE, public NetworkObserved {
public:
    void Init() override;
    void SetPlayerPositionText() override;
    void OnSerializeView(NetStream& stream, const NetMessageInfo& info) override;

    /// 1 when `local` is above `rival`, else 2.
    static int PositionOf(int local, int rival) { return local > rival ? 1 : 2; }

private:
    Ref<InGameUIManager> inGameUIManager;
    Ref<MultiplayerScoreUI> multiplayerScoreUI;
    int localScore = 0;
    int rivalScore = 0;
    int tempLocalScore = -1, tempRivalScore = -1;
    int tempPosition = 1;
};

/// RACE: counts the checkpoints passed across laps, tells both clients after each, and ranks by the two counters.
class Realtime_PlayerScores_Race : public Realtime_PlayerScores_BASE {
public:
    void Init() override;
    void SetPlayerPositionText() override;
    int CheckPointCounter() const { return checkPointCounter; }

    /// The counter's change from checkpoint `last` to `number`: a jump of more than three back is a new lap (+1), of
    /// more than three ahead a lap start crossed backward (-1).
    static int CounterStep(int number, int last);

private:
    void OnEnable() override;
    void OnCheckPointEntered(int number);
    void EnteredCheckPoint(int checkPointNumber, const NetMessageInfo& info);

    int currentPosition = 0;
    int lastCheckpoint = 0;
    int checkPointCounter = 0;
    int tempPosition = -1;
};

}  // namespace polvera
