/*
 * Checks that one owner class can have separate events told apart by their tags, and that
 * subscribers added under one Runtime are gone under the next.
 */
#include "engine/core/ClassEvent.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Door {};

TEST(ClassEvent, EachTagIsItsOwnEventAndARuntimeResetDropsItsSubscribers) {
  int opened = 0, closed = 0;
  {
    Runtime runtime;
    ClassEvent<Door, struct OpenedTag>().Add([&] { ++opened; });
    ClassEvent<Door, struct ClosedTag, int>().Add([&](int by) { closed += by; });
    ClassEvent<Door, struct OpenedTag>().Invoke();
    ClassEvent<Door, struct ClosedTag, int>().Invoke(2);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 2);
  }
  Runtime next;  // a new run starts without the last one's subscribers
  // The counters outlive the block above, so subscribers left over would make them 2 and 7.
  ClassEvent<Door, struct OpenedTag>().Invoke();
  ClassEvent<Door, struct ClosedTag, int>().Invoke(5);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 2);
}

}  // namespace
}  // namespace Engine
