/*
 * Gives a button press its sound and vibration. A component's pointer click and a direct call both
 * end in Play, which takes the clip name from the project settings at each press.
 */
#include "audio/core/ButtonClickSound.h"

#include "audio/core/AudioControllerBase.h"
#include "audio/core/Vibration.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/ORBEXSettings.h"

namespace ORBEX {

const bool ButtonClickSound::registered =
    Engine::TypeBuilder<ButtonClickSound>("ButtonClickSound").Base<PointerClickBase>().Done();

void ButtonClickSound::Play() {
  Audio::AudioControllerBase::Play(std::vector<std::string>{ORBEXSettings::settings().click_btn_sound})
      .IgnorePause(true)
      .Start();
  Vibration::Vibrate(20);
}

void ButtonClickSound::Click(Engine::UI::PointerEventData*) { Play(); }

}  // namespace ORBEX
