#pragma once
// LocalizationText: one language's text table, key/text pairs in file order. Read from
//   JSON  {"data": [{"key": "Play_btn", "text": "Play"}, ...]}         (other members ignored)
//   XML   <LocalizationText><data><String key="Play_btn" text="Play"/>...</data></LocalizationText>
//   CSV   a "Keys" column and one column per language member name ("Russian")
// A document that reads but holds no table (a JSON root without its "data" array, an XML
// root of another type) is no table: TryParse answers false, so nothing empty is installed
// in place of a language. Malformed JSON or XML throws std::runtime_error with the reader's
// reason; the caller names the file.
#include <memory>
#include <string>
#include <vector>

#include "framework/core/FrameworkEnums.h"
#include "framework/core/Languages.h"
#include "framework/core/LocalTextData.h"

namespace ORBEX::Localization {

class LocalizationText {
 public:
  static constexpr const char* empty = "####";

  std::vector<LocalTextData> data;

  Languages::Language loaded_lang() const { return _loaded_lang; }
  void set_loaded_lang(Languages::Language lang) { _loaded_lang = lang; }

  // The text of the first entry whose key equals key exactly; a miss gives defVal, or
  // "####" with a logged error when defVal is empty.
  std::string operator()(const std::string& key, const std::string& defVal) const;

  static bool TryParse(const std::string& content, TextFormat format, std::shared_ptr<LocalizationText>& result,
                       const std::string& lang_key);

 private:
  Languages::Language _loaded_lang = Languages::Language::None;
};

}  // namespace ORBEX::Localization
