#include "engine/core/HardwareInfo.h"

#include "engine/core/ProcessorFrequency.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

int graphicsMemory = -1;
// A test's window goes with its runtime; the next runtime starts without a context.
const bool resets = [] {
  Runtime::AddResetHook([] { graphicsMemory = -1; });
  return true;
}();

}  // namespace

int HardwareInfo::ProcessorFrequency() {
  static const int mhz = Engine::ProcessorFrequency::Read();
  return mhz;
}

int HardwareInfo::GraphicsMemorySize() { return graphicsMemory; }

void HardwareInfo::SetGraphicsMemorySize(int megabytes) { graphicsMemory = megabytes > 0 ? megabytes : -1; }

}  // namespace Engine
