#include <gtest/gtest.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>

#include "GameHost.h"
#include "engine/core/Component.h"
#include "engine/di/ProjectContext.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/testing/ScratchFolder.h"
#include "engine/testing/TestWorld.h"

using TowerClimb::CommandLine;
using TowerClimb::GameHost;
namespace fs = std::filesystem;

namespace {

// Says in the log, as it awakes, whether the project container was already built.
class BootProbe final : public Engine::Behaviour {
 protected:
  void Awake() override {
    Engine::Log::Info(std::string("BootProbe awake; the project container is ") +
                      (Engine::ProjectContext::Get().Container().IsBuilt() ? "built" : "not built"));
  }

 private:
  static const bool registered;
};

const bool BootProbe::registered = Engine::TypeBuilder<BootProbe>("BootProbe").Base<Engine::Behaviour>().Done();

CommandLine Parsed(const std::vector<std::string>& args) {
  CommandLine options;
  std::string error;
  EXPECT_TRUE(CommandLine::Parse(args, options, error)) << error;
  return options;
}

}  // namespace

// The game's composition root runs in the boot, once, and before the first scene's objects
// awake: they find the project container built. The developer's scene comes through the
// game's level load, a few frames in.
TEST(GameHost, RunsTheCompositionRootOnceBeforeTheFirstSceneAwakes) {
  Engine::Testing::ScratchFolder scratch("towerclimb-gamehost-");
  const fs::path& root = scratch.Path();
  fs::create_directories(root / "data" / "scenes");
  std::ofstream(root / "data" / "scenes" / "Probe.json")
      << R"({"objects": [{"name": "Probe", "components": [{"type": "BootProbe"}]}]})";
  Engine::Testing::LogCapture log;
  const int code = GameHost(Parsed({"--headless", "--frames", "10", "--scene", "Probe", "--data",
                                    (root / "data").string(), "--profile", (root / "profile").string()}))
                       .Run();
  EXPECT_EQ(code, 0);

  std::vector<std::string> boot;
  for (const auto& line : log.Lines())
    if (line.text.find("composition root") != std::string::npos || line.text.find("BootProbe") != std::string::npos)
      boot.push_back(line.text);
  const std::vector<std::string> expected = {"BootstrapInstaller: the game's composition root is initialised",
                                             "BootProbe awake; the project container is built"};
  EXPECT_EQ(boot, expected);
}

TEST(GameHost, TakesTheDeviceLanguageFromTheLocaleEnvironment) {
  const char* saved = std::getenv("LC_ALL");
  const std::string previous = saved ? saved : "";
  setenv("LC_ALL", "ru_RU.UTF-8", 1);
  EXPECT_EQ(GameHost::RuntimeOptionsFor(Parsed({"--headless"})).application.systemLanguage, "Russian");
  if (saved) setenv("LC_ALL", previous.c_str(), 1);
  else unsetenv("LC_ALL");
}

TEST(GameHost, ChoosesTheClockAndTheSeedFromTheCommandLine) {
  struct Row {
    std::vector<std::string> args;
    bool virtualClock;
    std::uint32_t seed;  // 0: any, from the device
  };
  const Row rows[] = {
      {{"--headless", "--script", "a.scenario"}, true, GameHost::kDefaultSeed},
      {{"--headless", "--frames", "5"}, true, GameHost::kDefaultSeed},
      {{"--headless"}, false, GameHost::kDefaultSeed},  // no end: the real clock, not a spinning core
      {{"--headless", "--virtual-clock"}, true, GameHost::kDefaultSeed},
      {{"--headless", "--script", "a.scenario", "--realtime"}, false, GameHost::kDefaultSeed},
      {{"--headless", "--frames", "5", "--seed", "9"}, true, 9},
      {{}, false, 0},
      {{"--script", "a.scenario"}, false, 0},
      {{"--virtual-clock", "--script", "a.scenario"}, true, GameHost::kDefaultSeed},
      {{"--seed", "4"}, false, 4},
  };
  for (const Row& row : rows) {
    std::string args;
    for (const auto& arg : row.args) args += arg + " ";
    const Engine::RuntimeOptions options = GameHost::RuntimeOptionsFor(Parsed(row.args));
    EXPECT_EQ(options.virtualClock, row.virtualClock) << args;
    if (row.seed) EXPECT_EQ(options.seed, row.seed) << args;
    else EXPECT_NE(options.seed, 0u) << args;  // 0 would leave the runtime to pick one no one can print
  }
}
