/*
 * Decides which language to use from the project settings, the saved preference and the device,
 * and offers lookups over the language names. DetectLanguage is the path through those sources,
 * with GetOSLanguage turning the platform's answer into this enumeration. Setting and reading the
 * current language are passed on to LocalizationManager, so no state is held here. Names come from
 * the registered enum names, which serve logging, lookup by name and parsing alike.
 */
#include "framework/core/Languages.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Application.h"
#include "engine/core/SystemLanguage.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/sdk/JavaBridge.h"
#include "framework/core/LocalizationManager.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/ORBEXDebug.h"
#include "framework/core/ORBEXSettings.h"
#include "framework/core/Utils.h"

namespace ORBEX {
namespace {

using L = Languages::Language;
using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

// An unknown device language on Android: the default locale's language named in English.
L AskJavaLocale() {
  using namespace Engine::Sdk;
  try {
    JavaValue us;
    JavaValue locale;
    JavaValue name;
    // Each step uses the result of the one before, so the chain stops at the first failure. The
    // type tests stand before each std::get, which throws on the wrong type. Passing the US locale
    // asks for the name in English, the form the member names have.
    if (!JavaBridge::GetStatic("java/util/Locale", "US", us) ||
        !JavaBridge::CallStatic("java/util/Locale", "getDefault", {}, locale) ||
        !std::holds_alternative<std::shared_ptr<JavaObject>>(locale) ||
        !JavaBridge::Call(std::get<std::shared_ptr<JavaObject>>(locale), "getDisplayLanguage", {us}, name) ||
        !std::holds_alternative<std::string>(name))
      return L::English;
    L language = L::None;
    return Languages::TryParseIgnoreCase(std::get<std::string>(name), language) ? language : L::English;
  } catch (...) {
    // An exception from the bridge ends like an unusable answer, so detection still gets a
    // language.
    return L::English;
  }
}

}  // namespace

const std::vector<L>& Languages::available_languages() { return ORBEXSettings::settings().available_languages; }

bool Languages::IsAvailable(L lang) {
  const auto& offered = available_languages();
  return std::find(offered.begin(), offered.end(), lang) != offered.end();
}

int Languages::IndexOfLocalStorage(L lang) {
  // Turned away before the search, so even a list that contains None gives -1.
  if (lang == L::None) return -1;
  const auto& local = ORBEXSettings::settings().localized_local_storage;
  const auto found = std::find(local.begin(), local.end(), lang);
  return found == local.end() ? -1 : static_cast<int>(found - local.begin());
}

void Languages::SaveSetting(L lang) {
  // The number is what gets stored, so changing a member's value would change the meaning of
  // choices already saved.
  Engine::PlayerPrefs::SetInt(settings_lang_pref, static_cast<int>(lang));
  NextFrameCall::SavePrefs();
}

void Languages::SetLanguage(L lang) {
  ORBEXDebugExtensions::Log(ORBEXDebug::Localization, "SetLanguage: " + Name(lang));
  LocalizationManager::SetLanguage(lang);
}

void Languages::SetLanguageByName(const std::string& lname) {
  for (L lang : available_languages())
    if (Name(lang) == lname) {
      SetLanguage(lang);
      return;
    }
}

L Languages::GetLanguage() { return LocalizationManager::GetLanguage(); }
std::string Languages::GetLanguageName() { return Name(GetLanguage()); }

L Languages::GetMainLanguage() {
  const auto& offered = available_languages();
  // The empty test also keeps front() below from being called on an empty list.
  if (offered.empty() || IsAvailable(L::English)) return L::English;
  return offered.front();
}

L Languages::GetNextLanguage() {
  const L current = GetLanguage();
  const auto& offered = available_languages();
  const auto found = std::find(offered.begin(), offered.end(), current);
  // Also covers an empty list, so the code below has an element to work with. With Russian,
  // English, German offered, English gives German, and German wraps to Russian.
  if (found == offered.end()) return current;
  return std::next(found) == offered.end() ? offered.front() : *std::next(found);
}

L Languages::GetSystemLanguage() {
  const L lang = GetOSLanguage();
  ORBEXDebugExtensions::Log(ORBEXDebug::Localization, "Device language is " + Name(lang));
  return lang;
}

L Languages::GetOSLanguage() {
  using Engine::SystemLanguage;
  const SystemLanguage device = Engine::ParseSystemLanguage(Engine::Application::SystemLanguage());
  // Java is asked only when the platform gave no answer; a known device language skips the bridge.
  if (device == SystemLanguage::Unknown && Engine::Application::Platform() == Engine::RuntimePlatform::Android)
    return AskJavaLocale();
  // The cast is valid for a number without a member too, since a scoped enum holds any int. Such a
  // value simply fails IsAvailable later.
  return static_cast<L>(FinlterNotSupported(static_cast<int>(device)));
}

L Languages::DetectLanguage(bool checkAvailable) {
  // A missing preference reads as 0, which is None. That and a saved language no longer offered
  // both go on to the device.
  const L saved = static_cast<L>(Engine::PlayerPrefs::GetInt(settings_lang_pref, 0));
  if (saved != L::None && IsAvailable(saved)) return saved;
  const L device = GetSystemLanguage();
  if (!checkAvailable || IsAvailable(device)) return device;
  // With English and Russian offered, a Ukrainian device gives Russian here. With English and
  // German, Latvian also becomes Russian, which is not offered, so the main language follows. A
  // language without a neighbour comes back unchanged and fails the test again.
  if (const L neighbour = GetOverrideLanguage(device); IsAvailable(neighbour)) return neighbour;
  return GetMainLanguage();
}

L Languages::GetOverrideLanguage(L target) {
  switch (target) {
    case L::Belarusian:
    case L::Latvian:
    case L::Lithuanian:
    case L::Ukrainian: return L::Russian;
    default: return target;
  }
}

bool Languages::IsMuslim() {
  // Looks at the device and not at the chosen language, so a saved choice has no effect. Kazakh
  // lies outside the numbers shared with the platform, but the Java locale can give it by name.
  const L device = GetOSLanguage();
  return device == L::Arabic || device == L::Indonesian || device == L::Turkish || device == L::Kazakh;
}

int Languages::FinlterNotSupported(int systemLanguage) {
  using Engine::SystemLanguage;
  switch (static_cast<SystemLanguage>(systemLanguage)) {
    case SystemLanguage::Catalan: return static_cast<int>(L::Spanish);
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional: return static_cast<int>(L::Chinese);
    default: return systemLanguage;
  }
}

Languages::LanguageEvent& Languages::OnLangChange() { return LocalizationManager::OnLanguageLoaded(); }

std::string Languages::Name(L lang) { return Engine::EnumNames<L>::Name(lang); }

bool Languages::TryParseIgnoreCase(const std::string& name, L& out) {
  // out is written only on a match, so the caller's value survives a failed parse.
  for (const auto& [value, text] : Engine::EnumNames<L>::All())
    if (Utils::EqualsIgnoreCase(text, name)) {
      out = value;
      return true;
    }
  return false;
}

}  // namespace ORBEX
