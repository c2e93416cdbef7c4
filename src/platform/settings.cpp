/*
 * Turns the settings file into a Settings value, starting from the defaults in the struct and
 * reading the members over them. Load parses the whole file first, refuses names it does not know
 * at the top level and in the nested objects it reads, and then checks links and addresses as they
 * come in. A value that breaks a rule is reported through Fail on its own node, so the message can
 * point at the member.
 */
#include "platform/settings.h"

#include "engine/core/assets.h"
#include "engine/core/data_node.h"
#include "platform/links.h"

namespace polvera {
namespace {

void ReadLink(const DataNode& data, std::string_view member, std::string& link) {
    data.Read(member, link);
    // Checks what the string holds after the read, so the caller's starting value has to be a
    // valid link as well.
    if (!Links::IsValid(link)) data[member].Fail("expected a link such as \"https://example.com/page\"");
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
    const DataNode data = DataNode::Parse(ReadFile(file), file.string());
    data.AllowOnly({"supportPage", "termsPage", "privacyPage", "socialPage", "graphicsTier", "qualitySegment",
                    "remoteConfig", "services", "realtime"});

    Settings settings;
    ReadLink(data, "supportPage", settings.supportPage);
    ReadLink(data, "termsPage", settings.termsPage);
    ReadLink(data, "privacyPage", settings.privacyPage);
    ReadLink(data, "socialPage", settings.socialPage);
    data.Read("graphicsTier", settings.graphicsTier);
    // The object's presence is what creates the record: even an empty one gives the device a
    // segment, with isBaseline false.
    if (const std::optional<DataNode> segment = data.Find("qualitySegment")) {
        segment->AllowOnly({"settings", "isBaseline", "segmentName"});
        QualitySegmentRecord& record = settings.qualitySegment.emplace();
        segment->Read("settings", record.settingsJson);
        segment->Read("isBaseline", record.isBaseline);
        segment->Read("segmentName", record.segmentName);
    }
    if (const std::optional<DataNode> services = data.Find("services")) {
        services->AllowOnly({"url", "lookUpKey", "consentKey"});
        services->Read("url", settings.servicesUrl);
        services->Read("lookUpKey", settings.lookUpKey);
        services->Read("consentKey", settings.consentKey);
        const std::string_view url = settings.servicesUrl;
        const bool web = url.starts_with("https://") || url.starts_with("http://");
        if (!web || url.ends_with('/') || url.find_first_of(" \t\r\n") != std::string_view::npos)
            (*services)["url"].Fail("expected an address such as \"https://play.example:8443\"");
    }
    if (const std::optional<DataNode> realtime = data.Find("realtime")) {
        realtime->AllowOnly({"endpoint"});
        realtime->Read("endpoint", settings.realtimeEndpoint);
        const std::string_view endpoint = settings.realtimeEndpoint;
        // The last colon splits host from port. In "play.example:5055" it is at 12 of 17
        // characters, leaving "5055", all digits. ":5055" fails for want of a host and
        // "play.example:" for want of a port.
        const std::size_t colon = endpoint.rfind(':');
        const bool valid = colon != std::string_view::npos && colon > 0 && colon + 1 < endpoint.size() &&
                           endpoint.find_first_of(" \t\r\n/") == std::string_view::npos &&
                           endpoint.substr(colon + 1).find_first_not_of("0123456789") == std::string_view::npos;
        if (!valid) (*realtime)["endpoint"].Fail("expected a host and port such as \"play.example:5055\"");
    }
    settings.remoteConfig = data.Find("remoteConfig");
    return settings;
}

}  // namespace polvera
