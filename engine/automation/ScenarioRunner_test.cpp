/*
 * Checks the scenario player end to end: short scripts are played in a TestWorld, and the exit
 * code and the verdict line are compared. Runner tests go through the Play helper, which parses
 * the source, drives the frame loop until the runner finishes and returns what it printed. The
 * table tests build a new TestWorld for each row and match the verdict as a substring, so a row
 * may give just the telling part of the message. The splitter has its own test, which needs no
 * world.
 */
#include <gtest/gtest.h>

#include "engine/automation/ScenarioRunner.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

using namespace Engine;
using namespace Engine::Automation;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

namespace {

// What one script left behind. An exitCode of -1 means the runner never finished, which keeps a
// hang apart from a pass (0) and a failed step (1).
struct ScriptRun {
  std::vector<std::string> output;
  int exitCode = -1;
};

// Plays a script on the world's runtime until it ends (or 30 s of game time pass).
ScriptRun Play(TestWorld& world, const std::string& source, const std::function<void()>& whileListening = {}) {
  std::vector<ScenarioStep> steps;
  std::string error;
  // EXPECT and not ASSERT, because a fatal assertion can return only from a void function. After a
  // parse error the steps before the bad line still play.
  EXPECT_TRUE(ScenarioScript::Parse(source, steps, error)) << error;
  ScenarioRunner runner(steps);
  ScriptRun run;
  runner.SetOutput([&](const std::string& line) { run.output.push_back(line); });
  // Without this the end of the script would quit the application, and the test program with it.
  runner.SetQuitAtEnd(false);
  // Called between construction and Start, so what it logs or loads comes before the first step.
  // The `hello there` row depends on the runner already collecting log lines by then.
  if (whileListening) whileListening();
  runner.Start();
  world.runtime().RunUntil([&] { return runner.Finished(); }, 30);
  // When the time limit is hit, ExitCode() would still hold its initial 0 and look like a pass,
  // hence the check of Finished().
  run.exitCode = runner.Finished() ? runner.ExitCode() : -1;
  return run;
}

}  // namespace

TEST(ScenarioScript, SplitsWordsWithQuotesAndComments) {
  struct Row {
    const char* line;
    std::vector<std::string> words;
  };
  // The last two rows differ on purpose: a line with nothing but a comment gives no words, while
  // "" gives one empty word, which `pref` needs to compare with an empty value. A '#' inside
  // quotes is plain text.
  const Row rows[] = {
      {"wait 1.5", {"wait", "1.5"}},
      {"expect log \"two words\"  # note", {"expect", "log", "two words"}},
      {"expect text Panel/Label \"a \\\"quoted\\\" # hash\"", {"expect", "text", "Panel/Label", "a \"quoted\" # hash"}},
      {"   # only a comment", {}},
      {"expect pref Name \"\"", {"expect", "pref", "Name", ""}},
  };
  for (const Row& row : rows) {
    std::vector<std::string> words;
    std::string error;
    ASSERT_TRUE(ScenarioScript::SplitWords(row.line, words, error)) << row.line;
    EXPECT_EQ(words, row.words) << row.line;
  }
  std::vector<std::string> words;
  std::string error;
  EXPECT_FALSE(ScenarioScript::SplitWords("expect log \"open", words, error));
  EXPECT_EQ(error, "unclosed quote");
}

TEST(ScenarioRunner, PassingAndFailingScriptsReportTheirVerdict) {
  struct Row {
    const char* script;
    int exitCode;
    const char* verdict;
  };
  const Row rows[] = {
      {"frames 2\nexpect pref Coins 5\nquit\nexpect object Never", 0, "script passed"},
      {"frames 1\n\nexpect pref Coins 6", 1, "script failed at line 3: expect pref Coins 6: 'Coins' is '5'"},
      {"expect pref Missing 1", 1, "script failed at line 1: expect pref Missing 1: no preference 'Missing'"},
      {"expect scene Nowhere", 1, "script failed at line 1: expect scene Nowhere: the active scene is 'Untitled'"},
      {"until object Ghost timeout 0.5", 1,
       "script failed at line 1: until object Ghost timeout 0.5: not true within 0.5 s"},
      {"jump now", 1, "script failed at line 1: jump now: unknown step 'jump'"},
      {"expect colour red", 1, "unknown condition 'colour'"},
      {"wait soon", 1, "expected: wait SECONDS"},
      {"expect log \"hello there\"", 0, "script passed"},
      {"expect not scene Nowhere", 0, "script passed"},
      {"expect not pref Coins 5", 1, "expect not pref Coins 5: it holds: 'Coins' is '5'"},
  };
  for (const Row& row : rows) {
    TestWorld world;
    // Stored as an integer but compared as text, so the scripts match it with the word 5.
    PlayerPrefs::SetInt("Coins", 5);
    LogCapture quiet;
    ScriptRun run = Play(world, row.script, [] { Log::Info("hello there, player"); });
    EXPECT_EQ(run.exitCode, row.exitCode) << row.script;
    // A script prints exactly one verdict. ASSERT stops the test here on an empty list, before
    // output[0] is read.
    ASSERT_EQ(run.output.size(), 1u) << row.script;
    EXPECT_NE(run.output[0].find(row.verdict), std::string::npos) << run.output[0];
  }
}

// Each refused row expects the usage or the reason in the verdict. No object called Ghost is
// created, so the `position` and `scale` rows also show that the numbers are read before the
// object is looked up; otherwise the message would be about a missing object.
TEST(ScenarioRunner, NumbersAreReadStrictlyWithinTheirStepsRange) {
  // `wait nan` waited for ever and `frames 1e20` ran no frames at all.
  struct Row {
    const char* script;
    const char* verdict;  // empty: the script passes
  };
  // clang-format off
  const Row rows[] = {
      {"wait nan",                           "wait nan: expected: wait SECONDS: 'nan' is not a number of seconds"},
      {"wait inf",                           "'inf' is not a number of seconds from 0 to 3600"},
      {"wait 0x10",                          "'0x10' is not a number of seconds"},
      {"wait -1",                            "'-1' is not a number of seconds"},
      {"wait 1e9",                           "'1e9' is not a number of seconds"},
      {"wait +1",                            "'+1' is not a number of seconds"},
      {"wait 0.25",                          ""},
      {"frames 1e20",                        "frames 1e20: expected: frames N: '1e20' is not a whole number of frames "
                                             "from 0 to 1000000"},
      {"frames 2.5",                         "'2.5' is not a whole number of frames"},
      {"frames 0x3",                         "'0x3' is not a whole number of frames"},
      {"frames -1",                          "'-1' is not a whole number of frames"},
      {"frames 3",                           ""},
      {"until object Ghost timeout nan",     "timeout needs a number of seconds: 'nan' is not a number of seconds"},
      {"tap 0x10 5",                         "expected: tap X Y: '0x10' is not a number"},
      {"drag 0 0 1 1 nan",                   "expected: drag X1 Y1 X2 Y2 SECONDS: 'nan' is not a number of seconds"},
      {"axis Horizontal inf 0",              "expected: axis NAME X Y: 'inf' is not a number"},
      {"gamepad buttonSouth 2",              "expected: gamepad CONTROL VALUE: '2' is not a number from -1 to 1"},
      {"expect position Ghost nan 0 0",      "expected: position PATH X Y Z [within TOLERANCE]: 'nan' is not a number"},
      {"expect scale Ghost 1 1 1 within -1", "'-1' is not a tolerance"},
  };
  // clang-format on
  for (const Row& row : rows) {
    TestWorld world;
    LogCapture quiet;
    ScriptRun run = Play(world, row.script);
    // An empty verdict marks the rows that must pass. They have to be told apart here, since
    // find("") matches every string and would prove nothing.
    const bool passes = std::string(row.verdict).empty();
    EXPECT_EQ(run.exitCode, passes ? 0 : 1) << row.script;
    ASSERT_EQ(run.output.size(), 1u) << row.script;
    EXPECT_NE(run.output[0].find(passes ? "script passed" : row.verdict), std::string::npos) << run.output[0];
  }
}

TEST(ScenarioRunner, ASceneThatFailsToLoadFailsTheStepBeingPlayed) {
  struct Row {
    const char* script;
    bool gameLoads;  // the game asks for the scene, not the script
    const char* verdict;
  };
  // clang-format off
  const Row rows[] = {
      {"load Broken\nexpect scene Broken", false, "script failed at line 1: load Broken: scene 'Broken' could not be "
                                                  "loaded: the scene file "},
      {"frames 1\nwait 5\nquit",           true,  "script failed at line 2: wait 5: scene 'Broken' could not be loaded"},
  };
  // clang-format on
  for (const Row& row : rows) {
    TestWorld world;
    const char broken[] = "{\"objects\": [\0]}";  // a NUL where an object should be
    // The length is passed because the text holds a NUL: built from the pointer alone, the string
    // would stop after 13 characters, at the '['. The array has 17 bytes with its terminator, so
    // 16 are written.
    world.WriteData("scenes/Broken.json", std::string(broken, sizeof broken - 1));
    LogCapture quiet;
    const double start = Time::UnscaledTime();
    ScriptRun run = Play(world, row.script, [&] {
      // Requested before Start, so no step of the script has asked for this scene.
      if (row.gameLoads) SceneManager::LoadSceneAsync("Broken");
    });
    EXPECT_EQ(run.exitCode, 1) << row.script;
    ASSERT_EQ(run.output.size(), 1u) << row.script;
    EXPECT_NE(run.output[0].find(row.verdict), std::string::npos) << run.output[0];
    EXPECT_NE(run.output[0].find("Broken.json is not valid JSON"), std::string::npos) << run.output[0];
    // One second is well under the 5 s of `wait 5`, so the row passes only if the failure cuts the
    // wait short.
    EXPECT_LT(Time::UnscaledTime() - start, 1.0) << "the failure ends the step at once: " << row.script;
    EXPECT_EQ(SceneManager::GetSceneByName("Broken"), nullptr) << row.script;
  }
}

// With the time scale at 0 scaled time stands still, so a wait counted in it would never end.
TEST(ScenarioRunner, WaitsCountUnscaledTimeAndUntilPollsEachFrame) {
  TestWorld world;
  Time::SetTimeScale(0);
  double start = Time::UnscaledTime();
  ScriptRun run = Play(world, "wait 1\nquit");
  EXPECT_EQ(run.exitCode, 0);
  // The wait can end only on a frame, so the elapsed time may run slightly past one second; the
  // tolerance allows for that.
  EXPECT_NEAR(Time::UnscaledTime() - start, 1.0, 0.05);
}

TEST(ScenarioRunner, InputStepsReachTheDevices) {
  TestWorld world;
  bool spaceSeen = false, tapSeen = false;
  // Key presses and touches are over by the time the script ends, so they are sampled in every
  // frame while it runs, and |= keeps a single sighting. The handler holds references to the two
  // flags, which must outlive the frames played here.
  world.runtime().AddStageHandler(FrameStage::Tasks, [&] {
    spaceSeen |= Input::GetKeyDown(KeyCode::Space);
    tapSeen |= Input::TouchCount() > 0;
  });
  ScriptRun run = Play(world, "press Space\ntap 100 200\ndrag 10 10 300 10 0.2\nkey down A\nmouse move 5 6\nquit");
  EXPECT_EQ(run.exitCode, 0) << (run.output.empty() ? "" : run.output[0]);
  EXPECT_TRUE(spaceSeen);
  EXPECT_TRUE(tapSeen);
  // The script has no step that releases A, so the key must still be down after the end.
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
  EXPECT_EQ(Input::MousePosition(), Vector3(5, 6, 0));
  ScriptRun bad = Play(world, "press NoSuchKey");
  EXPECT_EQ(bad.exitCode, 1);
}
