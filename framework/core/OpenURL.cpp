/*
 * Opens a configured address when clicked, choosing it anew at each click from the platform and
 * the two registered fields.
 */
#include "framework/core/OpenURL.h"

#include "engine/core/Application.h"
#include "engine/scene/TypeRegistry.h"

namespace ORBEX {

const bool OpenURL::registered = Engine::TypeBuilder<OpenURL>("OpenURL")
                                     .Base<PointerClickBase>()
                                     .Field("URL", &OpenURL::URL)
                                     .Field("overrideForIOS", &OpenURL::overrideForIOS)
                                     .Done();

void OpenURL::Click(Engine::UI::PointerEventData*) {
  bool onIOS = Engine::Application::Platform() == Engine::RuntimePlatform::IPhonePlayer;
  // An empty override means none was given: iOS then opens URL like the other platforms.
  Engine::Application::OpenURL(onIOS && !overrideForIOS.empty() ? overrideForIOS : URL);
}

}  // namespace ORBEX
