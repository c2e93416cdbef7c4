/*
 * Turns the progress documents into JSON text and back. Each record type lists its members once in
 * Members, and a visitor passed to it either writes or reads them. Write and Read choose their
 * branch by the member's type at compile time and call themselves for lists, dictionaries and
 * nested records. Reading checks as it goes and throws at the first bad value, so a caller gets a
 * complete document or none.
 */
#include "game/foundation/data/save_json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <limits>

#include "engine/core/enum_names.h"

namespace polvera {
namespace {

using WrittenJson = nlohmann::ordered_json;
/// Not the ordered kind, which copies its members by recursion as it grows: deep nesting would overflow the stack.
using Json = nlohmann::json;

// Only reading heeds this; the writer accepts it and ignores it.
enum class Presence { Optional, Required };

// Each record's members under their saved names, once for both directions: `member` reads or writes one.

void Members(auto& member, IDAndStatusJson& record) {
    member("id", record.id);
    member("st", record.status);
}

void Members(auto& member, TrackJson& record) {
    // The base's members go into the same JSON object. Without the cast this overload would call
    // itself without end.
    Members(member, static_cast<IDAndStatusJson&>(record));
    member("bs", record.bestScore);
    member("bt", record.bestTime);
}

void Members(auto& member, CareerTrackJson& record) {
    Members(member, static_cast<TrackJson&>(record));
    member("ch", record.challanges);
    member("pc", record.playCount);
}

void Members(auto& member, SeasonJson& record) {
    Members(member, static_cast<IDAndStatusJson&>(record));
    member("trackList", record.trackList);
}

void Members(auto& member, CareerGeneralInfo& record) {
    member("lps", record.lastPlayedSeason);
    member("lpt", record.lastPlayedTrack);
}

void Members(auto& member, AllCareerData& record) {
    member("GeneralInfo", record.generalInfo);
    // Required, because otherwise an empty object would pass for a career with no seasons.
    member("SeasonList", record.seasonList, Presence::Required);
}

void Members(auto& member, TuneJson& record) {
    member("st", record.status);
}

void Members(auto& member, ModJson& record) {
    member("sel", record.selectedModId);
    member("list", record.idAndStatusList);
}

void Members(auto& member, CarJson& record) {
    // Here "st" holds a whole object with id and status, not a bare status as in the other
    // records.
    member("st", record.idAndStatusJson, Presence::Required);
    member("mods", record.mods);
    member("xp", record.xpEarnedWithThisCar);
    member("tn", record.tunes);
    member("acTune", record.selectedTune);
}

void Members(auto& member, DailyGoalsJson& record) {
    member("cc", record.currentCount);
    member("st", record.status);
}

void Members(auto& member, DailyGoalListJson& record) {
    member("di", record.dayIndex);
    // The same short name is a count in DailyGoalsJson and a boolean here. They don't clash, since
    // each name is looked up only within its own object.
    member("cc", record.isClaimed);
    member("agc", record.achievedGoalCount);
    member("st", record.status);
    member("dgl", record.dailyGoalsJsons);
}

void Members(auto& member, AllData& record) {
    member("version", record.version);
    member("IsAdsRemoved", record.isAdsRemoved);
    member("IsMechanic", record.isMechanic);
    member("SelectedCarID", record.selectedCarID);
    member("SelectedTrackID", record.selectedTrackID);
    member("lastClaimedDailyRewardDay", record.lastClaimedDailyRewardDay);
    member("currencyAndValuesDict", record.currencyAndValuesDict);
    member("cars", record.cars, Presence::Required);
    member("tracks", record.tracks, Presence::Required);
    member("CurrentDayOfDailyGoal", record.currentDayOfDailyGoal);
    member("DailyGoalLists", record.dailyGoalLists);
}

void Members(auto& member, EventRewardData& record) {
    member("MultiplayerRewardNumber", record.multiplayerRewardNumber);
    member("LockStatusMultiplayerWinReward", record.lockStatusMultiplayerWinReward);
}

template <typename T>
concept Dictionary = requires {
    typename T::mapped_type;
};
// Compares with the exact vector type, because std::string has a value_type too and must not be
// taken for a list.
template <typename T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

template <typename T>
WrittenJson Write(T& value) {
    if constexpr (std::same_as<T, float>) {
        // Widening 0.1f directly would write 0.10000000149011612; going through its text writes
        // 0.1. A NaN or an infinity has no JSON form, so the parse throws.
        return double(Json::parse(fmt::format("{}", value)));  // the float's shortest digits, not the double's
    } else if constexpr (std::integral<T> || std::same_as<T, std::string>) {
        return value;
    } else if constexpr (Enum<T>) {
        return int(value);
    } else if constexpr (List<T>) {
        auto list = WrittenJson::array();
        for (auto& item : value) list.push_back(Write(item));
        return list;
    } else if constexpr (Dictionary<T>) {
        auto dictionary = WrittenJson::object();
        // Enumerations are saved by name as keys but by number as values, so renaming a key's
        // enumerator or renumbering a value's breaks existing saves.
        for (auto& [key, item] : value) dictionary[EnumName(key)] = Write(item);
        return dictionary;
    } else {
        auto record = WrittenJson::object();
        const auto write = [&](const char* name, auto& member, Presence = {}) { record[name] = Write(member); };
        Members(write, value);
        return record;
    }
}

void Require(bool holds, std::string_view name) {
    if (!holds) throw std::runtime_error(fmt::format("\"{}\" is missing or has an impossible value", name));
}

/// No number in a document is ever negative.
template <typename T>
T ReadNumber(const Json& json, std::string_view name) {
    Require(std::integral<T> ? json.is_number_integer() : json.is_number(), name);
    // Compared as double before the conversion, so 3000000000 for an int is refused instead of
    // wrapping.
    Require(json.get<double>() >= 0 && json.get<double>() <= double(std::numeric_limits<T>::max()), name);
    return json.get<T>();
}

// The recursion follows the type T and not the text, so its depth is bounded by the record types
// however deeply the JSON is nested.
template <typename T>
void Read(const Json& json, std::string_view name, T& value) {
    if constexpr (std::same_as<T, int> || std::same_as<T, float>) {
        value = ReadNumber<T>(json, name);
    } else if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
        Require(std::same_as<T, bool> ? json.is_boolean() : json.is_string(), name);
        value = json.get<T>();
    } else if constexpr (Enum<T>) {
        value = T(ReadNumber<int>(json, name));
        // The cast accepts any number; having a name is what proves that the value exists.
        Require(!EnumName(value).empty(), name);
    } else if constexpr (List<T>) {
        Require(json.is_array(), name);
        // Items are appended, so the list has to be empty beforehand, as it is in a newly made
        // document.
        for (const Json& item : json) Read(item, name, value.emplace_back());
    } else if constexpr (Dictionary<T>) {
        Require(json.is_object(), name);
        for (const auto& item : json.items()) {
            // An entry whose name is unknown is skipped, and will be absent from the next document
            // written.
            if (const auto key = ParseEnum<typename T::key_type>(item.key()))
                Read(item.value(), item.key(), value[*key]);
        }
    } else {
        Require(json.is_object(), name);
        const auto read = [&](const char* memberName, auto& member, Presence presence = Presence::Optional) {
            const auto found = json.find(memberName);
            // An explicit null counts as absent: an optional member keeps its default and a
            // required one throws.
            const bool isThere = found != json.end() && !found->is_null();
            Require(isThere || presence == Presence::Optional, memberName);
            if (isThere) Read(*found, memberName, member);
        };
        Members(read, value);
    }
}

}  // namespace

template <typename Document>
std::string WriteDocument(const Document& document) {
    Document copy = document;  // Members serves both directions, so it takes no const record
    return Write(copy).dump();
}

template <typename Document>
Document ReadDocument(std::string_view text) {
    Document document;
    // Malformed text makes the parser throw as well, so callers have a single kind of failure to
    // handle, std::exception.
    Read(Json::parse(text), "document", document);
    return document;
}

// The templates are defined in this file, so other files can link only to the types listed here. A
// new document type needs a line in both groups.
template std::string WriteDocument(const AllData&);
template std::string WriteDocument(const AllCareerData&);
template std::string WriteDocument(const EventRewardData&);
template AllData ReadDocument(std::string_view);
template AllCareerData ReadDocument(std::string_view);
template EventRewardData ReadDocument(std::string_view);

}  // namespace polvera
