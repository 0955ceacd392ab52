/*
 * Forwards the global volume and pause to the AudioSystem of the current Runtime, which holds both
 * values, so they do not depend on any listener component. Enabling a component adds it to that
 * system as a listener, and disabling removes it.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {
namespace {
// Scene files put {"type": "AudioListener"} on the main camera.
const bool registered = TypeBuilder<AudioListener>("AudioListener").Base<Behaviour>().Done();
}  // namespace

float AudioListener::Volume() { return Runtime::Current().GetSystem<AudioSystem>().ListenerVolume(); }
void AudioListener::SetVolume(float volume) {
  Runtime::Current().GetSystem<AudioSystem>().SetListenerVolume(std::clamp(volume, 0.0f, 1.0f));
}
bool AudioListener::IsPaused() { return Runtime::Current().GetSystem<AudioSystem>().ListenerPaused(); }
void AudioListener::SetPause(bool paused) { Runtime::Current().GetSystem<AudioSystem>().SetListenerPaused(paused); }

void AudioListener::OnEnable() { Runtime::Current().GetSystem<AudioSystem>().AddListener(this); }
void AudioListener::OnDisable() {
  // FindSystem may give null, so disabling also works when no AudioSystem exists.
  if (auto* system = Runtime::Current().FindSystem<AudioSystem>()) system->RemoveListener(this);
}

}  // namespace Engine
