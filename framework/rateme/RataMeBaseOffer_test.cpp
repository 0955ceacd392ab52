/*
 * Checks the hidden menu's rate-me line, first by formatting stub offers directly and then through
 * the whole build-info call with no game offer defined.
 */
#include "framework/rateme/RataMeBaseOffer.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/testing/TestWorld.h"
#include "framework/core/HiddenMenuExtension.h"

namespace {

using RateMePlugin::RataMeBaseOffer;

// An offer whose answers are fixed by the test. Overriding IsEmpty also bypasses the platform
// check, which would report every offer as disabled on a desktop run.
class ListedOffer : public RataMeBaseOffer {
 public:
  ListedOffer(std::set<std::string> scenes, bool empty, float interval)
      : scenes(std::move(scenes)), empty(empty), interval(interval) {}
  bool IsEmpty() override { return empty; }
  std::set<std::string> ScenesList() override { return scenes; }
  std::string OfferScene() override { return "RateMeScene"; }
  float Interval(const std::string&) override { return interval; }

  std::set<std::string> scenes;
  bool empty;
  float interval;
};

struct LineCase {
  const char* name;
  std::set<std::string> scenes;
  bool empty;
  float interval;
  const char* line;
};

TEST(RateMeHiddenMenuLine, DescribesTheGameOfferByItsScenesAndInterval) {
  // The same value the formatter compares with to print "Once per session". In the rows below, the
  // scenes come out in the set's sorted order, so GameScene precedes MainMenu.
  const float endless = std::numeric_limits<float>::max();
  // clang-format off
  const LineCase cases[] = {
      {"an empty offer", {"MainMenu"}, true, 60, "Rate Me is <b>disabled!</b>\n"},
      {"two scenes, a fractional interval", {"MainMenu", "GameScene"}, false, 120.7f,
       "Rate Me after: <b>GameScene MainMenu </b>scenes. With interval: <b>120</b> sec\n"},
      {"no scene listed", {}, false, 65, "Rate Me after: <b></b>scenes. With interval: <b>65</b> sec\n"},
      {"an endless interval", {"MainMenu"}, false, endless,
       "Rate Me after: <b>MainMenu </b>scenes. With interval: <b>Once per session</b>\n"},
  };
  // clang-format on
  for (const auto& c : cases) {
    std::string info = "Before\n";
    RataMeBaseOffer::AppendRateMeInfo(info, std::make_shared<ListedOffer>(c.scenes, c.empty, c.interval), "MainMenu");
    // The leading text shows that the line is appended and that what was there before is kept.
    EXPECT_EQ(info, std::string("Before\n") + c.line) << c.name;
  }
}

TEST(RateMeHiddenMenuLine, TheMenuSaysSoWhenTheGameHasNoRateMeOffer) {
  // The framework alone marks no game offer.
  Engine::Testing::TestWorld world;
  std::string info;
  ORBEX::HiddenMenuExtensions::CallBuildInfo(info);
  // The line is searched for, not compared whole, because other build-info entries may write to
  // the same text.
  EXPECT_NE(info.find("Rate Me is <b>not defined!</b>\n"), std::string::npos) << info;
}

}  // namespace
