/*
 * Checks the service canvas in a real test runtime: its settings, its place under the container,
 * its renewal after destruction, and the creation of a UI agent from a template. Each test builds
 * its own world, and the container's static reference reads empty once a runtime is gone, so the
 * tests do not share objects.
 */
#include "framework/core/ServiceContainer.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/AgentObject.h"

using namespace ORBEX;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

namespace {

class BadgeAgent : public AgentObject<BadgeAgent> {
  static const bool registered;
};
// This initializer runs at program start and registers the type under the name that the template
// below uses; without it the template's second component could not be created.
const bool BadgeAgent::registered = Engine::TypeBuilder<BadgeAgent>("BadgeAgent").Base<Engine::Behaviour>().Done();

const char* kBadge = R"({"objects": [{"name": "Badge", "components": [
  {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [50, 20], "anchoredPosition": [30, 40]},
  {"type": "BadgeAgent"}]}]})";

}  // namespace

TEST(ServiceCanvas, IsAnOverlayUnderTheContainerMadeOnceAndAgainWhenDestroyed) {
  TestWorld world;
  Engine::UI::RectTransform* canvas = ServiceContainer::canvas();
  EXPECT_EQ(canvas->GetGameObject()->Name(), "ServiceCanvas");
  EXPECT_EQ(canvas->GetTransform()->Parent(), ServiceContainer::GameObject()->GetTransform());
  auto* c = canvas->GetGameObject()->GetComponent<Engine::UI::Canvas>();
  EXPECT_EQ(c->SortingOrder(), 32766);
  EXPECT_EQ(c->GetRenderMode(), Engine::UI::RenderMode::ScreenSpaceOverlay);
  // A second request returns the same canvas while the first one is alive.
  EXPECT_EQ(ServiceContainer::canvas(), canvas);

  auto* added = ServiceContainer::AddComponentUI<Engine::UI::CanvasGroup>();
  EXPECT_EQ(added->GetGameObject(), canvas->GetGameObject());

  // Destroyed at once, so the very next request must notice the empty reference. The old pointer
  // is not used after this.
  Engine::Object::DestroyImmediate(canvas->GetGameObject());
  Engine::UI::RectTransform* again = ServiceContainer::canvas();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetTransform()->Parent(), ServiceContainer::GameObject()->GetTransform());
}

TEST(ServiceCanvas, AUIAgentComesFromItsTemplateOntoTheCanvas) {
  TestWorld world;
  LogCapture log;
  world.WriteData("resources/Service/Badge.json", kBadge);
  auto* first = Engine::GameObject::Create("first");  // an earlier child: the agent goes before it
  first->GetTransform()->SetParent(ServiceContainer::canvas()->GetTransform(), false);

  EXPECT_TRUE(BadgeAgent::CheckUIAgent("Service/Badge", true));
  BadgeAgent* agent = BadgeAgent::Instance();
  ASSERT_NE(agent, nullptr);
  Engine::Transform* badge = agent->GetTransform();
  EXPECT_EQ(badge->Parent(), ServiceContainer::canvas()->GetTransform());
  // Index 0 although "first" was attached earlier: the true argument puts the agent at the
  // beginning.
  EXPECT_EQ(badge->GetSiblingIndex(), 0);
  EXPECT_EQ(Engine::UI::RectTransform::Of(badge->GetGameObject())->AnchoredPosition(), Engine::Vector2(30, 40));
  EXPECT_TRUE(BadgeAgent::CheckUIAgent("Service/Badge"));  // already there: no second copy
  // The two children are "first" and the one badge, so the repeated call added nothing.
  EXPECT_EQ(ServiceContainer::canvas()->GetTransform()->ChildCount(), 2);

  // The agent has to go first, because CheckUIAgent() succeeds while an instance exists and would
  // not get as far as the missing template.
  Engine::Object::DestroyImmediate(badge->GetGameObject());
  EXPECT_FALSE(BadgeAgent::CheckUIAgent("Service/Missing"));
  EXPECT_TRUE(log.Contains("BadgeAgent: Prefab not found to path Service/Missing"));
}
