#pragma once

#include <map>
#include <memory>

#include "game/race/challenges/challange.h"

namespace polvera {

/// A series of targets: each call draws the next term, from the 0th on.
class ChallangeValueSetter_BASE {
public:
    virtual ~ChallangeValueSetter_BASE() = default;

    float GetChallangeAmount() { return Term(++index); }

private:
    virtual float Term(int n) const = 0;

    int index = -1;
};

class ChallangeValueSetter_Lineer : public ChallangeValueSetter_BASE {
public:
    ChallangeValueSetter_Lineer(float firstValue, float stepValue) : firstValue(firstValue), stepValue(stepValue) {}

private:
    float Term(int n) const override { return firstValue + float(n) * stepValue; }

    float firstValue, stepValue;
};

/// Never below 0.
class ChallangeValueSetter_Quad : public ChallangeValueSetter_BASE {
public:
    ChallangeValueSetter_Quad(float a, float b, float c) : a(a), b(b), c(c) {}

private:
    float Term(int n) const override;

    float a, b, c;
};

/// Hands out targets that grow with each use of a kind, by the series in assets/tables/challenge_targets.json.
class ChallangeTargets {
public:
    ChallangeTargets();

    /// The kind's series advances even when the requirement keeps a target of its own.
    void Assign(ChallangeRequirement& requirement);

private:
    struct Series {
        std::unique_ptr<ChallangeValueSetter_BASE> terms;
        float roundTo;
    };

    std::map<ChallangeType, Series> series;
};

}  // namespace polvera
