/*
 * Uses the one form JsonForm::Engine in both directions, so TryRead() parses a text by the same
 * rules Write() produced it with.
 */
#include "game/shell/Save/PlayerProgressText.h"

#include "engine/io/Json.h"

namespace Game::Scripts::Save {

std::string PlayerProgressText::Write(const Infrastructure::PlayerProgress& progress) {
  return Engine::Json::Write(progress, Engine::JsonForm::Engine);
}

bool PlayerProgressText::TryRead(const std::string& text, Infrastructure::PlayerProgress& out, std::string& error) {
  return Engine::Json::TryRead(text, out, Engine::JsonForm::Engine, error);
}

}  // namespace Game::Scripts::Save
