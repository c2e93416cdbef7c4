#pragma once

#include <filesystem>
#include <string>

#include "platform/device.h"

namespace polvera {

/// The settings file: a JSON object with any of these members and no others.
struct Settings {
    /// Those of the running platform.
    static const Settings& Get();
    /// Throws FatalError, naming the file, when it is unreadable or invalid.
    static Settings Load(const std::filesystem::path& file);

    std::string supportPage = "https://support.quarlex.example/hc/en-us/requests/new";
    std::string termsPage = "https://www.quarlex.example/terms-of-use-pv";
    std::string privacyPage = "https://consent.example/privacy-policy/30417";

    /// Whatever runs the renderer at all has the features of the top tier; name a lower one for a weak device.
    GraphicsTier graphicsTier = GraphicsTier::Tier3;
};

}  // namespace polvera
