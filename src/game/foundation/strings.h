/*
 * Offers static formatting helpers and fixed names, so callers need no object. The helpers return
 * new text, except the timer, which writes straight into a label. Constants for resources are
 * plain text that has to match the resource tree: renaming a resource means changing its constant
 * here too.
 */
#pragma once

#include <string>
#include <string_view>

namespace polvera {

// Declared without its header, since a reference is enough here; the source file includes the full
// type.
class Label;

/// Numbers as the screens show them, and the resource paths that several features share.
class Strings {
public:
    /// At least two digits: 7 gives "07".
    static std::string GetIdAs_01_10(int id);
    // For an id without padding: "7" gives "07" and "12" stays as it is.
    static std::string GetIdAs_01_10(const std::string& id);
    // The lowest bit also works for negative numbers: -3 is odd, whereas -3 % 2 would be -1 and
    // not 1.
    static bool IsOdd(int value) { return (value & 1) != 0; }
    /// "1,234,567". Negative numbers have no separators.
    static std::string Score(int score);
    // Pads to three digits for the groups after a comma, so it expects 0 to 999: 5 gives "005" and
    // 42 gives "042".
    static std::string Get3Digits(int value);
    /// "00" for anything outside 0..100.
    static std::string NumberDoubleDigit(int value);
    /// From kilometres, in the player's unit.
    static std::string TrackLength(float length);
    /// Minutes, seconds and hundredths.
    static void SetTimerTextWithFormat(Label& timerText, float time);
    // Names of up to 11 characters are kept. Longer ones keep the first eight and the last two:
    // "ABCDEFGHIJKLMNO" gives "ABCDEFGH...NO".
    static std::string ShortenUsername(std::string_view userName);
    // Replaces from left to right and returns the result; the caller's text is untouched because
    // it is taken by value.
    static std::string ReplaceAll(std::string text, std::string_view mark, std::string_view replacement);

    // Needs three whole numbers, in the order in which SetTimerTextWithFormat passes them.
    static constexpr char timerFormat[] = "{:02}:{:02}:{:02}";
    // Takes two numbers, so it cannot stand in for timerFormat without dropping an argument.
    static constexpr char slalomTimerFormat[] = "{:02}:{:02}";
    static constexpr char dailyRewardCountdownSaveName[] = "DailyReward";

    static constexpr char resource_CarIDAndNames_Database[] = "LUTS/ID_String_Car_LUT";
    static constexpr char resource_SceneProperties[] = "Scene Properties";
    static constexpr char resource_DailyGoalList[] = "Daily Goal Lists";
    static constexpr char resource_DailyGoalPopup[] = "Panels/Daily Goals PopUp";
    static constexpr char resource_ToolTipPopUp[] = "ToolTipPopUp/ToolTip_PopUp";

    // Prefixes, to which the reader adds a two-digit id.
    static constexpr char mods_SideDecals_Path[] = "Mods/Decals/";
    // The underscore belongs to the prefix: id 7 gives "Mods/Rims/Rim_07".
    static constexpr char mods_Rims_Path[] = "Mods/Rims/Rim_";
    static constexpr char mods_Caliper_Color_Path[] = "Mods/Caliper_Color/CaliperColor_";
    static constexpr char mods_Paint_Colors_Path[] = "Mods/Paint_Color/PaintColor_";
    static constexpr char mods_Glass_Colors_Path[] = "Mods/Glass_Color/Glass_Color_";
    // Ends at the folder, so the id is the whole resource name, as in "Mods/Spoiler/07".
    static constexpr char mods_Spoiler_GO_Path[] = "Mods/Spoiler/";
    // Previews lie in a Preview folder beside the real resources and take the same kind of id.
    static constexpr char mods_Paint_Colors_Preview_Path[] = "Mods/Paint_Color/Preview/PaintColor_";
    static constexpr char mods_SideDecals_Preview_Path[] = "Mods/Decals/Preview/";
    static constexpr char mods_Rims_Preview_Path[] = "Mods/Rims/Preview/Rim_";
    static constexpr char mods_Glass_Colors_Preview_Path[] = "Mods/Glass_Color/Preview/Glass_Color_";
    static constexpr char mods_Caliper_Preview_Path[] = "Mods/Caliper_Color/Preview/CaliperColor_";
    // The blank at the end is part of the resource name, so trimming it would break the path.
    static constexpr char mods_Camber_Preview_Path[] = "Mods/Camber/Preview/Camber Preview ";
    static constexpr char mods_Suspension_Preview_Path[] = "Mods/Suspension/Preview/Suspension_";
    static constexpr char mods_Spoiler_Preview_Path[] = "Mods/Spoiler/Preview/";

    static constexpr char amateur_Crate_Reward_List[] = "Crate_Reward_Lists/Amateur_Crate_Reward_List";
    static constexpr char pro_Crate_Reward_List[] = "Crate_Reward_Lists/Pro_Crate_Reward_List";
    // Daily rewards and the end of a game have their own amateur and pro lists, apart from the two
    // general ones above.
    static constexpr char dailyReward_Amateur_Crate_Reward_List[] =
        "Crate_Reward_Lists/Daily_Rewards_Amateur_Crate_Reward_List";
    static constexpr char dailyReward_Pro_Crate_Reward_List[] =
        "Crate_Reward_Lists/Daily_Rewards_Pro_Crate_Reward_List";
    static constexpr char endGame_Amateur_Crate_Reward_List[] = "Crate_Reward_Lists/End_Game_Amateur_Crate_Reward_List";
    static constexpr char endGame_Pro_Crate_Reward_List[] = "Crate_Reward_Lists/End_Game_Pro_Crate_Reward_List";
    static constexpr char daily_Track_Reward_List[] = "Crate_Reward_Lists/Daily_Track_Reward_List";
    static constexpr char classic_Race_Reward_List[] = "Crate_Reward_Lists/Classic_Race_Reward_List";
    static constexpr char tutorial_amateur_Crate_Reward_List[] =
        "Crate_Reward_Lists/Amateur_Crate_Reward_List_TUTORIAL";
};

}  // namespace polvera
