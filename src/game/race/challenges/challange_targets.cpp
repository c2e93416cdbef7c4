/*
 * Turns the rows of the targets table into one series of numbers for each challenge kind, then
 * draws from them. The constructor reads and checks the table once; Assign takes the next term of
 * the requirement's kind, rounds it and offers it as the target. The series keep their place
 * between calls, so the order in which requirements are assigned decides their targets.
 */
#include "game/race/challenges/challange_targets.h"

#include "engine/core/assets.h"
#include "game/foundation/data/table_checks.h"
#include "game/foundation/tools.h"

namespace polvera {

float ChallangeValueSetter_Quad::Term(int n) const {
    return std::max(Tools::GetArithmeticalGraphValue(n, a, b, c), 0.0f);
}

ChallangeTargets::ChallangeTargets() {
    using enum ChallangeType;
    const DataNode table = Assets::ReadData("tables/challenge_targets.json");
    RequireRowForEach(
        table, {NoBrakes_NOT_READY, ReverseFinish, DontMissSlalomFlags, DontCollideAnyCones, CrossTheFinishLine});
    for (const auto& [type, row] : table.MembersBy<ChallangeType>()) {
        row.AllowOnly({"linear", "quadratic", "roundTo"});
        Series& entry = series[type];
        entry.roundTo = row.Get("roundTo", 1.0f);
        if (entry.roundTo <= 0) row["roundTo"].Fail("must be above 0");
        // A row that has both shapes uses the linear one, and its quadratic entry is not read.
        if (row.Has("linear")) {
            const auto line = row["linear"].As<Vec2>();
            entry.terms = std::make_unique<ChallangeValueSetter_Lineer>(line.x, line.y);
        } else {
            const auto curve = row["quadratic"].As<Vec3>();
            entry.terms = std::make_unique<ChallangeValueSetter_Quad>(curve.x, curve.y, curve.z);
        }
    }
}

void ChallangeTargets::Assign(ChallangeRequirement& requirement) {
    // A kind without a series has nothing to count, and keeps its 0.
    const auto found = series.find(requirement.challangeType);
    if (found == series.end()) return;
    const auto& [terms, roundTo] = found->second;
    // A linear series of 100 and 50 gives the third requirement of its kind 100 + 2 * 50 = 200,
    // before rounding.
    requirement.SetAmountToAchieve(float(Tools::RoundNumberTo(terms->GetChallangeAmount(), roundTo)));
}

}  // namespace polvera
