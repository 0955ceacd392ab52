#pragma once
// LayoutParts: the components of one object that take part in the layout pass: its layout
// elements, its controllers (self controllers first, each kind in component order) and its
// layout ignorers. Found once and kept until a component is added to or removed from the
// object; whether each one is active and enabled is asked at use, so enabling and disabling
// need no new search.
#include <vector>

#include "engine/ui/LayoutInterfaces.h"

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine

namespace Engine::UI {

class LayoutParts {
 public:
  template <typename T>
  struct Part {
    Component* component;
    T* part;
    bool isBehaviour;
  };

  // Up to date for the object (searched again when its components changed).
  void Refresh(const GameObject* object);

  const std::vector<Part<ILayoutElement>>& Elements() const { return _elements; }
  const std::vector<Part<ILayoutController>>& Controllers() const { return _controllers; }
  const std::vector<Part<ILayoutIgnorer>>& Ignorers() const { return _ignorers; }

 private:
  std::vector<Part<ILayoutElement>> _elements;
  std::vector<Part<ILayoutController>> _controllers;
  std::vector<Part<ILayoutIgnorer>> _ignorers;
  unsigned _version = 0;
  bool _valid = false;
};

}  // namespace Engine::UI
