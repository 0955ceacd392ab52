#pragma once
// ISelectable: something a selectable button marks as selected or not.
namespace Game::Scripts {

class ISelectable {
 public:
  virtual ~ISelectable() = default;
  virtual void SetSelected(bool value) = 0;
  virtual bool IsSelected() const = 0;
};

}  // namespace Game::Scripts
