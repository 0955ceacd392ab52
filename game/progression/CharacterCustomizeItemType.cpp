/*
 * Gives the engine a text name for each slot kind through a static initialiser, so no code has to
 * call anything here.
 */
#include "game/progression/CharacterCustomizeItemType.h"

#include "engine/scene/EnumNames.h"

namespace Game::Scripts::CustomizeCharacterSystem {
namespace {

using K = CharacterCustomizeItemType;

// The constant exists so that its initialiser runs Register during static initialisation. The
// table is written by hand: a new enum member needs a row here and an entry in
// kAllCharacterCustomizeItemTypes, whose size of 11 is fixed by hand too.
const bool registered = Engine::EnumNames<K>::Register({{K::None, "None"},
                                                        {K::Hair, "Hair"},
                                                        {K::Headdress, "Headdress"},
                                                        {K::HairColor, "HairColor"},
                                                        {K::Face, "Face"},
                                                        {K::Accessories, "Accessories"},
                                                        {K::SkinColor, "SkinColor"},
                                                        {K::TShirtColor, "TShirtColor"},
                                                        {K::PantsColor, "PantsColor"},
                                                        {K::Shoes, "Shoes"},
                                                        {K::Hands, "Hands"}});

}  // namespace
}  // namespace Game::Scripts::CustomizeCharacterSystem
