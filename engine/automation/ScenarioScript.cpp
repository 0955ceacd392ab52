/*
 * Turns script text into numbered steps. Load reads the whole file and hands it to Parse, which
 * takes one line at a time and has SplitWords cut it into words. Blank and comment lines give no
 * step but are counted, so messages name the line seen in an editor. The first bad line ends
 * parsing, and the steps before it stay in the output.
 */
#include "engine/automation/ScenarioScript.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace Engine::Automation {

bool ScenarioScript::SplitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
  words.clear();
  std::string word;
  // inWord is separate from word being non-empty so that "" still yields a word. Quotes need not
  // surround a whole word: a"b c"d is the one word `ab cd`.
  bool inWord = false, quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
        word += line[++i];
      } else if (c == '"') {
        quoted = false;
      } else {
        word += c;
      }
      continue;
    }
    // Ends the line even in the middle of a word: `a#b` gives `a`.
    if (c == '#') break;
    if (c == '"') {
      quoted = true;
      inWord = true;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quoted) {
    error = "unclosed quote";
    return false;
  }
  if (inWord) words.push_back(word);
  return true;
}

bool ScenarioScript::Parse(const std::string& source, std::vector<ScenarioStep>& steps, std::string& error) {
  steps.clear();
  std::istringstream in(source);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    ScenarioStep step;
    std::string why;
    if (!SplitWords(line, step.words, why)) {
      error = "line " + std::to_string(number) + ": " + why;
      return false;
    }
    if (step.words.empty()) continue;
    step.line = number;
    std::size_t end = line.find_last_not_of(" \t\r");
    step.text = line.substr(line.find_first_not_of(" \t"), end == std::string::npos ? 0 : end + 1);
    if (auto hash = step.text.find(" #"); hash != std::string::npos && step.text.find('"') == std::string::npos)
      step.text = step.text.substr(0, step.text.find_last_not_of(" \t", hash) + 1);
    steps.push_back(std::move(step));
  }
  return true;
}

bool ScenarioScript::Load(const std::string& path, std::vector<ScenarioStep>& steps, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Parse(source, steps, error);
}

}  // namespace Engine::Automation
