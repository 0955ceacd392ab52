/*
 * Follows one network client at a time, turning its refusals and disconnects into a text where the
 * newest replaces the last, and converts property values to and from script words. Use drops the
 * handlers held on the old client before adding them to the new one.
 */
#include "engine/automation/NetworkScenario.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace Engine::Automation {

void NetworkScenario::Use(Net::NetworkClient* client) {
  Unsubscribe();
  _client = client;
  _lastProblem.clear();
  if (!client) return;
  _onCreateFailed = client->CreateRoomFailed.Add([this](Net::ErrorCode code, const std::string& message) {
    _lastProblem = fmt::format("create refused: {} ({})", Net::ErrorCodeName(code), message);
  });
  _onJoinFailed = client->JoinRoomFailed.Add([this](Net::ErrorCode code, const std::string& message) {
    _lastProblem = fmt::format("join refused: {} ({})", Net::ErrorCodeName(code), message);
  });
  _onDisconnected = client->Disconnected.Add([this](Net::DisconnectCause cause) {
    _lastProblem = fmt::format("disconnected: {}", Net::DisconnectCauseName(cause));
  });
}

void NetworkScenario::Unsubscribe() {
  // The handles belong to the client that issued them, so this has to run before _client is
  // overwritten.
  if (!_client) return;
  _client->CreateRoomFailed.Remove(_onCreateFailed);
  _client->JoinRoomFailed.Remove(_onJoinFailed);
  _client->Disconnected.Remove(_onDisconnected);
  _client = nullptr;
}

std::string NetworkScenario::ValueText(const Net::PropertyValue& value) {
  if (const auto* text = value.TryGet<std::string>()) return *text;
  if (const auto* flag = value.TryGet<bool>()) return *flag ? "true" : "false";
  return value.ToString();
}

Net::PropertyValue NetworkScenario::ParseValue(const std::string& text) {
  if (text == "true") return true;
  if (text == "false") return false;
  const char* begin = text.data();
  const char* end = begin + text.size();
  std::int64_t whole = 0;
  // A number counts only if it uses up the whole text: "12" gives an int, "3000000000" exceeds
  // INT32_MAX and stays 64-bit, "1.5" stops at the point and is tried as a double, and "12abc"
  // ends as text.
  if (auto [ptr, ec] = std::from_chars(begin, end, whole); ec == std::errc() && ptr == end) {
    if (whole >= INT32_MIN && whole <= INT32_MAX) return static_cast<int>(whole);
    return whole;
  }
  double number = 0;
  if (auto [ptr, ec] = std::from_chars(begin, end, number); ec == std::errc() && ptr == end && std::isfinite(number))
    return number;
  return text;
}

}  // namespace Engine::Automation
