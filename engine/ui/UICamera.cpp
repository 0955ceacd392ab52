/*
 * Stores the function that finds the main camera and calls it anew on each request, so no camera
 * pointer is kept here; a runtime reset drops the function.
 */
#include "engine/ui/UICamera.h"

#include "engine/core/Runtime.h"

namespace Engine::UI {

namespace {
std::function<IUICamera*()>& Provider() {
  static std::function<IUICamera*()> provider;
  static const bool resetRegistered = [] {
    Runtime::AddResetHook([] { Provider() = nullptr; });
    return true;
  }();
  (void)resetRegistered;
  return provider;
}
}  // namespace

IUICamera* UICameras::Main() {
  auto& provider = Provider();
  return provider ? provider() : nullptr;
}

void UICameras::SetMainProvider(std::function<IUICamera*()> provider) { Provider() = std::move(provider); }

}  // namespace Engine::UI
