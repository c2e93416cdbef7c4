#pragma once

#include <memory>

#include "game/race/challenges/challange.h"

namespace polvera {

class ChallangeManager;

/// A requirement under evaluation in a race. This base is what a kind without an evaluator gets: it never holds.
class ChallangeRequirementInGame : public ChallangeRequirement {
public:
    /// The evaluator that the kind names, with the requirement's kind and target.
    static std::unique_ptr<ChallangeRequirementInGame> For(const ChallangeRequirement& requirement,
                                                           ChallangeManager& manager);

    virtual ~ChallangeRequirementInGame() = default;

    ChallangeManager* challangeManager = nullptr;

    /// What the requirement's bar shows, as of its last evaluation.
    float CurrentValue() const { return currentValue; }
    /// Evaluates the requirement, updating its value. While its gate is closed it answers false and keeps its flag.
    virtual bool IsAchieved() { return isAchieved; }
    bool WasAchieved() const { return isAchieved; }

    // These two set the flag when the value reaches the target, and clear it again when it does not.
    bool CheckForLarger(float value);
    bool CheckForSmaller(float value);

protected:
    bool isAchieved = false;
    float currentValue = 0;
};

}  // namespace polvera
