#pragma once
// GraphicsMemory: the graphics memory of the current GL context in MiB, from whichever memory
// extension the driver offers (NVIDIA's, AMD's, Mesa's renderer query), or -1 when it offers
// none. Call it with the context current.
namespace Engine {

class GraphicsMemory {
 public:
  static int QueryCurrentContext();
};

}  // namespace Engine
