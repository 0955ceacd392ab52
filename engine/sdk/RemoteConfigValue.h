#pragma once
// One remote-configuration value: its text and where it came from, read as the type asked for.
#include <cstdint>
#include <string>

namespace Engine::Sdk {

enum class RemoteConfigSource { Static = 0, Default = 1, Remote = 2 };  // Static: no such key

class RemoteConfigValue {
 public:
  RemoteConfigValue() = default;
  RemoteConfigValue(std::string text, RemoteConfigSource source) : _text(std::move(text)), _source(source) {}

  const std::string& StringValue() const { return _text; }
  RemoteConfigSource Source() const { return _source; }
  // "true", "1", "yes", "on" and "false", "0", "no", "off", "" in any case.
  bool TryGetBool(bool& out) const;
  // The whole text as a 64-bit integer.
  bool TryGetLong(std::int64_t& out) const;
  bool TryGetDouble(double& out) const;

 private:
  std::string _text;
  RemoteConfigSource _source = RemoteConfigSource::Static;
};

}  // namespace Engine::Sdk
