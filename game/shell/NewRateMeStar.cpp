/*
 * The sprite on display is the star's whole state: SetActive swaps it and then notifies, and
 * IsActive reads it back.
 */
#include "game/shell/NewRateMeStar.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace Game::Scripts::CustomSettings {

const bool NewRateMeStar::registered = Engine::TypeBuilder<NewRateMeStar>("NewRateMeStar")
                                           .Base<RateMePlugin::StarScript>()
                                           .Field("deactivatedStar", &NewRateMeStar::deactivatedStar)
                                           .Field("activatedStar", &NewRateMeStar::activatedStar)
                                           .Done();

void NewRateMeStar::Awake() {
  StarScript::Awake();
  _image = GetComponent<Engine::UI::Image>();
}

// The two sprites must differ for this to tell lit from unlit. Without an image, as before Awake,
// or without a lit sprite, the star counts as unlit.
bool NewRateMeStar::IsActive() const { return _image && activatedStar && _image->GetSprite() == activatedStar; }

void NewRateMeStar::SetActive(bool active) {
  if (_image) _image->SetSprite(active ? activatedStar : deactivatedStar);
  // Listeners run after the swap, so a count made in a handler includes this star's new state. The
  // event fires even when the state did not change.
  _onUpdateStats.Invoke();
}

}  // namespace Game::Scripts::CustomSettings
