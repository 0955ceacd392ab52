/*
 * Loads the record from one preference and routes scene changes, focus loss and quit into Save().
 * Initialize() has to run, or SetProgress() supply a record, before saving has any effect: until
 * then Save() returns without writing or flushing.
 */
#include "game/shell/Save/PlayerProgressService.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/Save/PlayerProgressText.h"
#include "game/shell/UnreadableSave.h"

namespace Game::Scripts::Save {

using Engine::PlayerPrefs;
using Infrastructure::PlayerProgress;

const bool PlayerProgressService::registered =
    Engine::TypeBuilder<PlayerProgressService>("PlayerProgressService").Base<Engine::Behaviour>().Done();

void PlayerProgressService::Initialize() {
  // Made first, so Progress() is not null even when the key is absent or the text unreadable. The
  // text is parsed into a separate record and moved in only on success. Parts it lacks stay null
  // here, as nothing in this class calls InitializeFields().
  _progress = std::make_shared<PlayerProgress>();
  if (!PlayerPrefs::HasKey(PREFS_KEY)) return;
  const std::string text = PlayerPrefs::GetString(PREFS_KEY);
  PlayerProgress stored;
  std::string error;
  if (PlayerProgressText::TryRead(text, stored, error)) *_progress = std::move(stored);
  else Infrastructure::UnreadableSave::Keep(PREFS_KEY, text, error);
}

void PlayerProgressService::Save() {
  if (!_progress) return;  // not initialised: nothing of ours to write back
  PlayerPrefs::SetString(PREFS_KEY, PlayerProgressText::Write(*_progress));
  PlayerPrefs::Save();
}

void PlayerProgressService::Awake() {
  Engine::SceneManager::ActiveSceneChanged().Add({this, &PlayerProgressService::OnActiveSceneChanged});
}

void PlayerProgressService::OnDestroy() {
  // Takes out the same object and method pair that Awake() added; left in, the event would call
  // into a destroyed component.
  Engine::SceneManager::ActiveSceneChanged().Remove({this, &PlayerProgressService::OnActiveSceneChanged});
}

void PlayerProgressService::OnActiveSceneChanged(Engine::Scene*, Engine::Scene*) { Save(); }

void PlayerProgressService::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) Save();
}

void PlayerProgressService::OnApplicationQuit() { Save(); }

}  // namespace Game::Scripts::Save
