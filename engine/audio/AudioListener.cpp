#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

namespace Engine {

float AudioListener::Volume() { return Runtime::Current().GetSystem<AudioSystem>().ListenerVolume(); }
void AudioListener::SetVolume(float volume) {
  Runtime::Current().GetSystem<AudioSystem>().SetListenerVolume(std::clamp(volume, 0.0f, 1.0f));
}
bool AudioListener::IsPaused() { return Runtime::Current().GetSystem<AudioSystem>().ListenerPaused(); }
void AudioListener::SetPause(bool paused) { Runtime::Current().GetSystem<AudioSystem>().SetListenerPaused(paused); }

void AudioListener::OnEnable() { Runtime::Current().GetSystem<AudioSystem>().AddListener(this); }
void AudioListener::OnDisable() {
  if (auto* system = Runtime::Current().FindSystem<AudioSystem>()) system->RemoveListener(this);
}

}  // namespace Engine
