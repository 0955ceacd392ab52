/*
 * Plays voice phrases through SoundsController and keeps the latest in a per-runtime slot that
 * callers share; a request made while it plays is hooked to its completion and then re-enters
 * SayPhrase.
 */
#include "audio/game/BasicDictor.h"

#include "audio/game/SoundsController.h"
#include "engine/core/Runtime.h"

namespace Game::Scripts::Sounds {
namespace {

struct DictorState final : Engine::RuntimeSystem {
  std::shared_ptr<SoundsCore::Sound> currentPhrase;
};
DictorState& State() { return Engine::Runtime::Current().GetSystem<DictorState>(); }

}  // namespace

std::shared_ptr<SoundsCore::Sound> BasicDictor::SayPhrase(const std::string& soundName,
                                                          std::function<void()> callback) {
  auto& current = State().currentPhrase;
  // A finished phrase stays in the slot, so the pointer alone does not mean the voice is busy.
  if (current && current->IsPlaying()) {
    current->OnComplete([soundName, callback] { SayPhrase(soundName, callback); });
    return current;
  }
  current = SoundsController::PlayVoice(soundName);
  if (callback) current->OnComplete([callback] { callback(); });
  return current;
}

}  // namespace Game::Scripts::Sounds
