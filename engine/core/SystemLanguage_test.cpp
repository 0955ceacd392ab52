/*
 * Checks the language lookup from three sides: locale strings, names read back, and the precedence
 * of the environment variables. The first two tests are pure table checks. The last one changes
 * the environment of the whole process, so it works through LocaleEnvironment, which saves the
 * variables when made and puts them back when destroyed.
 */
#include "engine/core/SystemLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

namespace Engine {
namespace {

TEST(SystemLanguage, ReadsPosixLocales) {
  const std::pair<const char*, SystemLanguage> rows[] = {
      {"ru_RU.UTF-8", SystemLanguage::Russian},
      {"en_GB", SystemLanguage::English},
      {"uk_UA.UTF-8", SystemLanguage::Ukrainian},
      {"pt_BR@euro", SystemLanguage::Portuguese},
      {"ca_ES.UTF-8", SystemLanguage::Catalan},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {"de", SystemLanguage::German},
      {"nb_NO.UTF-8", SystemLanguage::Norwegian},
      {"C", SystemLanguage::Unknown},
      {"C.UTF-8", SystemLanguage::Unknown},
      {"POSIX", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},
      {"xx_YY", SystemLanguage::Unknown},
  };
  for (const auto& [locale, language] : rows) EXPECT_EQ(SystemLanguageOfLocale(locale), language) << locale;
}

TEST(SystemLanguage, NamesReadBackAndAnythingElseIsUnknown) {
  // Covers 43 values, as many as the name table has rows. A value without a row would be named
  // "Unknown", parse back as Unknown and fail here; the bound has to grow with the enum.
  for (int value = 0; value <= 42; ++value) {
    const auto language = static_cast<SystemLanguage>(value);
    EXPECT_EQ(ParseSystemLanguage(SystemLanguageName(language)), language) << value;
  }
  EXPECT_EQ(ParseSystemLanguage("russian"), SystemLanguage::Unknown);  // names are exact
  EXPECT_EQ(ParseSystemLanguage("Klingon"), SystemLanguage::Unknown);
}

// Restores the locale variables a test changes.
class LocaleEnvironment {
 public:
  LocaleEnvironment() {
    // Copies the text, since a later setenv may invalidate the pointer from getenv. An unset
    // variable gets no entry, which is how the destructor knows to unset it rather than set it to
    // empty.
    for (const char* name : kNames)
      if (const char* value = std::getenv(name)) _saved[name] = value;
  }
  ~LocaleEnvironment() {
    for (const char* name : kNames) {
      const auto saved = _saved.find(name);
      if (saved == _saved.end()) unsetenv(name);
      else setenv(name, saved->second.c_str(), 1);
    }
  }
  // Null removes the variable while "" sets it to empty, so the rows can exercise both cases.
  void Set(const char* name, const char* value) {
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

 private:
  std::map<std::string, std::string> _saved;
};

TEST(SystemLanguage, TheDesktopReadsLcAllThenLcMessagesThenLang) {
  struct Row {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    SystemLanguage expected;
  };
  const Row rows[] = {
      {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", SystemLanguage::Russian},
      {nullptr, "de_DE.UTF-8", "fr_FR.UTF-8", SystemLanguage::German},
      {"", "", "fr_FR.UTF-8", SystemLanguage::French},  // empty counts as unset
      {nullptr, nullptr, nullptr, SystemLanguage::Unknown},
      {"C", nullptr, "ru_RU.UTF-8", SystemLanguage::Unknown},  // the first set one decides
  };
  // Has to exist before the first Set, or the values saved would be those of a row.
  LocaleEnvironment environment;
  for (const Row& row : rows) {
    // Every row writes all three variables, so nothing carries over from the row before.
    environment.Set("LC_ALL", row.lcAll);
    environment.Set("LC_MESSAGES", row.lcMessages);
    environment.Set("LANG", row.lang);
    EXPECT_EQ(DesktopSystemLanguage(), row.expected)
        << (row.lcAll ? row.lcAll : "-") << " " << (row.lcMessages ? row.lcMessages : "-") << " "
        << (row.lang ? row.lang : "-");
  }
}

}  // namespace
}  // namespace Engine
