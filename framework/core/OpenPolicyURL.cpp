/*
 * Picks one of four addresses in the project settings by platform and by openTermsOfUse, with
 * Start() and Click() both asking GetURL() so that the object is hidden on the same choice that a
 * click would open.
 */
#include "framework/core/OpenPolicyURL.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/ORBEXSettings.h"

namespace ORBEX {

const bool OpenPolicyURL::registered = Engine::TypeBuilder<OpenPolicyURL>("OpenPolicyURL")
                                           .Base<PointerClickBase>()
                                           .Field("openTermsOfUse", &OpenPolicyURL::openTermsOfUse)
                                           .Done();

std::string OpenPolicyURL::GetURL() const {
  const ORBEXSettingsData& settings = ORBEXSettings::settings();
  if (Engine::Application::Platform() == Engine::RuntimePlatform::IPhonePlayer)
    return openTermsOfUse ? settings.ios_terms_url : settings.ios_policy_url;
  // Each platform other than IPhonePlayer ends up here and gets the Android addresses.
  return openTermsOfUse ? settings.android_terms_url : settings.android_policy_url;
}

void OpenPolicyURL::Start() {
  if (GetURL().empty()) GetGameObject()->SetActive(false);
}

void OpenPolicyURL::Click(Engine::UI::PointerEventData*) { Engine::Application::OpenURL(GetURL()); }

}  // namespace ORBEX
