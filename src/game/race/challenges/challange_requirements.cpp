#include "game/race/challenges/challange_requirements.h"

#include "game/race/challenges/challange_manager.h"

namespace polvera {
namespace {

// The evaluators. Each reads one figure of the race from the manager and compares it with its target. One that waits
// for the end of the race answers false, and keeps its flag, until its gate opens.

/// Achieved when the figure reaches the target at any moment of the race.
template <auto Figure>
class Reaching : public ChallangeRequirementInGame {
    bool IsAchieved() override {
        currentValue = float(std::invoke(Figure, *challangeManager));
        return CheckForLarger(currentValue);
    }
};

/// Achieved when the figure stands at the target or above as a successful race ends.
template <auto Figure>
class ReachingAtTheEnd : public ChallangeRequirementInGame {
    bool IsAchieved() override {
        const ChallangeManager& race = *challangeManager;
        currentValue = float(std::invoke(Figure, race));
        if (!race.IsGameOver() || !race.IsGameOverSuccess()) return false;
        return CheckForLarger(currentValue);
    }
};

using DriftScore_Cont_ChallangeRequirement = Reaching<&ChallangeManager::DriftPoint_Cont>;
using EdgeDriftScore_Cont_ChallangeRequirement = Reaching<&ChallangeManager::EdgeDriftPoint_Cont>;
using DriftScore_SUCCESSFUL_ChallangeRequirement = Reaching<&ChallangeManager::Total_DriftPoints>;
using Edge_DriftScore_SUCCESSFUL_ChallangeRequirement = Reaching<&ChallangeManager::Total_Edge_DriftPoints>;
using CollideXCones_ChallangeRequirement = Reaching<&ChallangeManager::ConesSmashed>;
using SpendSecondsInCockpit_ChallangeRequirement = Reaching<&ChallangeManager::TimeInCockpit>;
using ReachDriftAngle_ChallangeRequirement = Reaching<&ChallangeManager::DriftAngle>;
using FinishWithDriftAngle_ChallangeRequirement = ReachingAtTheEnd<&ChallangeManager::DriftAngle>;
using MissAtLeastSlalomFlags_ChallangeRequirement = ReachingAtTheEnd<&ChallangeManager::MissedSlalomFlagsCount>;
using SpeedOnFinishLine_ChallangeRequirement = ReachingAtTheEnd<&ChallangeManager::Speed>;

/// The seconds left on the clock as a successful race ends. Its bar is full once it holds.
class FinishTime_ChallangeRequirement : public ChallangeRequirementInGame {
    bool IsAchieved() override {
        const ChallangeManager& race = *challangeManager;
        if (!race.IsGameOver() || !race.IsGameOverSuccess()) {
            currentValue = 0;
            return false;
        }
        const bool holds = CheckForLarger(race.GetFinishTime());
        currentValue = holds ? 1 : 0;
        return holds;
    }
};

/// Shows its target while the crashes stay within it, and holds at the end of any race, won or lost.
class MaxCrash_ChallangeRequirement : public ChallangeRequirementInGame {
    bool IsAchieved() override {
        const ChallangeManager& race = *challangeManager;
        currentValue = float(race.CrashCount()) <= AmountToAchieve() ? AmountToAchieve() : 0;
        if (!race.IsGameOver()) return false;
        return CheckForSmaller(float(race.CrashCount()));
    }
};

/// -1 until the race is over; 1 when it was won in reverse gear.
class ReverseFinish_ChallangeRequirement : public ChallangeRequirementInGame {
    bool IsAchieved() override {
        const ChallangeManager& race = *challangeManager;
        if (!race.IsGameOver()) {
            currentValue = -1;
            return false;
        }
        currentValue = race.IsGameOverSuccess() && race.Gear() == -1 ? 1 : -1;
        return CheckForLarger(currentValue);
    }
};

/// -1 until the race is over; 1 when it was won without a missed gate.
class DontMissSlalomFlags_ChallangeRequirement : public ChallangeRequirementInGame {
    bool IsAchieved() override {
        const ChallangeManager& race = *challangeManager;
        if (!race.IsGameOver()) {
            currentValue = -1;
            return false;
        }
        currentValue = race.IsGameOverSuccess() && race.MissedSlalomFlagsCount() == 0 ? 1 : -1;
        return CheckForLarger(currentValue);
    }
};

/// Judged from the start: 1 while every cone stands, -1 from the first one down.
class DontCollideAnyCones_ChallangeRequirement : public ChallangeRequirementInGame {
    bool IsAchieved() override {
        currentValue = challangeManager->ConesSmashed() == 0 ? 1 : -1;
        return CheckForLarger(currentValue);
    }
};

class CrossTheFinishLine_ChallangeRequirement : public ChallangeRequirementInGame {
    bool IsAchieved() override {
        if (!challangeManager->IsGameOverSuccess()) {
            currentValue = -1;
            return false;
        }
        currentValue = 1;
        return CheckForLarger(currentValue);
    }
};

template <typename Evaluator>
std::unique_ptr<ChallangeRequirementInGame> Make() {
    return std::make_unique<Evaluator>();
}

std::unique_ptr<ChallangeRequirementInGame> EvaluatorOf(ChallangeType type) {
    using enum ChallangeType;
    switch (type) {
        case DriftPointsContinuous: return Make<DriftScore_Cont_ChallangeRequirement>();
        case EdgeDriftPointsContinuous: return Make<EdgeDriftScore_Cont_ChallangeRequirement>();
        case FinishTime: return Make<FinishTime_ChallangeRequirement>();
        case SuccessfulDriftScore: return Make<DriftScore_SUCCESSFUL_ChallangeRequirement>();
        case SuccessfulEdgeDriftScore: return Make<Edge_DriftScore_SUCCESSFUL_ChallangeRequirement>();
        case MaxCrashAllowed: return Make<MaxCrash_ChallangeRequirement>();
        case DriftFinishAngle: return Make<FinishWithDriftAngle_ChallangeRequirement>();
        case ReverseFinish: return Make<ReverseFinish_ChallangeRequirement>();
        case MissAtLeastSlalomFlags: return Make<MissAtLeastSlalomFlags_ChallangeRequirement>();
        case DontMissSlalomFlags: return Make<DontMissSlalomFlags_ChallangeRequirement>();
        case CollideAtLeastCones: return Make<CollideXCones_ChallangeRequirement>();
        case DontCollideAnyCones: return Make<DontCollideAnyCones_ChallangeRequirement>();
        case SpendSecondsInCockpit: return Make<SpendSecondsInCockpit_ChallangeRequirement>();
        case ReachDriftAngle: return Make<ReachDriftAngle_ChallangeRequirement>();
        case SpeedOnFinishLine: return Make<SpeedOnFinishLine_ChallangeRequirement>();
        case CrossTheFinishLine: return Make<CrossTheFinishLine_ChallangeRequirement>();
        case NoBrakes_NOT_READY: break;
    }
    return std::make_unique<ChallangeRequirementInGame>();
}

}  // namespace

std::unique_ptr<ChallangeRequirementInGame> ChallangeRequirementInGame::For(const ChallangeRequirement& requirement,
                                                                            ChallangeManager& manager) {
    std::unique_ptr<ChallangeRequirementInGame> evaluator = EvaluatorOf(requirement.challangeType);
    static_cast<ChallangeRequirement&>(*evaluator) = requirement;
    evaluator->challangeManager = &manager;
    return evaluator;
}

bool ChallangeRequirementInGame::CheckForLarger(float value) {
    isAchieved = value >= AmountToAchieve();
    return isAchieved;
}

bool ChallangeRequirementInGame::CheckForSmaller(float value) {
    isAchieved = value <= AmountToAchieve();
    return isAchieved;
}

}  // namespace polvera
