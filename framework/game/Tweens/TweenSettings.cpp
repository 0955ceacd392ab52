/*
 * Registers the five settings as data fields during static initialisation; the && chain stops at
 * the first Add that returns false.
 */
#include "framework/game/Tweens/TweenSettings.h"

#include "engine/scene/FieldCodec.h"

namespace {
using Fields = Engine::StructFields<TweenSettings>;
const bool registered = Fields::Add("duration", &TweenSettings::duration) &&
                        Fields::Add("delay", &TweenSettings::delay) && Fields::Add("ease", &TweenSettings::ease) &&
                        Fields::Add("loops", &TweenSettings::loops) &&
                        Fields::Add("loopType", &TweenSettings::loopType);
}  // namespace
