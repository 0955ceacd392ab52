/*
 * Gives the overlay's controls named methods to call and passes each call on to the tool that does
 * the work. The hidden menu is reached through a stored function that must be installed first, the
 * bot recorder through its global switch or its current instance.
 */
#include "game/diagnostics/PanelFunctional.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/multiplayer/BotInstructionsRecorder.h"

namespace DevTools {
namespace {

// A static inside a function exists from its first use, so an opener can be installed even while
// other files are still being initialised.
std::function<void()>& Opener() {
  static std::function<void()> opener;
  return opener;
}

}  // namespace

const bool PanelFunctional::registered = Engine::TypeBuilder<PanelFunctional>("PanelFunctional")
                                             .Base<Engine::Behaviour>()
                                             .Method("OpenHiddenMenu", &PanelFunctional::OpenHiddenMenu)
                                             .Method("RecordBotsToggle", &PanelFunctional::RecordBotsToggle)
                                             .Method("LastRecordedFileIsBug", &PanelFunctional::LastRecordedFileIsBug)
                                             .Method("RecordedFileIsBug", &PanelFunctional::RecordedFileIsBug)
                                             .Done();

void PanelFunctional::SetHiddenMenuOpener(std::function<void()> opener) { Opener() = std::move(opener); }

void PanelFunctional::OpenHiddenMenu() {
  // Calling an empty std::function throws, so a missing opener ends in a warning instead.
  if (!Opener()) {
    Engine::Log::Warning("PanelFunctional: no hidden menu is installed in this build");
    return;
  }
  Opener()();
}

// Sets a global switch and needs no recorder instance, unlike the two methods below.
void PanelFunctional::RecordBotsToggle(bool value) {
  Game::Scripts::BotSystem::BotInstructionsRecorder::SetGlobalRecording(value);
}

void PanelFunctional::LastRecordedFileIsBug() {
  if (auto* recorder = Game::Scripts::BotSystem::BotInstructionsRecorder::Instance()) recorder->LastRecordedFileIsBug();
}

void PanelFunctional::RecordedFileIsBug() {
  if (auto* recorder = Game::Scripts::BotSystem::BotInstructionsRecorder::Instance()) recorder->StopRecordBecauseBug();
}

}  // namespace DevTools
