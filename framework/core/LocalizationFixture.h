#pragma once
// The localization tests' world: data and profile folders that outlive a runtime, so a test
// can start the application again (Launch) and see what the last start saved and cached.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/FreshFolder.h"
#include "engine/core/Runtime.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/Languages.h"
#include "framework/core/ORBEXDebug.h"

namespace ORBEX::Testing {

// What the application starts on: the device language's name, its own version, the platform.
struct Device {
  std::string language = "English";
  std::string version = "1.0.0";
  Engine::RuntimePlatform platform = Engine::RuntimePlatform::Android;
};

class LocalizationFixture : public ::testing::Test {
 protected:
  LocalizationFixture() {
    root = Engine::MakeFreshFolder("towerclimb-l10n-");
    std::filesystem::create_directories(root / "data" / "resources");
    std::filesystem::create_directories(root / "data" / "scenes");
    std::filesystem::create_directories(root / "profile");
  }
  ~LocalizationFixture() override {
    capture.reset();
    runtime.reset();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }

  // Starts the application (again): a fresh runtime on the same folders.
  void Launch(Device device = {}) {
    runtime.reset();
    Engine::RuntimeOptions options;
    options.application.dataDir = (root / "data").string();
    options.application.profileDir = (root / "profile").string();
    options.application.systemLanguage = device.language;
    options.application.version = device.version;
    options.application.platform = device.platform;
    options.virtualClock = virtualClock;
    capture.reset();
    runtime = std::make_unique<Engine::Runtime>(std::move(options));
    capture = std::make_unique<Engine::Testing::LogCapture>();  // a runtime starts its log afresh
  }
  Engine::Testing::LogCapture& log() { return *capture; }
  // The clock of the next Launch: false runs it on the real one.
  bool virtualClock = true;

  void WriteData(const std::string& relativePath, const std::string& content) {
    const auto path = root / "data" / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }
  // The project settings asset, with these members besides its type.
  void WriteSettings(const std::string& members) {
    WriteData("resources/ProjectSettings.json",
              R"({"type": "ORBEXSettingsData")" + (members.empty() ? std::string() : ", " + members) + "}");
  }
  // A built-in table: resources/LanguageText/Text + lower-case language + extension.
  void WriteTable(const std::string& lowerLanguage, const std::string& extension, const std::string& content) {
    WriteData("resources/LanguageText/Text" + lowerLanguage + extension, content);
  }
  static std::string JsonTable(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string out = R"({"data": [)";
    for (std::size_t i = 0; i < entries.size(); ++i)
      out += (i ? ", " : "") + std::string(R"({"key": ")") + entries[i].first + R"(", "text": ")" + entries[i].second +
             R"("})";
    return out + "]}";
  }
  static std::string XmlTable(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<LocalizationText><data>";
    for (const auto& [key, text] : entries) out += "<String key=\"" + key + "\" text=\"" + text + "\"/>";
    return out + "</data></LocalizationText>";
  }

  // Steps frames until the condition holds; a download needs real time on its worker.
  bool StepUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      runtime->Step();
      std::this_thread::yield();
    }
    return true;
  }

  // Log lines of the localization channel, without its tag.
  std::vector<std::string> LocalizationLines(Engine::LogType type) const {
    const std::string tag = "Localization ► ";
    std::vector<std::string> out;
    for (const auto& line : capture->Lines())
      if (const auto at = line.text.find(tag); line.type == type && at != std::string::npos)
        out.push_back(line.text.substr(at + tag.size()));
    return out;
  }

  std::filesystem::path root;
  std::unique_ptr<Engine::Runtime> runtime;
  std::unique_ptr<Engine::Testing::LogCapture> capture;
};

}  // namespace ORBEX::Testing
