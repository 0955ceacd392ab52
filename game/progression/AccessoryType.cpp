/*
 * Registers the text name of each AccessoryType value during static initialization, so that the
 * engine can translate between the two.
 */
#include "game/progression/AccessoryType.h"

#include "engine/scene/EnumNames.h"

namespace Game::Scripts::CustomizeCharacterSystem {
namespace {

using A = AccessoryType;

// A new enum member needs a pair here as well as an entry in kAllAccessoryTypes; the texts must
// keep their spelling because stored data uses them.
const bool registered = Engine::EnumNames<A>::Register({{A::None, "None"},
                                                        {A::Neck, "Neck"},
                                                        {A::Glass, "Glass"},
                                                        {A::Belt, "Belt"},
                                                        {A::Wrist, "Wrist"},
                                                        {A::Ear, "Ear"},
                                                        {A::Spine, "Spine"},
                                                        {A::Tail, "Tail"},
                                                        {A::Head, "Head"}});

}  // namespace
}  // namespace Game::Scripts::CustomizeCharacterSystem
