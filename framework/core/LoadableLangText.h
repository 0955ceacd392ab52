#pragma once
// LoadableLangText: loads one language's text table, once. A table whose identifier is a
// secure web address comes from the copy cached for this application version under the
// temporary-cache folder, else is downloaded (identifier + ".json" / ".xml") and cached one
// frame after the handler has heard of the success (a download without an answer within the
// project setting locale_text_request_timeout fails); any other identifier is a built-in
// resource. A document that is malformed or holds no table is a failed load on every path:
// the handler hears "unsuccessful", the cause is logged naming the file, nothing is cached.
#include <functional>
#include <memory>
#include <string>

#include "framework/core/LoadableObject.h"
#include "framework/core/LocalizationText.h"
#include "framework/core/PathInfo.h"

namespace ORBEX::Localization {

class LoadableLangText : public LoadableObject {
 public:
  using LoadResult = std::function<void(std::shared_ptr<LocalizationText>, bool, Languages::Language)>;

  static constexpr const char* cacheFolder = "/CachedText/";

  // The identifier is path.PathResource(targetLang, true, false). The CSV and none formats
  // are refused (logged): such a loader never yields a table and tells nobody.
  LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Languages::Language targetLang);

  // The real progress is not known: a value that cycles once per second of game time.
  float progress() const override;
  bool LoadFromResources();
  // cachedPath is set to the cache file's path; a copy that is empty or unreadable is deleted.
  bool LoadFromCache(std::string& cachedPath);
  // temporary-cache folder + "/CachedText/" + the address's file name + version + ".t";
  // empty when the folder cannot be made.
  static std::string GetCachePath(const std::string& url);

  TextFormat format() const { return _format; }
  Languages::Language targetLang() const { return _targetLang; }
  const std::shared_ptr<LocalizationText>& result() const { return _result; }

 protected:
  EnumeratorPtr GetInstruction() override;

 private:
  class Download;
  // TryParse with every failure logged under the source's name.
  bool Parse(const std::string& content, const std::string& source);
  void Report(bool success);

  TextFormat _format = TextFormat::none;
  Languages::Language _targetLang = Languages::Language::None;
  LoadResult _onDone;
  std::shared_ptr<LocalizationText> _result;
};

}  // namespace ORBEX::Localization
