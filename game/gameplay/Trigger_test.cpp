/*
 * Checks how a Trigger passes the enter, stay and exit events of its handler to listeners filed
 * under a component type. The fixture builds a zone holding a handler and a trigger, plus objects
 * that carry different components. Several tests call the handler directly, so the outcome depends
 * on the listener tables alone; two others move a body through a trigger volume and let the
 * physics steps raise the events. Calls are recorded in order, so a test can compare who was
 * called, for which object and in what sequence.
 */
#include "game/gameplay/Trigger.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/TestCharacter.h"
#include "game/gameplay/TriggerEventsHandler2D.h"
#include "game/gameplay/TriggerEventsHandler3D.h"

namespace Game::Scripts::Components::Triggers {
namespace {

using Engine::GameObject;

// Stand-ins for the kinds of objects level triggers listen for.
class Walker : public Engine::Behaviour {
 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
};
class Gravity : public Engine::Behaviour {
 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
};

// Writes "listener:object" per call; its methods have identity, as a level component's do.
class Journal {
 public:
  void Walked(Trigger&, Engine::Component* c) { lines.push_back("walker:" + c->GetGameObject()->Name()); }
  void Pulled(Trigger&, Engine::Component* c) { lines.push_back("gravity:" + c->GetGameObject()->Name()); }
  // Bound to this Journal, so the trigger's calls end up in its own lines. The same delegate can
  // be handed over again to remove the listener.
  TriggerDelegate walked{this, &Journal::Walked};
  TriggerDelegate pulled{this, &Journal::Pulled};
  std::vector<std::string> lines;
};

// Frame and fixed delta are equal, so a frame advances physics by one step and RunFor(2.0f) comes
// to 100 steps of 0.02 s. The stay counts below rely on that.
Engine::RuntimeOptions StepOptions() {
  Engine::RuntimeOptions options;
  options.frameDelta = 0.02f;
  options.fixedDelta = 0.02f;
  return options;
}

// The objects cover the cases a lookup by type must tell apart: hero carries Walker and Gravity,
// crate carries Walker alone, and rock carries neither.
class TriggerTest : public ::testing::Test {
 protected:
  TriggerTest() {
    GameObject* zone = GameObject::Create("Zone");
    handler = zone->AddComponent<TriggerEventsHandler3D>();
    trigger = zone->AddComponent<Trigger>();
    trigger->SetHandler(handler);
    hero->AddComponent<Walker>();
    hero->AddComponent<Gravity>();
    crate->AddComponent<Walker>();
  }

  // Must stay the first member: members are initialised in declaration order, and the
  // GameObject::Create calls below and in the constructor body need a runtime that already exists.
  Engine::Runtime runtime{StepOptions()};
  TriggerEventsHandler3D* handler = nullptr;
  Trigger* trigger = nullptr;
  GameObject* hero = GameObject::Create("Hero");
  GameObject* crate = GameObject::Create("Crate");
  GameObject* rock = GameObject::Create("Rock");
  Journal journal;
};

TEST_F(TriggerTest, ListenersAreCalledByTheComponentTypesTheObjectCarries) {
  handler->EnterTrigger(hero);  // an empty table
  EXPECT_TRUE(journal.lines.empty());

  trigger->AddListenerToEnter<Walker>(journal.walked);
  trigger->AddListenerToEnter<Gravity>(journal.pulled);
  trigger->AddListenerToExit<Gravity>(journal.pulled);
  // Hero matches both types and gives two lines, crate matches Walker and gives one, and rock
  // gives none.
  for (GameObject* object : {hero, crate, rock}) handler->EnterTrigger(object);
  // Exit listens for Gravity alone, so crate leaves silently and hero adds the fourth line. The
  // stay that follows has no listener and adds nothing.
  handler->ExitTrigger(crate);
  handler->ExitTrigger(hero);
  handler->StayInTrigger(hero);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"walker:Hero", "gravity:Hero", "walker:Crate", "gravity:Hero"}));

  // Check reports whether the object carries the type of the pointer passed in, and on success
  // sets that pointer to the component found.
  Gravity* gravity = nullptr;
  EXPECT_TRUE(Trigger::Check(hero, gravity));
  EXPECT_EQ(gravity, hero->GetComponent<Gravity>());
  EXPECT_FALSE(Trigger::Check(crate, gravity));
}

TEST_F(TriggerTest, AnActionAddedTwiceIsCalledTwiceAndRemovedOneAtATime) {
  trigger->AddListenerToEnter<Walker>(journal.walked);
  trigger->AddListenerToEnter<Walker>(journal.walked);
  handler->EnterTrigger(crate);
  EXPECT_EQ(journal.lines.size(), 2u);

  // Built afresh from the same object and method, this delegate equals journal.walked without
  // being the same instance. It takes away one of the two entries, so the next enter adds a single
  // line: 2 + 1 = 3.
  trigger->RemoveListenerFromEnter<Walker>(TriggerDelegate(&journal, &Journal::Walked));  // an equal action
  handler->EnterTrigger(crate);
  EXPECT_EQ(journal.lines.size(), 3u);
  EXPECT_EQ(trigger->EnterTypes().size(), 1u);

  trigger->RemoveListenerFromEnter<Walker>(journal.walked);
  EXPECT_TRUE(trigger->EnterTypes().empty());                 // the last action takes its type with it
  trigger->RemoveListenerFromEnter<Gravity>(journal.pulled);  // an absent type is ignored
  handler->EnterTrigger(crate);
  EXPECT_EQ(journal.lines.size(), 3u);
}

TEST_F(TriggerTest, ListenersChangedDuringAnEventTakeEffectAtTheNext) {
  TriggerDelegate late = [&](Trigger&, Engine::Component*) { journal.lines.push_back("late"); };
  // Changes the tables from inside a running event, both by adding to the type being served and by
  // removing a listener that has not been reached yet.
  TriggerDelegate adder = [&](Trigger& t, Engine::Component*) {
    journal.lines.push_back("adder");
    t.AddListenerToEnter<Walker>(late);
    t.RemoveListenerFromEnter<Gravity>(journal.pulled);
  };
  trigger->AddListenerToEnter<Walker>(adder);
  trigger->AddListenerToEnter<Gravity>(journal.pulled);
  handler->EnterTrigger(hero);
  // The first event still uses the listeners it began with: late is not called although it was
  // just added, and the Gravity listener runs although it was just removed.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"adder", "gravity:Hero"}));
  journal.lines.clear();
  // With adder gone, the second enter shows what its changes left behind: late under Walker and
  // nothing under Gravity.
  trigger->RemoveListenerFromEnter<Walker>(adder);
  handler->EnterTrigger(hero);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"late"}));
}

TEST_F(TriggerTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
  Engine::Testing::LogCapture log;
  TriggerDelegate throws = [](Trigger&, Engine::Component*) { throw std::runtime_error("boom"); };
  // The throwing listener is added first, so the journal line proves that dispatch went on after
  // the exception.
  trigger->AddListenerToEnter<Walker>(throws);
  trigger->AddListenerToEnter<Walker>(journal.walked);
  handler->EnterTrigger(crate);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"walker:Crate"}));
  EXPECT_TRUE(log.Contains("Trigger on 'Zone': a listener on enter of 'Crate' failed: boom"));
}

TEST_F(TriggerTest, ATriggerWithoutAHandlerSaysSoOnceItStarts) {
  Engine::Testing::LogCapture log;
  GameObject::Create("Lonely")->AddComponent<Trigger>();
  // The missing handler is reported when the trigger starts, not when it is added, so one step has
  // to run first. Zone starts in the same step but has its handler, hence no message about it.
  runtime.Step();
  EXPECT_TRUE(log.Contains("Trigger on 'Lonely' has no events handler"));
  EXPECT_FALSE(log.Contains("Trigger on 'Zone'"));
}

// The listener is added once, before disabling, so the line after re-enabling shows that the
// tables survived.
TEST_F(TriggerTest, ADisabledTriggerCallsNoOneAndResumesWithItsTablesWhenEnabled) {
  trigger->AddListenerToEnter<Walker>(journal.walked);
  trigger->SetEnabled(false);
  handler->EnterTrigger(crate);
  EXPECT_TRUE(journal.lines.empty());
  trigger->SetEnabled(true);
  handler->EnterTrigger(crate);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"walker:Crate"}));
}

TEST_F(TriggerTest, ABodyEnteringWithAChildColliderIsReportedAsTheBodysObject) {
  // Without gravity the body keeps to y = 0 and crosses the box in a straight line.
  Engine::Physics::SetGravity({0, 0, 0});
  auto* volume = trigger->GetGameObject()->AddComponent<Engine::BoxCollider>();
  volume->SetSize({2, 2, 2});
  volume->SetIsTrigger(true);
  // The walker's collider sits on a child without a Walker of its own.
  hero->GetTransform()->SetPosition({-5, 0, 0});
  GameObject* foot = GameObject::Create("Foot");
  foot->GetTransform()->SetParent(hero->GetTransform(), false);
  foot->AddComponent<Engine::SphereCollider>()->SetRadius(0.25f);
  auto* body = hero->AddComponent<Engine::Rigidbody>();
  // The box spans x from -1 to 1 and the sphere has radius 0.25, so they touch while the centre is
  // between -1.25 and 1.25. From -5 at 5 units a second that is 3.75 / 5 = 0.75 s to 6.25 / 5 =
  // 1.25 s.
  body->SetVelocity({5, 0, 0});  // inside from 0.75 s to 1.25 s
  trigger->AddListenerToEnter<Walker>(journal.walked);
  trigger->AddListenerToExit<Walker>(journal.walked);
  int stays = 0;
  TriggerDelegate stay = [&](Trigger&, Engine::Component*) { ++stays; };
  trigger->AddListenerToStay<Walker>(stay);
  runtime.RunFor(2.0f);
  // One line for entering and one for leaving, both naming Hero: the listener gets the Walker of
  // the body's object, though the collider belongs to Foot.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"walker:Hero", "walker:Hero"}));
  EXPECT_GT(stays, 0);
}

// A character's foot sensor is a trigger of its body beside its capsule, and both overlap the
// zone; the zone hears the character once in, once a step while it stays, and once out.
TEST_F(TriggerTest, ACharacterWithAFootSensorEntersStaysAndLeavesOnce) {
  auto* volume = trigger->GetGameObject()->AddComponent<Engine::BoxCollider>();
  volume->SetSize({2, 2, 2});
  volume->SetIsTrigger(true);
  hero->GetTransform()->SetPosition({-5, 0, 0});
  Level::Testing::AddCharacterColliders(hero)->SetVelocity(
      {5, 0, 0});  // the capsule is inside from 0.73 s to 1.27 s: 27 steps
  std::vector<std::string> heard;
  int stays = 0;
  // Separate labels are needed here because Journal writes the same line for an enter and an exit.
  TriggerDelegate in = [&](Trigger&, Engine::Component*) { heard.push_back("in"); };
  TriggerDelegate out = [&](Trigger&, Engine::Component*) { heard.push_back("out"); };
  TriggerDelegate stay = [&](Trigger&, Engine::Component*) { ++stays; };
  trigger->AddListenerToEnter<Walker>(in);
  trigger->AddListenerToExit<Walker>(out);
  trigger->AddListenerToStay<Walker>(stay);
  runtime.RunFor(2.0f);
  EXPECT_EQ(heard, (std::vector<std::string>{"in", "out"}));
  // The range allows a few steps either side of the calculated 27, since contact may begin or end
  // on a neighbouring step. Its upper end is there to notice stays raised separately for the
  // capsule and the sensor.
  EXPECT_GE(stays, 24);
  EXPECT_LE(stays, 28);
}

TEST_F(TriggerTest, A2DHandlerRelaysStaysOnlyWhenAsked) {
  GameObject* zone2d = GameObject::Create("Zone2D");
  auto* handler2d = zone2d->AddComponent<TriggerEventsHandler2D>();
  auto* trigger2d = zone2d->AddComponent<Trigger>();
  trigger2d->SetHandler(handler2d);
  trigger2d->AddListenerToEnter<Walker>(journal.walked);
  trigger2d->AddListenerToStay<Walker>(journal.walked);
  auto* collider = crate->AddComponent<Engine::BoxCollider2D>();

  // The callbacks are called by hand with crate's collider, so no 2D body has to move and no step
  // has to run.
  handler2d->OnTriggerEnter2D(collider);
  handler2d->OnTriggerStay2D(collider);
  // The stay was dropped by the handler, since the trigger does have a Walker listener for it.
  // Once SetRaiseOnStayEvent(true) is set, the same call gets through and makes the second line.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"walker:Crate"}));
  handler2d->SetRaiseOnStayEvent(true);
  handler2d->OnTriggerStay2D(collider);
  EXPECT_EQ(journal.lines.size(), 2u);
}

}  // namespace
}  // namespace Game::Scripts::Components::Triggers
