#pragma once
// HardwareInfo: the hardware figures the diagnostics show beside SystemInfo's: the processor's
// clock, read once from the system, and the graphics memory, which the window's GL context
// reports when it is made. Each is -1 when the system does not say (a headless run has no GL
// context at all).
namespace Engine {

class HardwareInfo {
 public:
  static int ProcessorFrequency();  // MHz
  static int GraphicsMemorySize();  // MiB
  static void SetGraphicsMemorySize(int megabytes);
};

}  // namespace Engine
