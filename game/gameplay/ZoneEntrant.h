#pragma once
// ZoneEntrant: whether a collider touching a zone's trigger volume counts as entering it. A
// character carries a trigger of its own (its foot sensor) beside its capsule, and both overlap
// the zone; a zone hears bodies by their solid colliders only, so one character enters and
// leaves each zone once.
#include "engine/physics/Collider.h"

namespace Game::Scripts::Components::Triggers {

inline bool IsZoneEntrant(const Engine::Collider* other) { return other && !other->IsTrigger(); }

}  // namespace Game::Scripts::Components::Triggers
