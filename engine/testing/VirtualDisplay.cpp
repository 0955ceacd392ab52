/*
 * Restarts the running test binary under xvfb-run and waits for its result. The parent builds the
 * argument list and environment, and a marker variable in the latter lets the child know its role.
 */
#include "engine/testing/VirtualDisplay.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

extern char** environ;

namespace Engine::Testing {
namespace {

constexpr const char* kChildVariable = "TC_VIRTUAL_DISPLAY_CHILD";

}  // namespace

bool InVirtualDisplayChild() { return std::getenv(kChildVariable) != nullptr; }

std::string FindXvfbRun() {
  const char* path = std::getenv("PATH");
  const std::string list = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  // The <= also visits an empty last entry. For "/usr/bin:/bin" (13 characters) start goes 0, 9,
  // 14 and the loop ends.
  while (start <= list.size()) {
    std::size_t end = list.find(':', start);
    if (end == std::string::npos) end = list.size();
    const std::filesystem::path candidate = std::filesystem::path(list.substr(start, end - start)) / "xvfb-run";
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    start = end + 1;
  }
  return "";
}

bool RunSelfUnderVirtualDisplay(const std::string& testName, int screenWidth, int screenHeight) {
  const std::string xvfb = FindXvfbRun();
  if (xvfb.empty()) return false;
  // Resolved here, because in the child the link would name the program running there.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string screen = "-screen 0 " + std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + "x24";
  // -a lets xvfb-run pick a free display number; -s takes the whole screen text as one argument.
  std::vector<std::string> arguments = {xvfb, "-a", "-s", screen, self, "--gtest_filter=" + testName};
  std::vector<char*> argv;
  // argv points into the strings of arguments, which must not change until the spawn.
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The child's environment is ours plus the marker, without a Wayland display that SDL
  // might take instead of the virtual one.
  std::vector<std::string> variables;
  for (char** e = environ; *e; ++e)
    if (std::string_view(*e).substr(0, 16) != "WAYLAND_DISPLAY=") variables.emplace_back(*e);
  variables.push_back(std::string(kChildVariable) + "=1");
  std::vector<char*> envp;
  for (std::string& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return false;
  // A child ended by a signal counts as a failure too.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace Engine::Testing
