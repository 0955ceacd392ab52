/*
 * Gives UI tests a runtime with a fixed 1280 x 720 screen and short ways to build a canvas and
 * images, to script input and to log events. A test derives from UITest, builds its objects,
 * queues input through Input() and calls RunQueuedInput(), because queued steps take effect only
 * as the runtime is stepped. EventRecorder, put on an object, writes what that object receives
 * into a list owned by the test.
 */
#pragma once
// Helpers for the UI module's tests: a runtime on the virtual clock with an overlay canvas
// builder, an event system and an event recorder. Test code only.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI::Testing {

// Writes "Object:Event" lines for every UI event its object receives.
class EventRecorder : public Behaviour,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler,
                      public IDropHandler,
                      public IScrollHandler {
 public:
  // The log is borrowed and must outlive the recorder; with null, events are accepted but nothing
  // is written.
  explicit EventRecorder(std::vector<std::string>* log = nullptr) : _log(log) {}
  void OnPointerEnter(PointerEventData&) override { Add("enter"); }
  void OnPointerExit(PointerEventData&) override { Add("exit"); }
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  void OnPointerClick(PointerEventData&) override { Add("click"); }
  void OnBeginDrag(PointerEventData&) override { Add("beginDrag"); }
  void OnDrag(PointerEventData&) override { Add("drag"); }
  void OnEndDrag(PointerEventData&) override { Add("endDrag"); }
  void OnDrop(PointerEventData&) override { Add("drop"); }
  void OnScroll(PointerEventData&) override { Add("scroll"); }

 protected:
  // Events arrive through the handler interfaces, so the recorder asks for no frame callbacks.
  unsigned Callbacks() const override { return kNoCallbacks; }

 private:
  // Appends lines such as "Button:click" in the order of delivery, so several recorders sharing
  // one log also show the order between objects.
  void Add(const char* what) {
    if (_log) _log->push_back(GetGameObject()->Name() + ":" + what);
  }
  std::vector<std::string>* _log;
};

class UITest : public ::testing::Test {
 protected:
  // Static because it runs in the constructor's initializer list. Tests hard-code points and areas
  // for this screen size.
  static RuntimeOptions Options() {
    RuntimeOptions options;
    options.application.screenWidth = 1280;
    options.application.screenHeight = 720;
    return options;
  }

  UITest() : runtime(Options()) {}

  GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    GameObject* go = GameObject::Create(name);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    go->AddComponent<GraphicRaycaster>();
    // Lays the canvas out now, so the caller need not step a frame before using it.
    Canvas::ForceUpdateCanvases();
    return go;
  }

  // An image anchored at the parent's lower-left corner, its own lower-left at `position`.
  GameObject* MakeImage(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* rt = RectTransform::Ensure(go);
    // With both anchors on one point, the size delta is the size itself, and with the pivot at the
    // lower left the position is that corner: position {100, 100} and size {300, 400} cover x 100
    // to 400 and y 100 to 500.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    go->AddComponent<Image>();
    return go;
  }

  EventSystem* Events() { return EventSystem::EnsureExists(); }
  ScriptedUIInput& Input() { return UISystem::Get().Scripted(); }
  void RunQueuedInput() {
    while (Input().HasPendingSteps()) runtime.Step();
    // One more frame after the queue has run empty; it also means that at least one frame runs
    // when nothing was queued.
    runtime.Step();
  }

  Runtime runtime;
};

}  // namespace Engine::UI::Testing
