#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/data_node.h"
#include "platform/device.h"

namespace polvera {

/// A device's quality segment, as a segment service would hand it over.
struct QualitySegmentRecord {
    /// The segment's quality settings, as JSON text.
    std::string settingsJson;
    /// The segment is the control group, to which nothing is applied.
    bool isBaseline = false;
    std::string segmentName;
};

/// The settings file: a JSON object with any of these members and no others.
struct Settings {
    /// Those of the running platform.
    static const Settings& Get();
    /// Throws FatalError, naming the file, when it is unreadable or invalid.
    static Settings Load(const std::filesystem::path& file);

    std::string supportPage = "https://support.quarlex.example/hc/en-us/requests/new";
    std::string termsPage = "https://www.quarlex.example/terms-of-use-pv";
    std::string privacyPage = "https://consent.example/privacy-policy/30417";
    /// The maker's page in the social network's application, which the free-rewards panel's like gift opens.
    std::string socialPage = "fb://page/quarlex.games";

    /// Whatever runs the renderer at all has the features of the top tier; name a lower one for a weak device.
    GraphicsTier graphicsTier = GraphicsTier::Tier3;

    /// The segment that the quality-segment service hands this device; none by default.
    std::optional<QualitySegmentRecord> qualitySegment;

    /// The online service's address, such as "https://play.example:8443"; empty runs the service inside the game, on a
    /// file in its data folder.
    std::string servicesUrl;
    /// The keys that the country look-up and the consent records are sent with (15 and 32 letters and digits).
    std::string lookUpKey = "pvlookup0000001";
    std::string consentKey = "pvconsent00000000000000000000001";

    /// The real-time service of online races, as "host:port"; empty: online races stop at the version-update message.
    std::string realtimeEndpoint;

    /// Records of remote configuration that replace the defaults of assets/tables/remote_config.json.
    std::optional<DataNode> remoteConfig;
};

}  // namespace polvera
