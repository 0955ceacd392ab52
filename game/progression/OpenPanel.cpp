/*
 * Registers the tab's button and page as named fields, so that tabs can be read from data.
 */
#include "game/progression/OpenPanel.h"

#include "engine/scene/FieldCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Game::Scripts::UI::Inventory {
namespace {

using Engine::StructFields;
// Initialising this constant runs the registration; Panel is added only if Button succeeded.
const bool fields = StructFields<OpenPanel>::Add("Button", &OpenPanel::Button) &&
                    StructFields<OpenPanel>::Add("Panel", &OpenPanel::Panel);

}  // namespace
}  // namespace Game::Scripts::UI::Inventory
