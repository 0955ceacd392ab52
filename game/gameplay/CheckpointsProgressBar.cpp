/*
 * Turns the checkpoint record of a level into a text and a fill amount. The system to follow comes
 * either from the stored field, picked up in Start, or from Initialize, and both go through
 * Listen. From then on each change event of that system calls UpdateProgress, which reads the
 * numbers afresh and keeps none of its own. OnDestroy ends the subscription.
 */
#include "game/gameplay/CheckpointsProgressBar.h"

#include <algorithm>

#include "engine/io/TextFormatter.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/CheckpointsSystem.h"

namespace Game::Scripts::Level::UserInterface {

const bool CheckpointsProgressBar::registered = Engine::TypeBuilder<CheckpointsProgressBar>("CheckpointsProgressBar")
                                                    .Base<Engine::Behaviour>()
                                                    .Field("_progressBar", &CheckpointsProgressBar::_progressBar)
                                                    .Field("_text", &CheckpointsProgressBar::_text)
                                                    .Field("_checkpointsSystem",
                                                           &CheckpointsProgressBar::_checkpointsSystem)
                                                    .Done();

void CheckpointsProgressBar::Start() { Listen(); }

void CheckpointsProgressBar::Initialize(CheckpointSystem::CheckpointsSystem* checkpointsSystem) {
  _checkpointsSystem = checkpointsSystem;
  Listen();
  UpdateProgress();
}

void CheckpointsProgressBar::Listen() {
  // Start may run after Initialize with the same system; without this check UpdateProgress would
  // be subscribed twice.
  if (_listened == _checkpointsSystem) return;
  if (auto* old = _listened.Get()) old->OnCheckpointsChanged().RemoveTarget(this);
  // Kept apart from _checkpointsSystem, which Initialize overwrites before calling here: this one
  // still names the system to unsubscribe from.
  _listened = _checkpointsSystem;
  if (auto* system = _listened.Get())
    system->OnCheckpointsChanged().Add({this, &CheckpointsProgressBar::UpdateProgress});
}

void CheckpointsProgressBar::OnDestroy() {
  if (auto* system = _listened.Get()) system->OnCheckpointsChanged().RemoveTarget(this);
}

void CheckpointsProgressBar::UpdateProgress() {
  if (!_checkpointsSystem) return;
  // The record is -1 before the first checkpoint, shown as 0.
  const int reached = std::max(_checkpointsSystem->CurrentCheckpointIndex(), 0);
  // Leaves out the start, so 11 checkpoints give 10, and a record of 3 fills 0.3. An empty list
  // gives -1, shown as 0.
  const int total = _checkpointsSystem->TotalCheckpoints();
  // A level whose only checkpoint is the start has nothing to climb toward.
  const float progress = total > 0 ? std::min(static_cast<float>(reached) / static_cast<float>(total), 1.0f) : 0.0f;
  if (_text)
    _text->SetText(Engine::TextFormatter::Format("{0}/{1} ({2:0}%)", reached, std::max(total, 0), progress * 100.0f));
  if (_progressBar) _progressBar->SetFillAmount(progress);
}

}  // namespace Game::Scripts::Level::UserInterface
