#pragma once
// The debug scene's labels: an identifier written for people, a blank before each capital
// that follows a lower-case letter ("GameSceneRozudKrelo" reads "Game Scene Rozud Krelo").
#include <string>

namespace DevTools::DebugScene {

std::string SplitWords(const std::string& identifier);

}  // namespace DevTools::DebugScene
