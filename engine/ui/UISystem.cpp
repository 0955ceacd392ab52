#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DeviceInputSource.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIPainter.h"

namespace Engine::UI {

UISystem::UISystem() : _device(std::make_shared<DeviceInputSource>()) {
  Runtime& runtime = Runtime::Current();
  runtime.AddStageHandler(FrameOrder::kUiLayoutAfterInput, [this] { Rebuild(); });
  runtime.AddStageHandler(FrameOrder::kUiLayoutBeforeDrawing, [this] { Rebuild(); });
  UIPainter::Install();
}

UISystem& UISystem::Get() { return Runtime::Current().GetSystem<UISystem>(); }

void UISystem::RegisterCanvas(Canvas* canvas) {
  std::erase_if(_canvases, [](const Ref<Canvas>& c) { return !c; });
  for (const auto& c : _canvases)
    if (c.Get() == canvas) return;
  canvas->_renderOrder = _nextRenderOrder++;
  _canvases.emplace_back(canvas);
}

void UISystem::UnregisterCanvas(Canvas* canvas) {
  std::erase_if(_canvases, [&](const Ref<Canvas>& c) { return !c || c.Get() == canvas; });
}

std::vector<Canvas*> UISystem::RootCanvasesInDrawOrder() const {
  std::vector<Canvas*> roots;
  for (const auto& c : _canvases)
    if (c && c->IsActiveAndEnabled() && c->IsRootCanvas()) roots.push_back(c.Get());
  std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) {
    if (a->IsOverlay() != b->IsOverlay()) return !a->IsOverlay();  // overlays over the scene
    if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
    return a->RenderOrder() < b->RenderOrder();
  });
  return roots;
}

void UISystem::RegisterRaycaster(BaseRaycaster* raycaster) {
  for (const auto& r : _raycasters)
    if (r.Get() == raycaster) return;
  _raycasters.emplace_back(raycaster);
}

void UISystem::UnregisterRaycaster(BaseRaycaster* raycaster) {
  std::erase_if(_raycasters, [&](const Ref<BaseRaycaster>& r) { return !r || r.Get() == raycaster; });
}

std::vector<BaseRaycaster*> UISystem::Raycasters() const {
  std::vector<BaseRaycaster*> out;
  for (const auto& r : _raycasters)
    if (r && r->IsActiveAndEnabled()) out.push_back(r.Get());
  return out;
}

std::vector<UIInputSource*> UISystem::Sources() const {
  std::vector<UIInputSource*> out;
  if (_device) out.push_back(_device.get());
  out.push_back(_scripted.get());
  return out;
}

void UISystem::Rebuild() {
  if (_rebuilding) return;  // a layout callback asked for another pass
  _rebuilding = true;
  try {
    for (Canvas* canvas : RootCanvasesInDrawOrder()) {
      if (auto* scaler = canvas->GetGameObject()->GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) scaler->Apply();
      canvas->UpdateRootRect();
      LayoutRebuilder::Rebuild(RectTransform::Ensure(canvas->GetGameObject()));
    }
    for (Selectable* selectable : Selectable::AllSelectables()) selectable->RefreshVisualState();
  } catch (const std::exception& e) {
    Log::Exception(e);
  }
  _rebuilding = false;
}

}  // namespace Engine::UI
