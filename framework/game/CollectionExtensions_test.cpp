/*
 * Checks that emptiness follows the element count alone for a vector, a map and a string: a single
 * zero or blank still counts as content.
 */
#include "framework/game/CollectionExtensions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using Game::Scripts::Extensions::CollectionExtensions;

TEST(CollectionExtensionsTest, EmptyByCount) {
  EXPECT_TRUE(CollectionExtensions::IsEmpty(std::vector<int>{}));
  EXPECT_FALSE(CollectionExtensions::IsEmpty(std::vector<int>{0}));
  EXPECT_TRUE(CollectionExtensions::IsEmpty(std::map<int, int>{}));
  EXPECT_FALSE(CollectionExtensions::IsEmpty(std::string(" ")));
}
