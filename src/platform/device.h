#pragma once

#include <string>

namespace polvera {

enum class GraphicsTier { Tier1, Tier2, Tier3 };

/// What the game may know about the device that it runs on.
struct Device {
    /// That of the running platform.
    static const Device& Get();

    /// 32 hexadecimal digits, the same for as long as the game stays installed.
    std::string id;
    /// Its English name, such as "German", or "Unknown".
    std::string systemLanguage;
    GraphicsTier graphicsTier;
    /// A phone has none that can drive: its keyboard is on the screen.
    bool hasKeyboard = true;
};

/// The English name of the language that the user's locale asks for.
std::string ReadSystemLanguage();

}  // namespace polvera
