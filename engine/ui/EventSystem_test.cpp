/*
 * Checks which graphic a screen point hits and which handler calls follow from taps, drags and
 * blocked input. Raycast tests ask the event system directly. Input tests queue pointer states on
 * the fixture's input, run frames and compare the log that EventRecorder components write, so both
 * the set of calls and their order are fixed. The rest cover pointer-over queries, selection and
 * the creation of a single event system.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/UITestFixture.h"

namespace Engine::UI {
namespace {

using Testing::EventRecorder;
using Testing::UITest;

class EventSystemTest : public UITest {
 protected:
  std::string TopAt(Vector2 point) {
    const auto hits = Events()->RaycastAll(point);
    return hits.empty() ? "" : hits.front().Name();
  }
  std::vector<std::string> log;
};

// One variation on the same scene: arrange alters the front canvas or its image, and expected
// names what is then on top at the probed point.
struct BlockingCase {
  const char* name;
  std::function<void(GameObject* frontCanvas, GameObject* front)> arrange;
  const char* expected;
};

TEST_F(EventSystemTest, RaycastsFindTheTopmostGraphicThatTakesHits) {
  const BlockingCase cases[] = {
      {"higher sorting order wins", [](GameObject*, GameObject*) {}, "Front"},
      {"lower sorting order loses",
       [](GameObject* canvas, GameObject*) { canvas->GetComponent<Canvas>()->SetSortingOrder(-1); }, "Back"},
      {"equal order: the later canvas wins",
       [](GameObject* canvas, GameObject*) { canvas->GetComponent<Canvas>()->SetSortingOrder(0); }, "Front"},
      {"raycast target off",
       [](GameObject*, GameObject* front) { front->GetComponent<Image>()->SetRaycastTarget(false); }, "Back"},
      {"inactive object", [](GameObject*, GameObject* front) { front->SetActive(false); }, "Back"},
      {"disabled image", [](GameObject*, GameObject* front) { front->GetComponent<Image>()->SetEnabled(false); },
       "Back"},
      {"disabled canvas", [](GameObject* canvas, GameObject*) { canvas->GetComponent<Canvas>()->SetEnabled(false); },
       "Back"},
      {"group not blocking",
       [](GameObject* canvas, GameObject*) { canvas->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, "Back"},
      {"group ignoring a non-blocking parent group",
       [](GameObject* canvas, GameObject* front) {
         // The canvas's group would stop hits on everything below it. The image's own group
         // ignores that parent and blocks by default, so the image is hit again.
         canvas->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         front->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
       },
       "Front"},
      {"transparent group still blocks",
       [](GameObject* canvas, GameObject*) { canvas->AddComponent<CanvasGroup>()->SetAlpha(0); }, "Front"},
      {"outside the parent's mask",
       [](GameObject* canvas, GameObject* front) {
         // Builds a mask area of 50 x 50 with anchors and pivot at the lower left corner, so it
         // covers 0 to 50 on both axes.
         GameObject* maskObject = GameObject::Create("MaskArea");
         maskObject->GetTransform()->SetParent(canvas->GetTransform(), false);
         auto* rt = RectTransform::Ensure(maskObject);
         rt->SetAnchorMin({0, 0});
         rt->SetAnchorMax({0, 0});
         rt->SetPivot({0, 0});
         rt->SetSizeDelta({50, 50});
         rt->SetAnchoredPosition({0, 0});
         maskObject->AddComponent<Image>()->SetRaycastTarget(false);
         maskObject->AddComponent<Mask>();
         // Passing true keeps Front at its place on screen, 100 to 200. The probe at (150, 150) is
         // then inside the image but outside the mask, and the hit falls through to Back.
         front->GetTransform()->SetParent(maskObject->GetTransform(), true);
       },
       "Back"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Back spans 0 to 400 and Front 100 to 200, so both contain (150, 150). With orders 0 and 5
    // Front wins unless the case changes something.
    GameObject* backCanvas = MakeCanvas("BackCanvas", 0);
    MakeImage("Back", backCanvas, {0, 0}, {400, 400});
    GameObject* frontCanvas = MakeCanvas("FrontCanvas", 5);
    GameObject* front = MakeImage("Front", frontCanvas, {100, 100}, {100, 100});
    c.arrange(frontCanvas, front);
    EXPECT_EQ(TopAt({150, 150}), c.expected);
    // Both canvases go at once, since one left over would still answer raycasts in the next case.
    Object::DestroyImmediate(backCanvas);
    Object::DestroyImmediate(frontCanvas);
  }
}

// Drawing follows the hierarchy: Panel, its Child, then Sibling. The point (60, 60) is inside all
// three, as Child spans 10 to 110 and Sibling 50 to 150, so hits come in the reverse of that
// order. At (200, 200) just Panel is left.
TEST_F(EventSystemTest, InsideOneCanvasTheLaterDrawnGraphicIsHitFirst) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* panel = MakeImage("Panel", canvas, {0, 0}, {300, 300});
  MakeImage("Child", panel, {10, 10}, {100, 100});
  MakeImage("Sibling", canvas, {50, 50}, {100, 100});
  const auto hits = Events()->RaycastAll(Vector2{60, 60});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].Name(), "Sibling");
  EXPECT_EQ(hits[1].Name(), "Child");
  EXPECT_EQ(hits[2].Name(), "Panel");
  EXPECT_EQ(TopAt({200, 200}), "Panel");
  EXPECT_EQ(TopAt({900, 600}), "");
}

// The closing exit belongs to the tap as well: once the finger is gone, its pointer no longer
// hovers over the target.
TEST_F(EventSystemTest, ATapSendsDownUpAndClickInOrder) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* target = MakeImage("Target", canvas, {100, 100}, {100, 100});
  target->AddComponent<EventRecorder>(&log);
  Events();
  Input().Tap({150, 150}, 0);
  RunQueuedInput();
  EXPECT_EQ(log, (std::vector<std::string>{"Target:enter", "Target:down", "Target:up", "Target:click", "Target:exit"}));
}

TEST_F(EventSystemTest, APointerBlockerKeepsTapsFromTheUiItCovers) {
  GameObject* canvas = MakeCanvas("Canvas");
  MakeImage("Covered", canvas, {100, 100}, {100, 100})->AddComponent<EventRecorder>(&log);
  MakeImage("Open", canvas, {300, 100}, {100, 100})->AddComponent<EventRecorder>(&log);
  Events();
  // Covers x 0 to 250 over the full height, which takes in the Covered image at 100 to 200 and
  // leaves Open at 300 to 400 free.
  const Rect cover{0, 0, 250, 720};
  UISystem::Get().SetPointerBlocker([cover](Vector2 p) { return cover.Contains(p); });
  EXPECT_EQ(TopAt({150, 150}), "");
  Input().Tap({150, 150}, 0);
  RunQueuedInput();
  // The streamed message is evaluated just on failure, when the log has an entry, so front() is
  // not called on an empty log.
  EXPECT_TRUE(log.empty()) << log.front();
  Input().Tap({350, 150}, 0);
  RunQueuedInput();
  EXPECT_EQ(log, (std::vector<std::string>{"Open:enter", "Open:down", "Open:up", "Open:click", "Open:exit"}));

  log.clear();
  UISystem::Get().SetPointerBlocker(nullptr);
  Input().Tap({150, 150}, 0);
  RunQueuedInput();
  // Five entries make a whole tap: enter, down, up, click and exit.
  EXPECT_EQ(log.size(), 5u) << "removing the blocker lets taps through again";
}

// The object that took the press gets the up even though the pointer has moved to Other, but no
// click follows. The move is 200 pixels, well under the raised threshold, so no drag calls mix in.
// The log ends with Other's enter because the mouse pointer, unlike a lifted finger, stays.
TEST_F(EventSystemTest, ReleasingElsewhereIsNoClick) {
  GameObject* canvas = MakeCanvas("Canvas");
  MakeImage("Target", canvas, {100, 100}, {100, 100})->AddComponent<EventRecorder>(&log);
  MakeImage("Other", canvas, {300, 100}, {100, 100})->AddComponent<EventRecorder>(&log);
  Events()->SetPixelDragThreshold(1000);  // no drag: only the press and release matter
  Input().SetPointer(-1, {150, 150}, true);
  runtime.Step();
  Input().SetPointer(-1, {350, 150}, false);
  runtime.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"Target:enter", "Target:down", "Target:up", "Target:exit", "Other:enter"}));
}

// Three moves of 100 pixels pass through x = 250, 350 and 450, each far over the default threshold
// of 10. The first leaves Source, which spans 100 to 200, and begins the drag; the second crosses
// empty space; the third enters Target at 400 to 500. On release the drop reaches Target before
// Source hears endDrag, and no click is sent.
TEST_F(EventSystemTest, DragEventsPassTheThresholdThenEndWithADrop) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* source = MakeImage("Source", canvas, {100, 100}, {100, 100});
  source->AddComponent<EventRecorder>(&log);
  MakeImage("Target", canvas, {400, 100}, {100, 100})->AddComponent<EventRecorder>(&log);
  Events();
  Input().Drag({150, 150}, {450, 150}, 3, 0);
  RunQueuedInput();
  const std::vector<std::string> expected = {"Source:enter", "Source:down", "Source:exit",    "Source:beginDrag",
                                             "Source:drag",  "Source:drag", "Target:enter",   "Source:drag",
                                             "Source:up",    "Target:drop", "Source:endDrag", "Target:exit"};
  EXPECT_EQ(log, expected);
}

TEST_F(EventSystemTest, PointerOverUiFollowsTheMouseAndFingers) {
  GameObject* canvas = MakeCanvas("Canvas");
  MakeImage("Panel", canvas, {0, 0}, {200, 200});
  EventSystem* events = Events();
  Input().SetPointer(-1, {100, 100}, false);
  Input().SetPointer(3, {1000, 600}, true);
  runtime.Step();
  EXPECT_TRUE(events->IsPointerOverGameObject());
  EXPECT_FALSE(events->IsPointerOverGameObject(3));
  // No pointer with id 7 exists, and an unknown id counts as not over anything.
  EXPECT_FALSE(events->IsPointerOverGameObject(7));
  Input().SetPointer(-1, {500, 500}, false);
  Input().SetPointer(3, {50, 50}, true);
  runtime.Step();
  EXPECT_FALSE(events->IsPointerOverGameObject());
  EXPECT_TRUE(events->IsPointerOverGameObject(3));
  const PointerEventData* finger = events->CurrentInputModule()->GetPointerData(3);
  // Ends the test on a missing pointer before it is dereferenced below.
  ASSERT_NE(finger, nullptr);
  EXPECT_EQ(finger->pointerCurrentRaycast.Name(), "Panel");
  // The finger went from (1000, 600) to (50, 50) in one frame, so delta is 50 - 1000 = -950 and 50
  // - 600 = -550.
  EXPECT_EQ(finger->delta, Vector2(-950, -550));
}

// The selection outlives the finger that made it; it takes a press on a point without UI to clear
// it.
TEST_F(EventSystemTest, PressingEmptySpaceClearsTheSelection) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* button = MakeImage("Button", canvas, {0, 0}, {100, 100});
  button->AddComponent<Button>();
  EventSystem* events = Events();
  Input().Tap({50, 50}, 0);
  RunQueuedInput();
  EXPECT_EQ(events->CurrentSelectedGameObject(), button);
  Input().Tap({600, 600}, 0);
  RunQueuedInput();
  EXPECT_EQ(events->CurrentSelectedGameObject(), nullptr);
}

// A second EnsureExists has to find the system made by the first, or two of them would compete for
// the input.
TEST_F(EventSystemTest, OnlyOneEventSystemIsCreated) {
  EventSystem* first = EventSystem::EnsureExists();
  EXPECT_EQ(EventSystem::EnsureExists(), first);
  EXPECT_EQ(runtime.FindObjectsOfType<EventSystem>().size(), 1u);
  EXPECT_TRUE(first->GetComponent<StandaloneInputModule>()->ForceModuleActive());
}

}  // namespace
}  // namespace Engine::UI
