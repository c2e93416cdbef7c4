/*
 * Works out the user's language from the locale variables in the environment: the locale is cut
 * down to its language code, and the code is looked up in a fixed table of English names.
 */
#include "platform/device.h"

#include <cstdlib>
#include <string_view>
#include <utility>

namespace polvera {
namespace {

// Compared exactly, so codes stand bare and in lower case. Two codes may share a name, as "hr" and
// "sr" do.
constexpr std::pair<std::string_view, std::string_view> kLanguageNames[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},    {"be", "Belarusian"},    {"bg", "Bulgarian"},     {"ca", "Catalan"},
    {"cs", "Czech"},      {"da", "Danish"},    {"de", "German"},        {"el", "Greek"},         {"en", "English"},
    {"es", "Spanish"},    {"et", "Estonian"},  {"eu", "Basque"},        {"fi", "Finnish"},       {"fo", "Faroese"},
    {"fr", "French"},     {"he", "Hebrew"},    {"hi", "Hindi"},         {"hr", "SerboCroatian"}, {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"is", "Icelandic"}, {"it", "Italian"},       {"ja", "Japanese"},      {"ko", "Korean"},
    {"lt", "Lithuanian"}, {"lv", "Latvian"},   {"ms", "Malay"},         {"nb", "Norwegian"},     {"nl", "Dutch"},
    {"nn", "Norwegian"},  {"pl", "Polish"},    {"pt", "Portuguese"},    {"ro", "Romanian"},      {"ru", "Russian"},
    {"sk", "Slovak"},     {"sl", "Slovenian"}, {"sr", "SerboCroatian"}, {"sv", "Swedish"},       {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"},    {"zh", "Chinese"},
};

/// Such as "de_AT.UTF-8".
std::string_view Locale() {
    // The first variable that is set and not empty wins: with LC_ALL empty, LC_MESSAGES unset and
    // LANG "fr_FR", the locale is "fr_FR".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) return locale;
    }
    return "C";
}

}  // namespace

std::string ReadSystemLanguage() {
    const std::string_view locale = Locale();
    // "de_AT.UTF-8" becomes "de". Without a separator find_first_of returns npos, and substr then
    // keeps the whole string.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    if (language == "C" || language == "POSIX") return "English";
    for (const auto& [code, name] : kLanguageNames) {
        if (code == language) return std::string(name);
    }
    return "Unknown";
}

}  // namespace polvera
