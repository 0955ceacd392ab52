/*
 * Turns a POSIX locale string into a SystemLanguage, and a SystemLanguage to and from its name.
 * Two constant tables carry the data and are scanned in order, so the first matching row wins.
 * DesktopSystemLanguage picks one environment variable and hands its value to
 * SystemLanguageOfLocale, which cuts out the language code and looks it up. Input that matches
 * nothing ends as Unknown, never as an error.
 */
#include "engine/core/SystemLanguage.h"

#include <cstdlib>
#include <utility>

namespace Engine {
namespace {

using L = SystemLanguage;

// Read in both directions, so each language needs one row with a unique text for its name to parse
// back to the same value.
constexpr std::pair<L, const char*> kNames[] = {
    {L::Afrikaans, "Afrikaans"},
    {L::Arabic, "Arabic"},
    {L::Basque, "Basque"},
    {L::Belarusian, "Belarusian"},
    {L::Bulgarian, "Bulgarian"},
    {L::Catalan, "Catalan"},
    {L::Chinese, "Chinese"},
    {L::Czech, "Czech"},
    {L::Danish, "Danish"},
    {L::Dutch, "Dutch"},
    {L::English, "English"},
    {L::Estonian, "Estonian"},
    {L::Faroese, "Faroese"},
    {L::Finnish, "Finnish"},
    {L::French, "French"},
    {L::German, "German"},
    {L::Greek, "Greek"},
    {L::Hebrew, "Hebrew"},
    {L::Hungarian, "Hungarian"},
    {L::Icelandic, "Icelandic"},
    {L::Indonesian, "Indonesian"},
    {L::Italian, "Italian"},
    {L::Japanese, "Japanese"},
    {L::Korean, "Korean"},
    {L::Latvian, "Latvian"},
    {L::Lithuanian, "Lithuanian"},
    {L::Norwegian, "Norwegian"},
    {L::Polish, "Polish"},
    {L::Portuguese, "Portuguese"},
    {L::Romanian, "Romanian"},
    {L::Russian, "Russian"},
    {L::SerboCroatian, "SerboCroatian"},
    {L::Slovak, "Slovak"},
    {L::Slovenian, "Slovenian"},
    {L::Spanish, "Spanish"},
    {L::Swedish, "Swedish"},
    {L::Thai, "Thai"},
    {L::Turkish, "Turkish"},
    {L::Ukrainian, "Ukrainian"},
    {L::Vietnamese, "Vietnamese"},
    {L::ChineseSimplified, "ChineseSimplified"},
    {L::ChineseTraditional, "ChineseTraditional"},
    {L::Unknown, "Unknown"},
};

// ISO 639-1 codes of the languages above.
constexpr std::pair<std::string_view, L> kCodes[] = {
    {"af", L::Afrikaans},     {"ar", L::Arabic},        {"eu", L::Basque},        {"be", L::Belarusian},
    {"bg", L::Bulgarian},     {"ca", L::Catalan},       {"cs", L::Czech},         {"da", L::Danish},
    {"nl", L::Dutch},         {"en", L::English},       {"et", L::Estonian},      {"fo", L::Faroese},
    {"fi", L::Finnish},       {"fr", L::French},        {"de", L::German},        {"el", L::Greek},
    {"he", L::Hebrew},        {"hu", L::Hungarian},     {"is", L::Icelandic},     {"id", L::Indonesian},
    {"it", L::Italian},       {"ja", L::Japanese},      {"ko", L::Korean},        {"lv", L::Latvian},
    {"lt", L::Lithuanian},    {"nb", L::Norwegian},     {"nn", L::Norwegian},     {"no", L::Norwegian},
    {"pl", L::Polish},        {"pt", L::Portuguese},    {"ro", L::Romanian},      {"ru", L::Russian},
    {"sh", L::SerboCroatian}, {"hr", L::SerboCroatian}, {"sr", L::SerboCroatian}, {"bs", L::SerboCroatian},
    {"sk", L::Slovak},        {"sl", L::Slovenian},     {"es", L::Spanish},       {"sv", L::Swedish},
    {"th", L::Thai},          {"tr", L::Turkish},       {"uk", L::Ukrainian},     {"vi", L::Vietnamese},
};

}  // namespace

// Compares byte for byte, case included. The text "Unknown" and a text without a row give the same
// result, so callers can't tell them apart.
SystemLanguage ParseSystemLanguage(std::string_view name) {
  for (const auto& [language, text] : kNames)
    if (name == text) return language;
  return L::Unknown;
}

const char* SystemLanguageName(SystemLanguage language) {
  for (const auto& [value, text] : kNames)
    if (value == language) return text;
  return "Unknown";
}

SystemLanguage SystemLanguageOfLocale(std::string_view locale) {
  // Cuts the encoding and modifier first: "pt_BR@euro" becomes "pt_BR", then code "pt" and region
  // "BR".
  const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  const std::string_view code = name.substr(0, name.find('_'));
  // Without an underscore, as in "de", the start would lie past the end of the name and substr
  // would throw, hence the size check.
  const std::string_view region = code.size() < name.size() ? name.substr(code.size() + 1) : std::string_view{};
  // Chinese has no row in kCodes because the region decides the script; a bare "zh" gives
  // ChineseSimplified.
  if (code == "zh")
    return region == "TW" || region == "HK" || region == "MO" ? L::ChineseTraditional : L::ChineseSimplified;
  for (const auto& [iso, language] : kCodes)
    if (code == iso) return language;
  return L::Unknown;
}

SystemLanguage DesktopSystemLanguage() {
  // The first variable that is set and not empty decides, even when its locale maps to Unknown;
  // later ones are then not consulted.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(variable); value && *value) return SystemLanguageOfLocale(value);
  return L::Unknown;
}

}  // namespace Engine
