#pragma once
// RemoteConfig: reads values that can be changed remotely, each with the caller's default.
// The facade knows only IService; the backend lives in another module and is found here by
// its registered type name, so the core does not depend on it. Off mobile platforms, or when
// the backend cannot be made, InvalidService answers every read with "not found" and every
// read gives its default.
#include <functional>
#include <memory>
#include <string>

#include "engine/io/Json.h"
#include "framework/core/ILoadable.h"

namespace ORBEX::Services {

class RemoteConfig {
 public:
  using Callback = std::function<void()>;
  using Dictionary = Engine::JsonDetail::Tree;  // a JSON object

  // A backend: a loadable that is done once its values are active. Getters throw when they
  // have no value to give; callbacks added before it is done run on the main thread after.
  class IService : public ILoadable {
   public:
    virtual void AddOnUpdated(Callback callback) = 0;
    virtual std::string GetString(const std::string& key) = 0;
    virtual int GetInt(const std::string& key) = 0;
    virtual bool GetBool(const std::string& key) = 0;
    virtual Dictionary GetDictionary(const std::string& key) = 0;
  };

  class InvalidService final : public IService {
   public:
    std::string identifier() const override { return "RemoteConfig update"; }
    bool isDone() const override { return true; }
    float progress() const override { return 1; }
    std::string GetProgressBytesString() const override { return {}; }
    EnumeratorPtr GetEnumerator() override { return nullptr; }
    void Dispose() override {}
    void AddOnUpdated(Callback) override {}
    std::string GetString(const std::string& key) override;
    int GetInt(const std::string& key) override;
    bool GetBool(const std::string& key) override;
    Dictionary GetDictionary(const std::string& key) override;
  };

  using Factory = std::function<std::shared_ptr<IService>()>;
  static constexpr const char* backend_type_name = "ORBEX.RemoteServices.ConfigService";
  // Called by the backend's module at static initialisation.
  static bool RegisterBackendType(const std::string& typeName, Factory factory);

  static std::shared_ptr<IService> GetService();
  // A backend exists and is done; never makes one.
  static bool IsUpdated();
  // Runs the callback once the backend is done: at once when it already is.
  static void Update(Callback callback);
  // The next scene transition waits for the backend.
  static void UpdateWhileSceneLoading();

  static std::string GetString(const std::string& key, const std::string& defaultValue, bool throwOnNotFound = false);
  static int GetInt(const std::string& key, int defaultValue, bool throwOnNotFound = false);
  static bool GetBool(const std::string& key, bool defaultValue, bool throwOnNotFound = false);
  static Dictionary GetDictionary(const std::string& key, const Dictionary& defaultValue, bool throwOnNotFound = false);
};

}  // namespace ORBEX::Services
