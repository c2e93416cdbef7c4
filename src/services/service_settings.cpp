/*
 * Builds service settings by laying a JSON object over the built-in defaults. Small readers leave
 * their target untouched when a member is absent and throw, naming the member, when it is unfit.
 * Single values are overridden one by one, while each of the three maps is replaced as a whole
 * once it is given.
 */
#include "services/service_settings.h"

#include <nlohmann/json.hpp>

namespace polvera::services {
namespace {

[[noreturn]] void Reject(const std::string& member, const char* wanted) {
    throw std::invalid_argument("services settings: \"" + member + "\" must be " + wanted);
}

// Hands its argument back so that a check can stand directly inside a loop header.
const nlohmann::json& ObjectAt(const nlohmann::json& json, const std::string& member) {
    if (!json.is_object()) Reject(member, "an object");
    return json;
}

void ReadText(const nlohmann::json& json, const char* name, std::string& into) {
    // Must come first: indexing const JSON with an absent key is not allowed.
    if (!json.contains(name)) return;
    if (!json[name].is_string()) Reject(name, "text");
    into = json[name].get<std::string>();
}

void ReadCount(const nlohmann::json& json, const std::string& path, const char* name, std::int64_t minimum,
               std::int64_t& into) {
    if (!json.contains(name)) return;
    const nlohmann::json& value = json[name];
    // An unsigned number above the signed 64-bit range reads as negative here, so it falls below
    // the minimum and is refused, given a minimum of 0 or more.
    if (!value.is_number_integer() || value.get<std::int64_t>() < minimum)
        Reject(path + name, minimum > 0 ? "a whole number above 0" : "a whole number, 0 or more");
    into = value.get<std::int64_t>();
}

}  // namespace

ServiceSettings ServiceSettings::FromJson(const nlohmann::json& json) {
    ServiceSettings settings;
    // Without this check a list at the top would seem to have no members and quietly give all
    // defaults.
    ObjectAt(json, "(top)");
    ReadText(json, "countryCode", settings.countryCode);
    ReadText(json, "lookUpKey", settings.lookUpKey);
    ReadText(json, "consentKey", settings.consentKey);
    ReadText(json, "storePublicKey", settings.storePublicKey);
    ReadCount(json, "", "sessionSeconds", 1, settings.sessionSeconds);

    if (json.contains("titleData")) {
        settings.titleData.clear();
        for (const auto& [key, value] : ObjectAt(json["titleData"], "titleData").items()) {
            if (!value.is_string()) Reject("titleData." + key, "text");
            settings.titleData[key] = value.get<std::string>();
        }
    }
    if (json.contains("statistics")) {
        // The defaults are dropped, not merged. Listing "Multiplayer Rating" with an empty object
        // therefore gives highest and never, not the sum and weekly of the built-in entry.
        settings.statistics.clear();
        for (const auto& [name, rule] : ObjectAt(json["statistics"], "statistics").items()) {
            const std::string path = "statistics." + name + ".";
            ObjectAt(rule, path);
            StatisticRule& into = settings.statistics[name];
            std::string aggregation = "highest";
            ReadText(rule, "aggregation", aggregation);
            if (aggregation == "sum") {
                into.aggregation = StatisticRule::Aggregation::Sum;
            } else if (aggregation != "highest") {
                Reject(path + "aggregation", "\"highest\" or \"sum\"");
            }
            std::string reset = "never";
            ReadText(rule, "reset", reset);
            if (reset != "never" && reset != "weekly") Reject(path + "reset", "\"never\" or \"weekly\"");
            into.weekly = reset == "weekly";
        }
    }
    if (json.contains("currencies")) {
        settings.currencies.clear();
        for (const auto& [code, rule] : ObjectAt(json["currencies"], "currencies").items()) {
            const std::string path = "currencies." + code + ".";
            ObjectAt(rule, path);
            // Indexing creates the entry with CurrencyRule's own defaults, which the reads below
            // override one by one: {"initial": 0} yields 0, 5, 1800 and 100.
            CurrencyRule& into = settings.currencies[code];
            ReadCount(rule, path, "initial", 0, into.initial);
            ReadCount(rule, path, "rechargeMax", 0, into.rechargeMax);
            // At least 1, unlike the two amounts above, which may be 0.
            ReadCount(rule, path, "rechargeSeconds", 1, into.rechargeSeconds);
            ReadCount(rule, path, "largestChange", 1, into.largestChange);
        }
    }
    return settings;
}

}  // namespace polvera::services
