#pragma once
// ScenarioScript: a scenario file parsed into steps, one a line. '#' starts a comment
// (outside quotes); words are split on blanks, and "double quotes" keep blanks in a word.
#include <string>
#include <vector>

namespace Engine::Automation {

struct ScenarioStep {
  int line = 0;
  std::string text;                // the step as written, for messages
  std::vector<std::string> words;  // the command and its arguments
};

class ScenarioScript {
 public:
  // False (with a message) on a line that cannot be split, such as an unclosed quote.
  static bool Parse(const std::string& source, std::vector<ScenarioStep>& steps, std::string& error);
  static bool Load(const std::string& path, std::vector<ScenarioStep>& steps, std::string& error);
  static bool SplitWords(const std::string& line, std::vector<std::string>& words, std::string& error);
};

}  // namespace Engine::Automation
