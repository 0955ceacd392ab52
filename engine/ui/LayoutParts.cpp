/*
 * Sorts an object's components by layout role in one scan; a component with several roles, such as
 * a layout group, lands in several lists.
 */
#include "engine/ui/LayoutParts.h"

#include "engine/core/GameObject.h"

namespace Engine::UI {

void LayoutParts::Refresh(const GameObject* object) {
  // The flag forces the first scan even if the object's version equals the initial 0. Only
  // versions are compared, so one instance must serve one object.
  if (_valid && _version == object->ComponentsVersion()) return;
  _valid = true;
  _version = object->ComponentsVersion();
  _elements.clear();
  _controllers.clear();
  _ignorers.clear();
  std::vector<Part<ILayoutController>> others;
  for (const auto& owned : object->Components()) {
    Component* c = owned.get();
    const bool isBehaviour = dynamic_cast<Behaviour*>(c) != nullptr;
    if (auto* element = dynamic_cast<ILayoutElement*>(c)) _elements.push_back({c, element, isBehaviour});
    if (auto* controller = dynamic_cast<ILayoutController*>(c))
      (dynamic_cast<ILayoutSelfController*>(c) ? _controllers : others).push_back({c, controller, isBehaviour});
    if (auto* ignorer = dynamic_cast<ILayoutIgnorer*>(c)) _ignorers.push_back({c, ignorer, isBehaviour});
  }
  _controllers.insert(_controllers.end(), others.begin(), others.end());
}

}  // namespace Engine::UI
