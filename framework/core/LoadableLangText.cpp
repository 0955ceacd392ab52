/*
 * Loads a language's text table and hands it to a handler. GetInstruction picks the source: a web
 * address goes through the stages of Download, which tries the cache and then a GET, while any
 * other identifier is read from the built-in resources in a single step. All paths fill the shared
 * _result by parsing and then call Report, so a report of success has to come after the parsing.
 */
#include "framework/core/LoadableLangText.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/io/HttpRequest.h"
#include "engine/scene/AtomicFile.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/Resources.h"
#include "framework/core/LocalizationManager.h"
#include "framework/core/ORBEXDebug.h"
#include "framework/core/ORBEXSettings.h"

namespace ORBEX::Localization {
namespace {

namespace fs = std::filesystem;
using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

void LogException(const std::string& message, const std::exception& e) {
  ORBEXDebugExtensions::Exception(ORBEXDebug::Localization, message, e);
}

}  // namespace

// Cache first, else one GET stepped once per frame, then the cache write a frame after the
// handler heard of the success. The GET has a time-out, so a server that never answers fails
// the load instead of holding up the start that waits for it.
class LoadableLangText::Download : public IEnumerator {
 public:
  explicit Download(std::shared_ptr<LoadableLangText> owner) : _owner(std::move(owner)) {}
  bool MoveNext() override {
    // Returning true spends a frame before the next call and returning false ends the work.
    // Waiting repeats until the request is done, whatever its outcome.
    switch (_stage) {
      case Stage::Start: {
        std::string cachedPath;
        // A usable copy ends the work in the first step. LoadFromCache has called the handler by
        // then, so nothing is reported here.
        if (_owner->LoadFromCache(cachedPath)) return false;
        Engine::HttpRequestDef request;
        // The extension belongs to the request only. An identifier ending in Textrussian is
        // requested as Textrussian.json, while the cache file is named from the identifier without
        // it.
        request.url = _owner->_identifier + LocalizationManager::FileExtension(_owner->_format);
        request.timeoutSeconds = ORBEXSettings::settings().locale_text_request_timeout;
        _request = Engine::HttpRequest::Send(std::move(request));
        _stage = Stage::Waiting;
        return true;
      }
      case Stage::Waiting: {
        if (!_request->IsDone()) return true;
        const std::string& body = _request->Text();
        bool success = false;
        if (!_request->Succeeded())
          ORBEXDebugExtensions::Warning(ORBEXDebug::Localization, "LoadableLangText: download of " +
                                                                      _request->Definition().url +
                                                                      " failed: " + _request->Error());
        else if (body.empty())
          ORBEXDebugExtensions::Warning(ORBEXDebug::Localization,
                                        "LoadableLangText: download of " + _request->Definition().url + " is empty");
        else success = _owner->Parse(body, _request->Definition().url);
        _success = success;
        // Failures are reported as well, so that whoever waits for the table can turn to another
        // one.
        _owner->Report(success);
        _stage = Stage::Cache;
        return true;
      }
      case Stage::Cache:
        if (_success) WriteCache();
        // The request is kept until now because WriteCache takes the body from it.
        _request.reset();
        return false;
    }
    return false;
  }
  YieldValue Current() const override { return {}; }

 private:
  enum class Stage { Start, Waiting, Cache };
  // An empty path means that the folder could not be made. It is thrown together with a failed
  // write so that both end in the same log call. A failure here costs only the copy, since the
  // handler has already received the table.
  void WriteCache() {
    try {
      const std::string path = GetCachePath(_owner->_identifier);
      if (path.empty() || !Engine::AtomicFile::Write(path, _request->Text()))
        throw std::runtime_error("cannot write " + (path.empty() ? _owner->_identifier : path));
    } catch (const std::exception& e) {
      LogException("LoadableLangText: Write cache error:", e);
    }
  }

  // Shared ownership keeps the loader, with its handler and format, alive while the download runs.
  std::shared_ptr<LoadableLangText> _owner;
  Stage _stage = Stage::Start;
  std::shared_ptr<Engine::HttpRequest> _request;
  bool _success = false;
};

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone,
                                   Languages::Language targetLang)
    : LoadableObject(path.PathResource(targetLang, true, false)) {
  if (format == TextFormat::Obsolete || format == TextFormat::none) {
    ORBEXDebugExtensions::Error(ORBEXDebug::Localization, "LoadableLangText are not supported text format " +
                                                              Engine::EnumNames<TextFormat>::Name(format));
    // Leaving here keeps the members at their defaults. GetInstruction sees the format none and
    // ends at once, and the handler was never stored.
    return;
  }
  _format = format;
  _onDone = std::move(onDone);
  _targetLang = targetLang;
}

// Takes the fraction of the game time: 12.75 gives 0.75, and at 13 the value starts again from 0.
float LoadableLangText::progress() const {
  const double time = Engine::Time::GameTime();
  return std::clamp(static_cast<float>(time - std::floor(time)), 0.0f, 1.0f);
}

EnumeratorPtr LoadableLangText::GetInstruction() {
  // Tested before the identifier, so a refused loader reaches neither the network nor the
  // resources.
  if (_format == TextFormat::none) return std::make_shared<FunctionEnumerator>([](YieldValue&) { return false; });
  if (IsValidURL()) return std::make_shared<Download>(std::static_pointer_cast<LoadableLangText>(shared_from_this()));
  return std::make_shared<FunctionEnumerator>([this](YieldValue&) {
    // LoadFromResources reports a success itself, which leaves only the failure to be reported
    // here.
    if (!LoadFromResources()) Report(false);
    return false;
  });
}

bool LoadableLangText::LoadFromResources() {
  try {
    const auto isText = [](const Engine::Object& o) { return dynamic_cast<const Engine::TextAsset*>(&o) != nullptr; };
    const auto asset = std::dynamic_pointer_cast<Engine::TextAsset>(
        Engine::Resources::Load(_identifier, typeid(Engine::TextAsset), isText, /*quiet=*/true));
    // A missing asset writes no error here; the false result is all the caller learns.
    if (!asset) return false;
    if (!LocalizationText::TryParse(asset->Text(), _format, _result, Languages::Name(_targetLang))) {
      ORBEXDebugExtensions::Error(ORBEXDebug::Localization,
                                  "LoadableLangText: the resource " + _identifier + " holds no text table");
      return false;
    }
    Report(true);
    return true;
  } catch (const std::exception& e) {
    // Drops whatever was assigned before the exception, so result() holds no table afterwards.
    _result.reset();
    LogException("LoadableLangText: could not read resources " + _identifier + "\n", e);
    return false;
  }
}

// Returns true only after the handler has been called with the parsed table. A copy that cannot be
// used is removed, so the next start does not try it again.
bool LoadableLangText::LoadFromCache(std::string& cachedPath) {
  cachedPath = GetCachePath(_identifier);
  // With an error code the file check does not throw for a failing file system; such a failure
  // counts as no copy.
  std::error_code ec;
  if (cachedPath.empty() || !fs::is_regular_file(cachedPath, ec)) return false;
  std::string content;
  try {
    std::ifstream in(cachedPath, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + cachedPath);
    std::ostringstream text;
    text << in.rdbuf();
    content = text.str();
  } catch (const std::exception& e) {
    LogException("LoadableLangText: Read cache error:", e);
    // Empty content stands for a failed read too, so the test below sends both cases on to the
    // deletion.
    content.clear();
  }
  if (!content.empty() && Parse(content, cachedPath)) {
    Report(true);
    return true;
  }
  try {
    // remove() also returns false when the file is already gone, so only a set error code counts
    // as a failure. The throw leads it to the log call below.
    if (!fs::remove(cachedPath, ec) && ec) throw fs::filesystem_error("cannot delete", cachedPath, ec);
  } catch (const std::exception& e) {
    LogException("LoadableLangText: Delete cache error:", e);
  }
  return false;
}

std::string LoadableLangText::GetCachePath(const std::string& url) {
  const std::string folder = Engine::Application::TemporaryCachePath() + cacheFolder;
  try {
    fs::create_directories(folder);
  } catch (const std::exception& e) {
    LogException("LoadableLangText", e);
    return {};
  }
  // For version 1.4.2 an address ending in live/Textrussian gives Textrussian1.4.2.t, so another
  // version does not read this copy. Without a slash, rfind returns npos, adding 1 wraps to 0, and
  // the whole text is used.
  return folder + url.substr(url.rfind('/') + 1) + Engine::Application::Version() + ".t";
}

// There are two ways to fail: a document that reads well but holds no table makes TryParse return
// false, and a malformed one throws. Each gets its own log line, and callers see false for both.
bool LoadableLangText::Parse(const std::string& content, const std::string& source) {
  try {
    if (LocalizationText::TryParse(content, _format, _result, Languages::Name(_targetLang))) return true;
    ORBEXDebugExtensions::Error(ORBEXDebug::Localization, "LoadableLangText: " + source + " holds no text table");
  } catch (const std::exception& e) {
    _result.reset();
    LogException("LoadableLangText: could not read " + source + "\n", e);
  }
  return false;
}

void LoadableLangText::Report(bool success) {
  // A failure passes a null table whatever _result holds. A loader without a handler is allowed.
  if (_onDone) _onDone(success ? _result : nullptr, success, _targetLang);
}

}  // namespace ORBEX::Localization
