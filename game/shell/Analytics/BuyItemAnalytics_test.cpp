/*
 * Checks that the analytics component follows its own enabled state when listening to a billing,
 * and that a purchase logs no event either way. One offer object carries both components; the
 * steps switch the listener on, off and on again, buying once in each, and at the end the listener
 * is destroyed.
 */
#include "game/shell/Analytics/BuyItemAnalytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/AnalyticsManager.h"
#include "game/shell/Currency/ResourceBilling.h"
#include "game/shell/Currency/ResourceSystem.h"

namespace {

using GameResources::ResourceBilling;
using GameResources::ResourceType;

TEST(BuyItemAnalytics, HearsItsBillingOnlyWhileEnabledAndAPurchaseStillSendsNoEvent) {
  Engine::Testing::TestWorld world;
  std::vector<std::string> sent;
  const ORBEX::AnalyticsManager::EventHandler::Handler hear(
      [&sent](const std::string& name, const ORBEX::AnalyticsManager::Fields&) { sent.push_back(name); });
  ORBEX::AnalyticsManager::OnLogEvent().Add(hear);
  Engine::GameObject* offer = Engine::GameObject::Create("Offer");
  auto* billing = offer->AddComponent<ResourceBilling>();
  billing->SetResourceType(ResourceType::Coins);
  billing->SetPrice(30);
  // Added after the billing, because Awake looks for the billing beside it.
  auto* analytics = offer->AddComponent<CustomAnalytics::BuyItemAnalytics>();
  ASSERT_EQ(analytics->Billing(), billing) << "it finds the billing beside it";

  struct Step {
    const char* what;
    bool enabled;
    std::size_t listeners;
  };
  // clang-format off
  const Step steps[] = {
      {"enabled",         true,  1},
      {"disabled",        false, 0},
      {"enabled again",   true,  1},
  };
  // clang-format on
  for (const auto& step : steps) {
    analytics->SetEnabled(step.enabled);
    EXPECT_EQ(billing->OnPurchaseSucceeded().Count(), step.listeners) << step.what;
    // Refilled for each step, so every purchase starts from 100 coins and a price of 30 leaves 70.
    GameResources::ResourceSystem::GetResource(ResourceType::Coins)->SetCount(100);
    // Cleared after the refill, so that only events logged by the purchase itself are counted.
    sent.clear();
    billing->Buy();
    EXPECT_EQ(GameResources::ResourceSystem::GetResource(ResourceType::Coins)->Count(), 70) << step.what;
    EXPECT_TRUE(sent.empty()) << step.what << ": sent " << (sent.empty() ? "" : sent.front());
  }
  Engine::Object::Destroy(analytics);
  // Destroy takes effect with the step, and only then is the handler count checked.
  world.runtime().Step();
  EXPECT_EQ(billing->OnPurchaseSucceeded().Count(), 0u) << "a destroyed listener is gone";
  // The handler writes to the local sent by reference, so it must go before the test returns.
  ORBEX::AnalyticsManager::OnLogEvent().Remove(hear);
}

}  // namespace
