#pragma once
// IOrderedView: something that competes for the top of the screen under OrderedViewsManager.
// The manager tells it when to show or hide itself; how it does so is its own affair.
// A view that is an Engine::Object is dropped from the stack once it is destroyed; other
// views must unregister themselves before they go away.
namespace ORBEX {

class IOrderedView {
 public:
  virtual ~IOrderedView() = default;
  virtual void OnVisibilityChanged(bool visible) = 0;
};

}  // namespace ORBEX
