#pragma once
// Languages: the languages the framework knows, the ones the project offers (project settings)
// and the choice of one: a saved choice while the project still offers it, else the device
// language, else a neighbour the project offers (Russian for Belarusian, Latvian, Lithuanian
// and Ukrainian devices), else the project's main language. Values 1 to 39 are the
// platform's system-language numbers; the member names form resource folders and text
// identifiers, and the number is stored under "CurrentLanguage" (0 = detect).
#include <string>
#include <vector>

namespace ORBEX {

template <typename Signature>
class SafeEvent;

struct Languages {
  enum class Language {
    None = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    Hindi = 50,
    Filipino = 51,
    Kazakh = 52,
    Taiwanese = 53,
  };
  using LanguageEvent = SafeEvent<void(Language)>;

  static constexpr const char* settings_lang_pref = "CurrentLanguage";

  static const std::vector<Language>& available_languages();
  static bool IsAvailable(Language lang);
  // -1 for None, else the index in the settings' localized_local_storage or -1.
  static int IndexOfLocalStorage(Language lang);
  static bool IsLocalStorage(Language lang) { return IndexOfLocalStorage(lang) >= 0; }
  // Stores the choice and asks for a save of the preferences on the next frame.
  static void SaveSetting(Language lang);
  static void SetLanguage(Language lang);
  // The first offered language whose member name is exactly lname; none: nothing happens.
  static void SetLanguageByName(const std::string& lname);
  static Language GetLanguage();
  static std::string GetLanguageName();
  // English when the project offers none or English, else its first language.
  static Language GetMainLanguage();
  // The offered language after the current one, wrapping; the current one when not offered.
  static Language GetNextLanguage();
  // The device language, logged.
  static Language GetSystemLanguage();
  // The device language in this enumeration's numbering; numbers without a member (the
  // platform's unknown language off Android, say) pass unchanged and are never offered.
  static Language GetOSLanguage();
  static Language DetectLanguage(bool checkAvailable);
  static Language GetOverrideLanguage(Language target);
  static bool IsMuslim();
  // Platform numbering to this one: Catalan is read as Spanish, both Chinese forms as Chinese.
  static int FinlterNotSupported(int systemLanguage);
  // The same event as LocalizationManager::OnLanguageLoaded.
  static LanguageEvent& OnLangChange();

  static std::string Name(Language lang);
  // A member name, ignoring case; false for anything else.
  static bool TryParseIgnoreCase(const std::string& name, Language& out);
};

}  // namespace ORBEX
