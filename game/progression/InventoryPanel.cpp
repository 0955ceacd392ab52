/*
 * Wires the inventory window's tabs and passes its showing and hiding on to the parts that care.
 * Start binds the buttons, builds the wiki and picks the first tab; from then on a click reaches
 * SwitchPanel, which sets every page and button sprite from the one chosen tab. Hide reports
 * through _onHidden, which InventoryService listens to.
 */
#include "game/progression/InventoryPanel.h"

#include "engine/core/GameObject.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// A copied window's tabs point at the copy's buttons and pages, not the original's.
template <>
struct Engine::FieldCopy<Game::Scripts::UI::Inventory::OpenPanel> {
  static void Copy(Game::Scripts::UI::Inventory::OpenPanel& dst, const Game::Scripts::UI::Inventory::OpenPanel& src,
                   const ReferenceRemap& remap) {
    // Each member is copied by hand, so a field added to OpenPanel needs a line here too, or
    // copied windows will lack it.
    FieldCopy<Ref<UI::Button>>::Copy(dst.Button, src.Button, remap);
    FieldCopy<Ref<UI::RectTransform>>::Copy(dst.Panel, src.Panel, remap);
  }
};

namespace Game::Scripts::UI::Inventory {

const bool InventoryPanel::registered = Engine::TypeBuilder<InventoryPanel>("InventoryPanel")
                                            .Base<Infrastructure::BaseWindow>()
                                            .Field("InventoryWiki", &InventoryPanel::_wiki)
                                            .Field("selected", &InventoryPanel::selected)
                                            .Field("unSelected", &InventoryPanel::unSelected)
                                            .Field("panels", &InventoryPanel::panels)
                                            .Done();

void InventoryPanel::Start() {
  for (std::size_t i = 0; i < panels.size(); ++i)
    if (panels[i].Button)
      panels[i].Button->OnClick().Add([this, i] {
        // The handler keeps the index, not a reference, so a reallocated panels list cannot leave
        // it dangling; the bounds check covers a list that has since shrunk.
        if (i < panels.size()) SwitchPanel(panels[i]);
      });
  SendAnalytics = true;
  if (_wiki) _wiki->Initialize();
  if (!panels.empty()) SwitchPanel(panels.front());
}

void InventoryPanel::Show() {
  BaseWindow::Show();
  if (_wiki && _wiki->Brainrots()) _wiki->Brainrots()->OpenByLevel();
}

void InventoryPanel::Hide() {
  BaseWindow::Hide();
  _onHidden.Invoke();
}

void InventoryPanel::SwitchPanel(const OpenPanel& target) {
  for (const OpenPanel& tab : panels) {
    // A tab is matched by button and page together, so target may be a copy; a target that matches
    // no tab closes every page.
    const bool open = tab.Button == target.Button && tab.Panel == target.Panel;
    if (tab.Panel) tab.Panel->GetGameObject()->SetActive(open);
    if (!tab.Button) continue;
    if (auto* image = tab.Button->GetGameObject()->GetComponent<Engine::UI::Image>())
      image->SetSprite(open ? selected : unSelected);
  }
}

}  // namespace Game::Scripts::UI::Inventory
