/*
 * Registers text names for three framework enumerations and for Languages::Language with
 * Engine::EnumNames. This happens during static initialisation: one lambda makes the four Register
 * calls, so nothing has to call it explicitly. The order of such initialisation between source
 * files is not fixed, so another static initialiser can't count on these names being present.
 */
#include "framework/core/FrameworkEnums.h"

#include "engine/scene/EnumNames.h"
#include "framework/core/Languages.h"

namespace ORBEX {
namespace {

using L = Languages::Language;

// The lambda is called on the spot, and its result only gives the constant an initialiser; it does
// not report whether registration worked.
const bool registered = [] {
  // These strings are the stored form of the values, so changing one would stop data saved under
  // the old name from matching.
  Engine::EnumNames<TransitionMethod>::Register(
      {{TransitionMethod::Default, "Default"}, {TransitionMethod::Tween, "Tween"}, {TransitionMethod::None, "None"}});
  Engine::EnumNames<TextFormat>::Register({{TextFormat::none, "none"},
                                           {TextFormat::JsonSingleRoot, "JsonSingleRoot"},
                                           {TextFormat::XmlSingleRoot, "XmlSingleRoot"},
                                           {TextFormat::Obsolete, "Obsolete"},
                                           {TextFormat::JsonSeveralRoot, "JsonSeveralRoot"},
                                           {TextFormat::XmlSeveralRoot, "XmlSeveralRoot"}});
  // Everything has a row beside the four single bits (1 + 2 + 4 + 8 = 15), while a mix such as
  // Small | Rewarded, 5, has none.
  Engine::EnumNames<AdTypeFlags>::Register({{AdTypeFlags::None, "None"},
                                            {AdTypeFlags::Small, "Small"},
                                            {AdTypeFlags::Interstitial, "Interstitial"},
                                            {AdTypeFlags::Rewarded, "Rewarded"},
                                            {AdTypeFlags::AppOpen, "AppOpen"},
                                            {AdTypeFlags::Everything, "Everything"}});
  // A language added to the enumeration needs a row here too, or this table will hold no name for
  // it.
  Engine::EnumNames<L>::Register({
      {L::None, "None"},
      {L::Arabic, "Arabic"},
      {L::Basque, "Basque"},
      {L::Belarusian, "Belarusian"},
      {L::Bulgarian, "Bulgarian"},
      {L::Catalan, "Catalan"},
      {L::Chinese, "Chinese"},
      {L::Czech, "Czech"},
      {L::Danish, "Danish"},
      {L::Dutch, "Dutch"},
      {L::English, "English"},
      {L::Estonian, "Estonian"},
      {L::Faroese, "Faroese"},
      {L::Finnish, "Finnish"},
      {L::French, "French"},
      {L::German, "German"},
      {L::Greek, "Greek"},
      {L::Hebrew, "Hebrew"},
      {L::Hungarian, "Hungarian"},
      {L::Icelandic, "Icelandic"},
      {L::Indonesian, "Indonesian"},
      {L::Italian, "Italian"},
      {L::Japanese, "Japanese"},
      {L::Korean, "Korean"},
      {L::Latvian, "Latvian"},
      {L::Lithuanian, "Lithuanian"},
      {L::Norwegian, "Norwegian"},
      {L::Polish, "Polish"},
      {L::Portuguese, "Portuguese"},
      {L::Romanian, "Romanian"},
      {L::Russian, "Russian"},
      {L::SerboCroatian, "SerboCroatian"},
      {L::Slovak, "Slovak"},
      {L::Slovenian, "Slovenian"},
      {L::Spanish, "Spanish"},
      {L::Swedish, "Swedish"},
      {L::Thai, "Thai"},
      {L::Turkish, "Turkish"},
      {L::Ukrainian, "Ukrainian"},
      {L::Vietnamese, "Vietnamese"},
      {L::Hindi, "Hindi"},
      {L::Filipino, "Filipino"},
      {L::Kazakh, "Kazakh"},
      {L::Taiwanese, "Taiwanese"},
  });
  return true;
}();

}  // namespace
}  // namespace ORBEX
