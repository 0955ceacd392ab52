/*
 * Loads skin sprites from resources and puts them on images that already exist, and makes
 * horizontal rows stretch their children. Apply walks the hierarchy under a root and hands each
 * matching image to Dress, which is also what Panel uses with a different sprite. Nothing is
 * remembered between calls, so controls created after Apply has run need another call.
 */
#include "game/diagnostics/DiagnosticsSkin.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace Game::Scripts::Diagnostics {
namespace {

// A null image or a sprite that fails to load leaves things as they were, so a control without an
// Image component is simply passed over. Colour is not touched.
void Dress(Engine::UI::Image* image, const char* sprite) {
  if (!image) return;
  if (auto loaded = Engine::Resources::Load<Engine::Sprite>(sprite)) {
    image->SetSprite(loaded);
    image->SetType(Engine::UI::Image::Type::Sliced);
  }
}

}  // namespace

void DiagnosticsSkin::Apply(Engine::UI::RectTransform* root) {
  if (!root) return;
  Engine::GameObject* go = root->GetGameObject();
  // The `true` argument asks for inactive children as well, so pages that are hidden at this
  // moment are dressed too.
  for (auto* button : go->GetComponentsInChildren<Engine::UI::Button>(true))
    Dress(button->GetComponent<Engine::UI::Image>(), "UI/Skin/Button");
  for (auto* toggle : go->GetComponentsInChildren<Engine::UI::Toggle>(true)) {
    Dress(toggle->GetComponent<Engine::UI::Image>(), "UI/Skin/Button");
    // The images below a toggle, such as its mark, get the skin as well. The search also returns
    // the toggle's own image, which is already dressed, so it is skipped by comparing game
    // objects.
    for (auto* flag : toggle->GetComponentsInChildren<Engine::UI::Image>(true))
      if (flag->GetGameObject() != toggle->GetGameObject()) Dress(flag, "UI/Skin/Button");
  }
  for (auto* field : go->GetComponentsInChildren<Engine::UI::InputField>(true))
    Dress(field->GetComponent<Engine::UI::Image>(), "UI/Skin/Button");
}

void DiagnosticsSkin::FitRow(Engine::UI::RectTransform* row) {
  auto* layout = row->GetGameObject()->GetComponent<Engine::UI::HorizontalLayoutGroup>();
  // A row without a horizontal layout group is left alone, but `row` itself must not be null.
  if (!layout) return;
  layout->SetChildControlWidth(true);
  layout->SetChildControlHeight(true);
  layout->SetChildForceExpandWidth(true);
  layout->SetChildForceExpandHeight(true);
}

void DiagnosticsSkin::Panel(Engine::UI::Image* image) { Dress(image, "UI/Skin/Panel"); }

}  // namespace Game::Scripts::Diagnostics
