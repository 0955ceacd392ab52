#pragma once
// The keys of SDL's keyboard events as engine key codes. Keys are taken by their key code
// (what the layout prints on the key), so "A" is the key that types an "a" on any layout.
#include <SDL_keycode.h>

#include "engine/input/KeyCode.h"

namespace Engine::Platform {

// KeyCode::None for keys the engine does not name (media keys, F13 and up).
KeyCode KeyCodeFromSdl(SDL_Keycode key);

}  // namespace Engine::Platform
