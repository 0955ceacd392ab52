/*
 * Merges a JSON data file over settings the caller has already filled, so whatever the file lacks
 * or gets wrong stays as it was. The regions come first, then the single values, and last a check
 * that needs both. One bad value makes the result false but does not stop the rest from being
 * applied. Nothing here reads keys for RunInBackground, ConnectTimeoutMs or EmbeddedProbeMs.
 */
#include "engine/net/NetworkSettings.h"

#include <charconv>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Engine::Net {

// Splits at the last colon and needs text on both sides; host and port are written only once
// everything has passed.
bool ParseAddress(const std::string& text, std::string& host, std::uint16_t& port) {
  const auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return false;
  unsigned value = 0;
  const char* begin = text.data() + colon + 1;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // The parse must use up the text, so "70a" fails at the "a"; 65536 parses but is out of range,
  // and port 0 is refused.
  if (ec != std::errc() || ptr != end || value == 0 || value > 65535) return false;
  host = text.substr(0, colon);
  port = static_cast<std::uint16_t>(value);
  return true;
}

bool LoadNetworkSettings(const std::string& path, NetworkSettings& settings) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return true;
  std::ifstream in(path);
  // With exceptions off, a syntax error gives a discarded value, which the next check catches.
  auto doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Error("Network settings " + path + " are not a JSON object; the defaults apply");
    return false;
  }
  bool ok = true;
  auto warn = [&](const std::string& what) {
    Log::Error("Network settings " + path + ": " + what);
    ok = false;
  };
  if (doc.contains("regions")) {
    if (!doc["regions"].is_object()) {
      warn("\"regions\" must map region names to \"host:port\"");
    } else {
      for (auto& [region, address] : doc["regions"].items()) {
        std::string host;
        std::uint16_t port = 0;
        if (!address.is_string() || !ParseAddress(address.get<std::string>(), host, port)) {
          warn("region '" + region + "' needs an address \"host:port\"");
          continue;
        }
        // The parse above only validates; the whole "host:port" text is stored.
        settings.RegionAddresses[region] = address.get<std::string>();
      }
    }
  }
  auto text = [&](const char* key, std::string& out) {
    if (!doc.contains(key)) return;
    if (doc[key].is_string() && !doc[key].get<std::string>().empty()) out = doc[key].get<std::string>();
    else warn(std::string("\"") + key + "\" must be a text");
  };
  auto number = [&](const char* key, int& out, int min, int max) {
    if (!doc.contains(key)) return;
    // 20.0 is refused as not an integer. Comparing as long long rejects 5000000000 instead of
    // narrowing it to an int.
    if (!doc[key].is_number_integer() || doc[key].get<long long>() < min || doc[key].get<long long>() > max) {
      warn(std::string("\"") + key + "\" must be a whole number from " + std::to_string(min) + " to " +
           std::to_string(max));
      return;
    }
    out = doc[key].get<int>();
  };
  text("fixedRegion", settings.FixedRegion);
  text("appVersion", settings.AppVersion);
  number("disconnectTimeoutMs", settings.DisconnectTimeoutMs, 500, 600000);
  number("sendRate", settings.SendRate, 1, 120);
  number("serializationRate", settings.SerializationRate, 1, 120);
  number("keepAliveInBackgroundS", settings.KeepAliveInBackgroundS, 0, 3600);
  if (doc.contains("startEmbeddedServer")) {
    if (doc["startEmbeddedServer"].is_boolean()) settings.StartEmbeddedServer = doc["startEmbeddedServer"].get<bool>();
    else warn("\"startEmbeddedServer\" must be true or false");
  }
  // Runs after the merge, so a default address counts too. An unknown region is reported but stays
  // in FixedRegion.
  if (!settings.RegionAddresses.count(settings.FixedRegion))
    warn("no address for the fixed region '" + settings.FixedRegion + "'");
  return ok;
}

bool IsLoopbackHost(const std::string& host) { return host == "localhost" || host.rfind("127.", 0) == 0; }

}  // namespace Engine::Net
