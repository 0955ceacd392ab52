// The one-line service message: placed at one of nine anchors, hidden after game (scaled)
// time, reused between shows, and an empty stand-in when its template is missing.
#include "framework/core/ServiceMessage.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/PanelTestFixture.h"

using namespace ORBEX;
using Engine::UI::TextAnchor;

namespace {

class ServiceMessageTest : public ORBEX::Testing::PanelTestFixture {
 protected:
  // Gives "" both when no instance exists and when its object is inactive, so the tests can check
  // for hidden without first asking whether a message was ever created.
  static std::string Shown() {
    ServiceMessage* message = ServiceMessage::Instance();
    if (!message || !message->GetGameObject()->ActiveInHierarchy()) return "";
    return message->GetTransform()->Find("Text")->GetGameObject()->GetComponent<Engine::UI::Text>()->GetText();
  }
};

TEST_F(ServiceMessageTest, SetPositionPutsPivotAndAnchorsAtTheAnchor) {
  struct Row {
    TextAnchor anchor;
    Engine::Vector2 at;
  };
  // The x value runs 0, 0.5, 1 from left to right and y runs 0, 0.5, 1 from lower to upper, so
  // UpperCenter expects (0.5, 1).
  const Row rows[] = {{TextAnchor::LowerRight, {1, 0}},    {TextAnchor::MiddleCenter, {0.5f, 0.5f}},
                      {TextAnchor::UpperLeft, {0, 1}},     {TextAnchor::UpperCenter, {0.5f, 1}},
                      {TextAnchor::MiddleLeft, {0, 0.5f}}, {TextAnchor::LowerCenter, {0.5f, 0}}};
  ServiceMessage* message = ServiceMessage::Show("here");
  auto* rect = Engine::UI::RectTransform::Of(message->GetGameObject());
  for (const Row& row : rows) {
    // One message is moved through all the rows, so each call has to overwrite the pivot and both
    // anchors left by the row before.
    message->SetPosition(row.anchor);
    EXPECT_EQ(rect->Pivot(), row.at) << static_cast<int>(row.anchor);
    EXPECT_EQ(rect->AnchorMin(), row.at) << static_cast<int>(row.anchor);
    EXPECT_EQ(rect->AnchorMax(), row.at) << static_cast<int>(row.anchor);
  }
}

TEST_F(ServiceMessageTest, AMessageHidesAfterGameTimeSoAPauseKeepsIt) {
  ServiceMessage* first = ServiceMessage::Show("Saved", 1);
  EXPECT_EQ(Shown(), "Saved");
  // At scale 0 the next 3 s add no game time, so the 1 s hide must still be pending afterwards.
  Engine::Time::SetTimeScale(0);
  RunFor(3);
  EXPECT_EQ(Shown(), "Saved");
  Engine::Time::SetTimeScale(1);
  RunFor(1.1f);
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(ServiceMessage::Show("Again"), first);  // the object is reused
  // Leaves a hide due in 0.5 s; the next show gives no time, and the 1 s run would expose that
  // hide if it were still alive.
  ServiceMessage::Show("Again", 0.5f);
  ServiceMessage::Show("Kept");  // a new show cancels the pending hide
  RunFor(1);
  EXPECT_EQ(Shown(), "Kept");
  ServiceMessage::Hide(0.5f);
  // 0.4 s stays short of the 0.5 s delay, and the further 0.2 s makes 0.6 s and passes it.
  RunFor(0.4f);
  EXPECT_EQ(Shown(), "Kept");
  RunFor(0.2f);
  EXPECT_EQ(Shown(), "");
}

TEST_F(ServiceMessageTest, WithoutTheTemplateTheCallsWorkOnAnEmptyMessage) {
  std::filesystem::remove(world.DataDir() / "resources" / "ServiceMessage.json");
  // Each call is made on the pointer returned by the one before, so Show and SetMessage must
  // return an object even without a template.
  ServiceMessage* message = ServiceMessage::Show("lost", 1)->SetMessage("x")->SetPosition(TextAnchor::LowerLeft);
  EXPECT_TRUE(message->IsEmptyPrefab());
  EXPECT_TRUE(log.Contains("Prefab not found to path ServiceMessage"));
  ServiceMessage::Hide();
  EXPECT_EQ(ServiceMessage::Show("still"), message);
}

}  // namespace
