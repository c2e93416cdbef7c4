#pragma once

#include <map>
#include <string_view>

#include "engine/core/enum_names.h"

namespace polvera {

class Transform;

enum class ScreenSide { NA, BottomLeft, TopLeft, BottomRight, TopRight };

/// From the experience at which a level begins to that level.
using ExperienceTable = std::map<int, int>;

class Tools {
public:
    /// To the nearest multiple; a tie goes to the even one.
    static int RoundNumberTo(float originalNumber, float roundTo);
    /// To four decimals. No losses count as one.
    static float GetWinLoseRatio(float win, float lose);
    static float GetArithmeticalGraphValue(int x, float a, float b, float c);
    /// The quarter of the screen that an element of a screen canvas is in.
    static ScreenSide CalculateScreenPositionOfTheUIObject(const Transform& transform);
    /// Among the direct children; null when there is none.
    static Transform* FindChildWithTag(const Transform& parent, std::string_view tag);

    template <typename K, typename V>
    static void UpdateOrAddDictionry(const K& key, V value, std::map<K, V>& dict) {
        dict.insert_or_assign(key, std::move(value));
    }

    template <Enum T>
    static bool TryConvertEnum(int value, T& result) {
        const bool isMember = !EnumName(T(value)).empty();
        result = isMember ? T(value) : T();
        return isMember;
    }

    /// Where the level that this experience is in begins.
    static int GetFloorXPofCurrentXP(int currentXP, const ExperienceTable& table);
    /// Where the next level begins; the last threshold when there is none.
    static int GetCeilXPofCurrentXP(int currentXP, const ExperienceTable& table);
    /// One short of the top level, which is never reached.
    static int GetMaxCarXP(const ExperienceTable& table);
};

}  // namespace polvera
