/*
 * Checks analytics events against the name and length limits, writes each accepted one as a JSON
 * line to a local file and hands the same text to an uploader when an endpoint is set. LogEvent
 * works in that order, so the file is tried before the upload. The transport and the uploader
 * belong to the current Runtime's AnalyticsState; the uploader is built on first use, so the
 * endpoint and transport must be in place before the first event.
 */
#include "engine/sdk/Analytics.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/sdk/AnalyticsUploader.h"
#include "engine/sdk/IoHttpTransport.h"
#include "engine/sdk/SdkSettings.h"

namespace Engine::Sdk {

namespace {

struct AnalyticsState : RuntimeSystem {
  std::shared_ptr<HttpTransport> transport = std::make_shared<IoHttpTransport>(Runtime::Current());
  std::unique_ptr<AnalyticsUploader> uploader;
  bool uploaderChecked = false;

  AnalyticsUploader* Uploader() {
    if (uploaderChecked) return uploader.get();
    // Set on the first call whatever the outcome, so a missing or bad endpoint is looked at and
    // logged once, and later changes to the settings have no effect.
    uploaderChecked = true;
    const auto& settings = SdkSettings::Current().analytics;
    if (settings.endpoint.empty()) return nullptr;
    if (!IsHttpUrl(settings.endpoint)) {
      Log::Error("Analytics: the endpoint is not an http(s) address; events are only written to the file");
      return nullptr;
    }
    Log::Info(fmt::format("Analytics: posting events to {}", RedactedUrl(settings.endpoint)));
    uploader = std::make_unique<AnalyticsUploader>(settings.endpoint, static_cast<std::size_t>(settings.queueLimit),
                                                   settings.timeoutSeconds, transport);
    return uploader.get();
  }
};

AnalyticsState& State() { return Runtime::Current().GetSystem<AnalyticsState>(); }

// Reads the sequence length from the top bits of the lead byte: 0xD0 starts with 110, so 2. A
// stray continuation byte or an invalid lead counts as 1, which keeps the callers' loops moving
// forward.
std::size_t Utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

bool ValidName(std::string_view name) {
  const std::size_t length = Utf8Length(name);
  return length >= 1 && length <= Analytics::kMaxNameLength;
}

}  // namespace

std::size_t Utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) i += Utf8SequenceLength(static_cast<unsigned char>(text[i]));
  return count;
}

std::string Utf8Prefix(std::string_view text, std::size_t limit) {
  std::size_t i = 0;
  for (std::size_t count = 0; i < text.size() && count < limit; ++count)
    i += Utf8SequenceLength(static_cast<unsigned char>(text[i]));
  // A sequence cut off at the end of the text can push i past its size, so it is clamped.
  return std::string(text.substr(0, std::min(i, text.size())));
}

std::string Analytics::FilePath() {
  return (std::filesystem::path(Application::ProfilePath()) / "analytics.ndjson").string();
}

bool Analytics::LogEvent(std::string_view name) { return LogEvent(name, {}); }

bool Analytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  if (!ValidName(name)) {
    Log::Error(fmt::format("Analytics: event \"{}\" refused: names are 1 to {} characters long", Utf8Prefix(name, 60),
                           kMaxNameLength));
    return false;
  }
  // Starts as an object so that an event without parameters writes {} rather than null.
  nlohmann::json params = nlohmann::json::object();
  for (const auto& parameter : parameters) {
    if (!ValidName(parameter.name)) {
      Log::Error(fmt::format("Analytics: parameter \"{}\" of event \"{}\" left out: names are 1 to {} characters long",
                             Utf8Prefix(parameter.name, 60), name, kMaxNameLength));
      continue;
    }
    std::visit(
        [&](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, std::string>) {
            if (Utf8Length(value) > kMaxTextValueLength) {
              Log::Warning(fmt::format("Analytics: parameter \"{}\" of event \"{}\" cut to {} characters",
                                       parameter.name, name, kMaxTextValueLength));
              params[parameter.name] = Utf8Prefix(value, kMaxTextValueLength);
            } else {
              params[parameter.name] = value;
            }
          } else {
            // Integers and doubles keep their own JSON number type; a repeated name overwrites the
            // earlier value.
            params[parameter.name] = value;
          }
        },
        parameter.value);
  }
  nlohmann::json line = {{"event", std::string(name)},
                         {"params", std::move(params)},
                         {"time", Time::UnscaledTime()},
                         {"frame", Time::FrameCount()}};
  // Invalid UTF-8 from a caller is replaced, never allowed to break the file.
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

  const std::string path = FilePath();
  std::error_code ec;
  // An error here is not reported by itself; it shows up when the file fails to open.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::ofstream file(path, std::ios::app | std::ios::binary);
  // A failed write is logged, but the event still goes to the uploader and still counts as
  // accepted.
  if (!file || !(file << text << '\n')) Log::Error(fmt::format("Analytics: could not append to {}", path));
  if (AnalyticsUploader* uploader = State().Uploader()) uploader->Enqueue(text);
  return true;
}

void Analytics::SetTransport(std::shared_ptr<HttpTransport> transport) {
  // A null transport is ignored; an uploader already built keeps the one it was given.
  if (transport) State().transport = std::move(transport);
}

bool Analytics::WaitForUploads(float timeoutSeconds) {
  AnalyticsUploader* uploader = State().Uploader();
  if (!uploader) return true;
  // The posts are sent and answered on the main thread: keep its frames going meanwhile.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<float>(timeoutSeconds);
  // Waits up to 5 ms for the worker, then runs a frame so that its request can advance.
  while (!uploader->WaitUntilIdle(0.005f)) {
    if (std::chrono::steady_clock::now() > limit) return false;
    Runtime::Current().Step();
  }
  return true;
}

}  // namespace Engine::Sdk
