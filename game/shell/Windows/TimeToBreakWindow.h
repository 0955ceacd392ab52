#pragma once
// TimeToBreakWindow: the countdown shown before a timed ad break. While it is open the break
// state holds the climb and the small banner is hidden, so the coming ad is the only one.
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/shell/Windows/IWindow.h"

namespace Game::Scripts::Level {
class TimeToBreakState;
}

namespace Game::Scripts::Windows::Implementations {

class TimeToBreakWindow : public Engine::Behaviour, public IWindow<std::type_index> {
 public:
  void Initialize(Level::TimeToBreakState* timeToBreakState) { _timeToBreakState = timeToBreakState; }

  std::type_index Identifier() const override { return typeid(TimeToBreakWindow); }
  void Open() override;
  void Close() override;

  Engine::UI::Text* CountdownText() const { return countdownText.Get(); }

  void SetUp(Engine::UI::Text* countdown) { countdownText = countdown; }
  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  Engine::Ref<Engine::UI::Text> countdownText;
  Level::TimeToBreakState* _timeToBreakState = nullptr;  // owned by the level's initializer
};

}  // namespace Game::Scripts::Windows::Implementations
