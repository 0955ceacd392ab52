#pragma once
// SelectPlayMapPanel: the main menu's map selection. When the player has been idle for the idle
// watcher's time, one playable map, picked at random when the panel starts, plays by itself
// (once: the panel stops listening before it starts the map).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game::Scripts::Additions {
class TouchActivity;
}

namespace Game::Scripts::Menu::SelectPlayMap {

class SelectPlayMapItem;

class SelectPlayMapPanel : public Engine::Behaviour {
 public:
  void StartAutoPlay();
  SelectPlayMapItem* AutoPlayMap() const { return _autoPlayMap; }

  std::vector<Engine::Ref<SelectPlayMapItem>> selectPlayMapItems;
  Engine::Ref<Additions::TouchActivity> touchActivity;

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;
  void OnDestroy() override;

 private:
  void StopListening();

  SelectPlayMapItem* _autoPlayMap = nullptr;
  bool _listening = false;
};

}  // namespace Game::Scripts::Menu::SelectPlayMap
