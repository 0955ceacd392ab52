/*
 * Passes a stand-alone body to the helpers and reads back the mask they set.
 */
#include "framework/game/RigidbodyExtensions.h"

#include <gtest/gtest.h>

using Game::Scripts::Additional::Extensions::RigidbodyExtensions;

namespace {
struct Body {
  // Starting with rotation bits proves that freezing replaces the mask: merging would give 62, not
  // 14.
  unsigned constraints = 16 | 32;  // rotation X and Y frozen
  void SetConstraints(unsigned mask) { constraints = mask; }
};
}  // namespace

TEST(RigidbodyExtensionsTest, FreezeSetsExactlyThePositionBitsAndUnfreezeClearsAll) {
  Body body;
  RigidbodyExtensions::FreezeMovement(&body);
  EXPECT_EQ(body.constraints, 14u);
  RigidbodyExtensions::UnfreezeMovement(&body);
  EXPECT_EQ(body.constraints, 0u);
  // The cast names the type; a bare nullptr would leave Body undeducible.
  RigidbodyExtensions::FreezeMovement(static_cast<Body*>(nullptr));
  RigidbodyExtensions::UnfreezeMovement(static_cast<Body*>(nullptr));
}
