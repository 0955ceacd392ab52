#pragma once
// TweenInit: pauses the running tweens with the game pause and plays them again when it
// ends; tweens that were paused before stay paused.
namespace ORBEX::Initialize {

class TweenInit {
 public:
  static void InitDefault();  // the after-scene start-up hook
  static void OnPause(bool paused);
};

}  // namespace ORBEX::Initialize
